#include "engine/sdl/SdlRenderBackend.h"

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/ITextureSource.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Engine {

static_assert(sizeof(SDL_Vertex) == sizeof(DrawVertex));
static_assert(offsetof(SDL_Vertex, position) == offsetof(DrawVertex, X));
static_assert(offsetof(SDL_Vertex, color) == offsetof(DrawVertex, R));
static_assert(offsetof(SDL_Vertex, tex_coord) == offsetof(DrawVertex, U));

namespace {

constexpr std::uint32_t NoTint = 0xFFFFFFFFU;
// A texture this much larger or smaller than wanted still stands in while a size animates.
constexpr float NearestBelow = 0.8F;
constexpr float NearestAbove = 1.6F;
constexpr std::int64_t UnusedFrames = 600;
constexpr std::size_t TextureBudget = 128U * 1024U * 1024U;
constexpr std::int64_t RetryFailedAfter = 120;
constexpr int SteadyFrames = 3;

std::uint32_t TintOf(const DrawVertex& vertex) {
    return (static_cast<std::uint32_t>(vertex.A) << 24) | (static_cast<std::uint32_t>(vertex.R) << 16) | (static_cast<std::uint32_t>(vertex.G) << 8) |
           static_cast<std::uint32_t>(vertex.B);
}

void ApplyTint(PixelImage& pixels, std::uint32_t tint) {
    const std::uint32_t a = tint >> 24;
    const std::uint32_t r = (tint >> 16) & 0xFF;
    const std::uint32_t g = (tint >> 8) & 0xFF;
    const std::uint32_t b = tint & 0xFF;
    for (std::uint32_t& pixel : pixels.Pixels) {
        const std::uint32_t pa = ((pixel >> 24) * a + 127) / 255;
        const std::uint32_t pr = (((pixel >> 16) & 0xFF) * r + 127) / 255;
        const std::uint32_t pg = (((pixel >> 8) & 0xFF) * g + 127) / 255;
        const std::uint32_t pb = ((pixel & 0xFF) * b + 127) / 255;
        pixel = (pa << 24) | (pr << 16) | (pg << 8) | pb;
    }
}

// The size a stand-in is made at while the wanted size is still moving: steps
// of about 19 %, so an animation reuses a handful of textures.
void LadderSize(int width, int height, int& outWidth, int& outHeight) {
    const float larger = static_cast<float>(std::max(width, height));
    const float step = std::ceil(4.0F * std::log2(std::max(larger, 1.0F)));
    const float factor = std::exp2(step / 4.0F) / larger;
    outWidth = std::clamp(static_cast<int>(std::lround(static_cast<float>(width) * factor)), 1, DrawList::MaxRasterSize);
    outHeight = std::clamp(static_cast<int>(std::lround(static_cast<float>(height) * factor)), 1, DrawList::MaxRasterSize);
}

}  // namespace

std::size_t SdlRenderBackend::RequestHash::operator()(const Request& r) const noexcept {
    std::size_t hash = std::hash<std::uint64_t>{}(r.Key);
    hash ^= std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(static_cast<std::uint32_t>(r.Width)) << 32) | static_cast<std::uint32_t>(r.Height)) + 0x9E3779B97F4A7C15ULL +
            (hash << 6) + (hash >> 2);
    hash ^= std::hash<std::uint32_t>{}(r.Tint) + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2);
    return hash;
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        _isSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        Log::Info(std::string("Renderer: ") + (info.name ? info.name : "unknown"));
    }
}

SdlRenderBackend::~SdlRenderBackend() { ForgetTextures(); }

void SdlRenderBackend::ForgetTextures() {
    for (auto& [key, rasters] : _rasters) {
        for (Raster& raster : rasters) {
            SDL_DestroyTexture(raster.Texture);
        }
    }
    _rasters.clear();
    _lastAsked.clear();
    _failed.clear();
    _stats.Textures = 0;
    _stats.TextureBytes = 0;
}

SdlRenderBackend::Raster* SdlRenderBackend::FindExact(std::uint64_t key, int width, int height, std::uint32_t tint) {
    const auto found = _rasters.find(key);
    if (found == _rasters.end()) {
        return nullptr;
    }
    for (Raster& raster : found->second) {
        if (raster.Width == width && raster.Height == height && raster.Tint == tint) {
            return &raster;
        }
    }
    return nullptr;
}

SdlRenderBackend::Raster* SdlRenderBackend::FindNear(std::uint64_t key, int width, int height) {
    const auto found = _rasters.find(key);
    if (found == _rasters.end()) {
        return nullptr;
    }
    Raster* best = nullptr;
    float bestDistance = 0.0F;
    for (Raster& raster : found->second) {
        if (raster.Tint != NoTint) {
            continue;
        }
        const float across = static_cast<float>(raster.Width) / static_cast<float>(width);
        const float down = static_cast<float>(raster.Height) / static_cast<float>(height);
        if (across < NearestBelow || across > NearestAbove || down < NearestBelow || down > NearestAbove) {
            continue;
        }
        const float distance = std::abs(std::log(across)) + std::abs(std::log(down));
        if (!best || distance < bestDistance) {
            best = &raster;
            bestDistance = distance;
        }
    }
    return best;
}

bool SdlRenderBackend::IsSteady(const Request& request) {
    // Steady means asked for on each of the last frames; a slow animation repeats a rounded size
    // for a frame or two, and asking twice within one frame is not holding still.
    auto [entry, isNew] = _lastAsked.try_emplace(request, Asked{_frame, 1});
    if (!isNew && entry->second.Frame != _frame) {
        entry->second.Frames = entry->second.Frame == _frame - 1 ? entry->second.Frames + 1 : 1;
        entry->second.Frame = _frame;
    }
    return entry->second.Frames >= SteadyFrames;
}

SdlRenderBackend::Raster* SdlRenderBackend::Make(const DrawCommand& command, int width, int height, std::uint32_t tint) {
    const Request request{command.TextureKey, width, height, tint};
    if (const auto failed = _failed.find(request); failed != _failed.end()) {
        if (_frame - failed->second < RetryFailedAfter) {
            return nullptr;
        }
        _failed.erase(failed);
    }
    PixelImage pixels;
    ++_stats.Rasterizations;
    if (!command.Source || !command.Source->Rasterize(width, height, pixels) || pixels.IsEmpty()) {
        _failed[request] = _frame;
        return nullptr;
    }
    if (tint != NoTint) {
        ApplyTint(pixels, tint);
    }
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.Width, pixels.Height);
    if (!texture) {
        Log::Error(std::string("Texture could not be made: ") + SDL_GetError());
        _failed[request] = _frame;
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, pixels.Pixels.data(), pixels.Width * static_cast<int>(sizeof(std::uint32_t)));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Stretched software blits are only fast with the nearest texel.
    SDL_SetTextureScaleMode(texture, _isSoftware ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    auto& rasters = _rasters[command.TextureKey];
    rasters.push_back({pixels.Width, pixels.Height, tint, texture, _frame});
    ++_stats.Textures;
    _stats.TextureBytes += pixels.Pixels.size() * sizeof(std::uint32_t);
    return &rasters.back();
}

SdlRenderBackend::Resolved SdlRenderBackend::Resolve(const DrawCommand& command, std::uint32_t tint) {
    const int width = command.RasterWidth;
    const int height = command.RasterHeight;
    const std::uint64_t key = command.TextureKey;
    const auto use = [&](Raster* raster, bool isTinted) {
        raster->LastUsed = _frame;
        return Resolved{raster->Texture, raster->Width, raster->Height, isTinted};
    };
    if (tint != NoTint) {
        if (Raster* tinted = FindExact(key, width, height, tint)) {
            return use(tinted, true);
        }
    }
    if (Raster* exact = FindExact(key, width, height, NoTint)) {
        if (tint != NoTint && IsSteady({key, width, height, tint})) {
            if (Raster* tinted = Make(command, width, height, tint)) {
                return use(tinted, true);
            }
        }
        return use(exact, false);
    }
    if (_rasters.find(key) == _rasters.end()) {
        // The first sight of a picture: draw it sharp at once.
        if (Raster* made = Make(command, width, height, NoTint)) {
            return use(made, false);
        }
        return {};
    }
    if (IsSteady({key, width, height, NoTint})) {
        if (Raster* made = Make(command, width, height, NoTint)) {
            return use(made, false);
        }
    }
    _usedStandIn = true;
    if (Raster* near = FindNear(key, width, height)) {
        return use(near, false);
    }
    int ladderWidth = 0;
    int ladderHeight = 0;
    LadderSize(width, height, ladderWidth, ladderHeight);
    if (Raster* existing = FindExact(key, ladderWidth, ladderHeight, NoTint)) {
        return use(existing, false);
    }
    if (Raster* made = Make(command, ladderWidth, ladderHeight, NoTint)) {
        return use(made, false);
    }
    return {};
}

bool SdlRenderBackend::Draw(const DrawList& list) {
    ++_frame;
    ++_stats.DrawnFrames;
    _usedStandIn = false;
    const Color clear = list.ClearColor();
    const auto channel = [](float value) { return static_cast<Uint8>(std::clamp(std::lround(value * 255.0F), 0L, 255L)); };
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, channel(clear.R), channel(clear.G), channel(clear.B), 255);
    SDL_RenderClear(_renderer);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);

    const auto& vertices = list.Vertices();
    for (const DrawCommand& command : list.Commands()) {
        if (command.FirstVertex + command.VertexCount > vertices.size()) {
            continue;
        }
        if (!command.Source) {
            if (_isSoftware && (command.Flags & DrawCommand::AxisAligned) != 0) {
                for (std::uint32_t i = 0; i + 3 < command.VertexCount; i += 4) {
                    const DrawVertex& topLeft = vertices[command.FirstVertex + i];
                    const DrawVertex& bottomRight = vertices[command.FirstVertex + i + 2];
                    SDL_SetRenderDrawColor(_renderer, topLeft.R, topLeft.G, topLeft.B, topLeft.A);
                    const SDL_FRect rect{topLeft.X, topLeft.Y, bottomRight.X - topLeft.X, bottomRight.Y - topLeft.Y};
                    SDL_RenderFillRectF(_renderer, &rect);
                }
            } else {
                DrawGeometry(list, command, nullptr);
            }
            continue;
        }
        if (_isSoftware && (command.Flags & DrawCommand::AxisAligned) != 0) {
            DrawQuadsAsBlits(list, command);
            continue;
        }
        const Resolved resolved = Resolve(command, NoTint);
        if (resolved.Texture) {
            SDL_SetTextureColorMod(resolved.Texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(resolved.Texture, 255);
            DrawGeometry(list, command, resolved.Texture);
        }
    }
    if (_frame % 60 == 0) {
        Evict();
    }
    return _usedStandIn;
}

void SdlRenderBackend::DrawQuadsAsBlits(const DrawList& list, const DrawCommand& command) {
    const auto& vertices = list.Vertices();
    for (std::uint32_t i = 0; i + 3 < command.VertexCount; i += 4) {
        const DrawVertex& topLeft = vertices[command.FirstVertex + i];
        const DrawVertex& bottomRight = vertices[command.FirstVertex + i + 2];
        const std::uint32_t tint = TintOf(topLeft);
        const Resolved resolved = Resolve(command, tint);
        if (!resolved.Texture) {
            continue;
        }
        SDL_Rect source{static_cast<int>(std::lround(topLeft.U * static_cast<float>(resolved.Width))),
                        static_cast<int>(std::lround(topLeft.V * static_cast<float>(resolved.Height))), 0, 0};
        source.w = static_cast<int>(std::lround(bottomRight.U * static_cast<float>(resolved.Width))) - source.x;
        source.h = static_cast<int>(std::lround(bottomRight.V * static_cast<float>(resolved.Height))) - source.y;
        if (source.w <= 0 || source.h <= 0) {
            continue;
        }
        // A texture made for this size blits unscaled: the fast and sharp path.
        const float width = bottomRight.X - topLeft.X;
        const float height = bottomRight.Y - topLeft.Y;
        SDL_Rect target{static_cast<int>(std::lround(topLeft.X)), static_cast<int>(std::lround(topLeft.Y)), 0, 0};
        target.w = std::abs(width - static_cast<float>(source.w)) < 1.0F ? source.w : static_cast<int>(std::lround(bottomRight.X)) - target.x;
        target.h = std::abs(height - static_cast<float>(source.h)) < 1.0F ? source.h : static_cast<int>(std::lround(bottomRight.Y)) - target.y;
        if (target.w <= 0 || target.h <= 0) {
            continue;
        }
        if (resolved.IsTinted) {
            SDL_SetTextureColorMod(resolved.Texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(resolved.Texture, 255);
        } else {
            SDL_SetTextureColorMod(resolved.Texture, topLeft.R, topLeft.G, topLeft.B);
            SDL_SetTextureAlphaMod(resolved.Texture, topLeft.A);
        }
        SDL_RenderCopy(_renderer, resolved.Texture, &source, &target);
    }
}

void SdlRenderBackend::DrawGeometry(const DrawList& list, const DrawCommand& command, SDL_Texture* texture) {
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.Vertices().data() + command.FirstVertex);
    if (_isSoftware) {
        // The software renderer draws triangle pairs that form upright rectangles as blits, each
        // rounded on its own: on whole pixels, neighbouring pieces of a mesh meet without a seam.
        const DrawVertex* first = list.Vertices().data() + command.FirstVertex;
        _snapped.assign(first, first + command.VertexCount);
        for (DrawVertex& vertex : _snapped) {
            vertex.X = std::round(vertex.X);
            vertex.Y = std::round(vertex.Y);
        }
        vertices = reinterpret_cast<const SDL_Vertex*>(_snapped.data());
    }
    if (command.IsQuads()) {
        const std::size_t quads = command.VertexCount / 4;
        while (_quadIndices.size() < quads * 6) {
            const int base = static_cast<int>(_quadIndices.size() / 6) * 4;
            _quadIndices.insert(_quadIndices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        SDL_RenderGeometry(_renderer, texture, vertices, static_cast<int>(quads * 4), _quadIndices.data(), static_cast<int>(quads * 6));
        return;
    }
    if (command.FirstIndex + command.IndexCount > list.Indices().size()) {
        return;
    }
    SDL_RenderGeometry(_renderer, texture, vertices, static_cast<int>(command.VertexCount), list.Indices().data() + command.FirstIndex,
                       static_cast<int>(command.IndexCount));
}

void SdlRenderBackend::Evict() {
    std::erase_if(_lastAsked, [this](const auto& entry) { return entry.second.Frame < _frame - 2; });
    std::erase_if(_failed, [this](const auto& entry) { return _frame - entry.second >= RetryFailedAfter; });
    // Oldest first, until the unused ones are gone and the rest fits the budget.
    std::vector<std::pair<std::int64_t, std::uint64_t>> byAge;
    for (const auto& [key, rasters] : _rasters) {
        for (const Raster& raster : rasters) {
            byAge.emplace_back(raster.LastUsed, key);
        }
    }
    std::sort(byAge.begin(), byAge.end());
    for (const auto& [lastUsed, key] : byAge) {
        const bool isUnused = lastUsed < _frame - UnusedFrames;
        if (!isUnused && _stats.TextureBytes <= TextureBudget) {
            break;
        }
        auto& rasters = _rasters[key];
        const auto found = std::find_if(rasters.begin(), rasters.end(), [&](const Raster& raster) { return raster.LastUsed == lastUsed; });
        if (found == rasters.end()) {
            continue;
        }
        _stats.TextureBytes -= static_cast<std::size_t>(found->Width) * static_cast<std::size_t>(found->Height) * sizeof(std::uint32_t);
        --_stats.Textures;
        SDL_DestroyTexture(found->Texture);
        rasters.erase(found);
        if (rasters.empty()) {
            _rasters.erase(key);
        }
    }
}

std::vector<std::pair<int, int>> SdlRenderBackend::TextureSizes(std::uint64_t textureKey) const {
    std::vector<std::pair<int, int>> sizes;
    if (const auto found = _rasters.find(textureKey); found != _rasters.end()) {
        for (const Raster& raster : found->second) {
            sizes.emplace_back(raster.Width, raster.Height);
        }
    }
    return sizes;
}

void SdlRenderBackend::Present() { SDL_RenderPresent(_renderer); }

bool SdlRenderBackend::ReadPixels(PixelImage& out) const {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        return false;
    }
    out.Resize(width, height);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.Pixels.data(), width * static_cast<int>(sizeof(std::uint32_t))) != 0) {
        Log::Error(std::string("The frame could not be read back: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace Engine
