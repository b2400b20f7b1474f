#include "engine/sdl/SdlRenderBackend.h"

#include "engine/core/Log.h"
#include "engine/render/DrawListDiff.h"
#include "engine/render/ITextureSource.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

namespace Engine {

// DrawGeometry hands DrawVertex arrays to SDL through a cast, so size and field offsets must match
// exactly. A change to either type stops the build here instead of garbling meshes.
static_assert(sizeof(SDL_Vertex) == sizeof(DrawVertex));
static_assert(offsetof(SDL_Vertex, position) == offsetof(DrawVertex, X));
static_assert(offsetof(SDL_Vertex, color) == offsetof(DrawVertex, R));
static_assert(offsetof(SDL_Vertex, tex_coord) == offsetof(DrawVertex, U));

namespace {

// A texture this much larger or smaller than wanted still stands in while a size animates.
constexpr float NearestBelow = 0.8F;
// FindNear holds these against texture size divided by wanted size: for a wanted width of 100,
// textures 80 to 160 wide qualify.
constexpr float NearestAbove = 1.6F;
// Ages count drawn frames, not time: 600 is about ten seconds at 60 frames a second, and longer
// when fewer frames are drawn.
constexpr std::int64_t UnusedFrames = 600;
// A soft limit of 128 MiB: Evict looks only every 60th frame, so the total may exceed it in
// between.
constexpr std::size_t TextureBudget = 128U * 1024U * 1024U;
constexpr std::int64_t RetryFailedAfter = 120;
constexpr int SteadyFrames = 3;

// Packs the colour as 0xAARRGGBB: A 255, R 255, G 128, B 0 gives 0xFFFF8000.
std::uint32_t TintOf(const DrawVertex& vertex) {
    return (static_cast<std::uint32_t>(vertex.A) << 24) | (static_cast<std::uint32_t>(vertex.R) << 16) |
           (static_cast<std::uint32_t>(vertex.G) << 8) | static_cast<std::uint32_t>(vertex.B);
}

// The size a stand-in is made at while the wanted size is still moving: steps
// of about 19 %, so an animation reuses a handful of textures.
void LadderSize(int width, int height, int& outWidth, int& outHeight) {
    // The larger side is rounded up to the next quarter power of two and the other keeps the
    // proportion. For 100 × 50, 4 × log2(100) = 26.6 rounds up to 27, 2^(27/4) is 107.6, and the
    // result is 108 × 54. The larger side is a divisor, so it must be above zero.
    const float larger = static_cast<float>(std::max(width, height));
    const float step = std::ceil(4.0F * std::log2(std::max(larger, 1.0F)));
    const float factor = std::exp2(step / 4.0F) / larger;
    outWidth = std::clamp(static_cast<int>(std::lround(static_cast<float>(width) * factor)), 1, DrawList::MaxRasterSize);
    outHeight = std::clamp(static_cast<int>(std::lround(static_cast<float>(height) * factor)), 1, DrawList::MaxRasterSize);
}

std::size_t BytesOf(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(std::uint32_t);
}

// Surfaces the compositor can write: 32-bit, red, green and blue in the places of 0x00RRGGBB.
bool IsCompositorFormat(const SDL_Surface* surface) {
    // A null surface fails too, which sends Draw to the renderer path. The pitch must be a
    // multiple of 4 because the compositor steps from row to row in whole pixels.
    return surface && surface->format->BytesPerPixel == 4 && surface->format->Rmask == 0x00FF0000U &&
           surface->format->Gmask == 0x0000FF00U && surface->format->Bmask == 0x000000FFU && !SDL_MUSTLOCK(surface) &&
           surface->pitch % 4 == 0;
}

}  // namespace

std::size_t SdlRenderBackend::RequestHash::operator()(const Request& r) const noexcept {
    std::size_t hash = std::hash<std::uint64_t>{}(r.Key);
    // Width goes in the upper half and height in the lower, so 100 × 50 and 50 × 100 differ. Going
    // through uint32_t keeps a negative height from spreading its sign bits over the width.
    const std::uint64_t size =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(r.Width)) << 32) | static_cast<std::uint32_t>(r.Height);
    hash ^= std::hash<std::uint64_t>{}(size) + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2);
    return hash;
}

// The three pointers are borrowed: the destructor frees only textures, and the renderer must still
// exist then. If the renderer cannot be queried, _isSoftware keeps its initial value.
SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* offscreen)
    : _renderer(renderer), _window(window), _offscreen(offscreen) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        _isSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
}

SdlRenderBackend::~SdlRenderBackend() {
    ForgetTextures();
}

// Drops the request history and the remembered failures along with the textures, so each picture
// counts as first seen and is rasterized sharp at its next draw. Must not run in the middle of a
// Draw, as _resolved points at these rasters.
void SdlRenderBackend::ForgetTextures() {
    for (auto& [key, rasters] : _rasters) {
        for (Raster& raster : rasters) {
            if (raster.Texture) {
                SDL_DestroyTexture(raster.Texture);
            }
        }
    }
    _rasters.clear();
    _lastAsked.clear();
    _failed.clear();
    _stats.Textures = 0;
    _stats.TextureBytes = 0;
}

SdlRenderBackend::Raster* SdlRenderBackend::FindExact(std::uint64_t key, int width, int height) {
    const auto found = _rasters.find(key);
    if (found == _rasters.end()) {
        return nullptr;
    }
    for (Raster& raster : found->second) {
        if (raster.Width == width && raster.Height == height) {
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
        const float across = static_cast<float>(raster.Width) / static_cast<float>(width);
        const float down = static_cast<float>(raster.Height) / static_cast<float>(height);
        // Both sides must fit, so a texture of clearly different proportions is refused even when
        // one side matches.
        if (across < NearestBelow || across > NearestAbove || down < NearestBelow || down > NearestAbove) {
            continue;
        }
        // Logarithms make half and double the size equally far away. For a wanted width of 100
        // with equal heights, 110 (0.095) beats 90 (0.105).
        const float distance = std::abs(std::log(across)) + std::abs(std::log(down));
        if (!best || distance < bestDistance) {
            best = &raster;
            bestDistance = distance;
        }
    }
    return best;
}

bool SdlRenderBackend::IsSteady(const Request& request) {
    // Steady means asked for on each of the last frames: a slow animation repeats a rounded size
    // for a frame or two, and asking twice within one frame is not holding still.
    auto [entry, isNew] = _lastAsked.try_emplace(request, Asked{_frame, 1});
    // Asked for in frames 10, 11 and 12, a size counts 1, 2, 3 and is steady in frame 12. Asked
    // for in 10 and 12 only, it starts again at 1. A second request within one frame leaves the
    // count alone.
    if (!isNew && entry->second.Frame != _frame) {
        entry->second.Frames = entry->second.Frame == _frame - 1 ? entry->second.Frames + 1 : 1;
        entry->second.Frame = _frame;
    }
    return entry->second.Frames >= SteadyFrames;
}

// Rasterizes one size and adds it to the cache, or returns null. A failure is remembered under key
// and size, so a picture that cannot be drawn costs one attempt per 120 frames instead of one per
// frame.
SdlRenderBackend::Raster* SdlRenderBackend::Make(const DrawCommand& command, int width, int height) {
    const Request request{command.TextureKey, width, height};
    if (const auto failed = _failed.find(request); failed != _failed.end()) {
        if (_frame - failed->second < RetryFailedAfter) {
            return nullptr;
        }
        _failed.erase(failed);
    }
    PixelImage pixels;
    // Counts attempts, failed ones included.
    ++_stats.Rasterizations;
    if (!command.Source || !command.Source->Rasterize(width, height, pixels) || pixels.IsEmpty()) {
        _failed[request] = _frame;
        return nullptr;
    }
    Raster raster;
    raster.Width = pixels.Width;
    raster.Height = pixels.Height;
    raster.LastUsed = _frame;
    // The software path keeps premultiplied pixels for the compositor and leaves the SDL texture
    // to TextureOf. The GPU path keeps only the texture, and its pixels go when this function
    // returns. TextureOf and Evict tell the two cases apart by which of them is present.
    if (_isSoftware) {
        SoftwareCompositor::Premultiply(pixels);
        raster.Premultiplied = std::move(pixels);
    } else {
        raster.Texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.Width, pixels.Height);
        if (!raster.Texture) {
            Log::Error(std::string("Texture could not be made: ") + SDL_GetError());
            _failed[request] = _frame;
            return nullptr;
        }
        SDL_UpdateTexture(raster.Texture, nullptr, pixels.Pixels.data(), pixels.Width * static_cast<int>(sizeof(std::uint32_t)));
        SDL_SetTextureBlendMode(raster.Texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(raster.Texture, SDL_ScaleModeLinear);
    }
    auto& rasters = _rasters[command.TextureKey];
    rasters.push_back(std::move(raster));
    ++_stats.Textures;
    _stats.TextureBytes += BytesOf(width, height);
    return &rasters.back();
}

// Returns the SDL texture, making it on first need from the pixels kept on the software path. Null
// means it could not be made, and the next call tries again.
SDL_Texture* SdlRenderBackend::TextureOf(Raster& raster) {
    if (!raster.Texture && !raster.Premultiplied.IsEmpty()) {
        // The software renderer's triangles blend straight alpha.
        const PixelImage straight = SoftwareCompositor::Unpremultiplied(raster.Premultiplied);
        raster.Texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, straight.Width, straight.Height);
        if (raster.Texture) {
            SDL_UpdateTexture(raster.Texture, nullptr, straight.Pixels.data(), straight.Width * static_cast<int>(sizeof(std::uint32_t)));
            SDL_SetTextureBlendMode(raster.Texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(raster.Texture, SDL_ScaleModeNearest);
            // The raster now exists twice in memory, which Evict accounts for when it drops both.
            _stats.TextureBytes += BytesOf(straight.Width, straight.Height);
        }
    }
    return raster.Texture;
}

// Trades sharpness for fewer rasterizations. A 100 × 100 picture growing to 110 × 110 is stretched
// at first (ratio 0.91) and made sharp on the third frame in a row at that size. A jump to 200 ×
// 200 finds nothing near (ratio 0.5), so a 215 × 215 step is made for the meantime. Null means
// nothing could be rasterized.
SdlRenderBackend::Raster* SdlRenderBackend::Resolve(const DrawCommand& command) {
    const int width = command.RasterWidth;
    const int height = command.RasterHeight;
    const std::uint64_t key = command.TextureKey;
    const auto use = [this](Raster* raster) {
        if (raster) {
            raster->LastUsed = _frame;
        }
        return raster;
    };
    if (Raster* exact = FindExact(key, width, height)) {
        return use(exact);
    }
    // A key is listed only while it holds a raster: Make adds it after success and Evict removes
    // it when emptied. A picture evicted earlier therefore counts as new again.
    if (_rasters.find(key) == _rasters.end()) {
        // The first sight of a picture: draw it sharp at once.
        return use(Make(command, width, height));
    }
    if (IsSteady({key, width, height})) {
        if (Raster* made = Make(command, width, height)) {
            return use(made);
        }
    }
    // Draw returns this flag. The sharp size needs further draws before it counts as steady.
    _usedStandIn = true;
    if (Raster* near = FindNear(key, width, height)) {
        return use(near);
    }
    int ladderWidth = 0;
    int ladderHeight = 0;
    LadderSize(width, height, ladderWidth, ladderHeight);
    if (Raster* existing = FindExact(key, ladderWidth, ladderHeight)) {
        return use(existing);
    }
    return use(Make(command, ladderWidth, ladderHeight));
}

SDL_Surface* SdlRenderBackend::SoftwareTarget() const {
    if (_offscreen) {
        return _offscreen;
    }
    // Asked for every frame because SDL replaces the window's surface after a resize. SDL owns it,
    // so it is not freed here.
    return _window ? SDL_GetWindowSurface(_window) : nullptr;
}

bool SdlRenderBackend::Draw(const DrawList& list, ChangedRegion changed) {
    ++_frame;
    ++_stats.DrawnFrames;
    _usedStandIn = false;
    SDL_Surface* surface = _isSoftware ? SoftwareTarget() : nullptr;
    // Without a surface the compositor can write, the software renderer draws through SDL just as
    // the GPU does.
    if (IsCompositorFormat(surface)) {
        DrawWithCompositor(list, surface, changed);
    } else {
        DrawWithRenderer(list);
    }
    _stats.LastDrawnPixels = _drawn.Area();
    // Evicting comes after drawing, when the rasters of this frame carry its number and _resolved
    // is no longer read.
    if (_frame % 60 == 0) {
        Evict();
    }
    return _usedStandIn;
}

// Widens the changed region first, then resolves textures, then paints each rectangle. The region
// is taken by reference because what was really painted is stored in _drawn for Present.
void SdlRenderBackend::DrawWithCompositor(const DrawList& list, SDL_Surface* surface, ChangedRegion& changed) {
    // A new or resized surface (the window's after a resize) holds nothing of the last frame.
    const bool isSameTarget = surface == _lastTarget && surface->pixels == _lastTargetPixels && surface->w == _lastTargetWidth &&
                              surface->h == _lastTargetHeight && _isDrawnInPlace;
    // Whole means the whole surface, beyond the list's size too (a headless target keeps its size).
    if (!isSameTarget || changed.IsFull()) {
        changed = ChangedRegion::Full(surface->w, surface->h);
    }
    _lastTarget = surface;
    _lastTargetPixels = surface->pixels;
    _lastTargetWidth = surface->w;
    _lastTargetHeight = surface->h;
    for (const PixelRect& rect : _standIns) {
        changed.Add(rect);
    }
    _standIns.clear();

    // Every command's texture is resolved once, whichever areas it falls in: a texture is asked for
    // each frame it is drawn, which is how a size is known to hold still.
    const auto& commands = list.Commands();
    const auto& vertices = list.Vertices();
    _resolved.assign(commands.size(), nullptr);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        if (!command.Source || command.FirstVertex + command.VertexCount > vertices.size()) {
            continue;
        }
        const bool wasStandInUsed = _usedStandIn;
        _usedStandIn = false;
        _resolved[i] = Resolve(command);
        if (_usedStandIn) {
            _standIns.push_back(DrawListDiff::BoundsOf(vertices.data() + command.FirstVertex, command.VertexCount, surface->w, surface->h));
        }
        _usedStandIn = _usedStandIn || wasStandInUsed;
    }

    // The row step is in pixels, hence the pitch divided by 4.
    const PixelTarget target{static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4, {}};
    for (const PixelRect& area : changed.Rects()) {
        DrawArea(list, target, area);
    }
    // SDL's queue must be written out while the areas' clipping still matters and before anything
    // reads the surface. After that the clip is lifted so it cannot limit later drawing.
    FlushGeometry();
    if (_isClipSet) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        _isClipSet = false;
    }
    _drawn = changed;
    _isDrawnInPlace = true;
}

// SDL's queued meshes and the compositor write to the same surface. Without a flush between them,
// a mesh that belongs underneath would land on top of what was blended after it.
void SdlRenderBackend::FlushGeometry() {
    if (_isGeometryQueued) {
        SDL_RenderFlush(_renderer);
        _isGeometryQueued = false;
    }
}

void SdlRenderBackend::DrawMesh(const DrawList& list, const DrawCommand& command, Raster* raster, PixelRect area, bool& isClipApplied) {
    SDL_Texture* texture = raster ? TextureOf(*raster) : nullptr;
    // A command with a picture but no texture is left out, as drawing it untextured would show a
    // plain coloured shape.
    if (command.Source && !texture) {
        return;
    }
    // The clip is set once per area, at the first mesh that needs it, and keeps meshes from
    // touching pixels outside the changed rectangle.
    if (!isClipApplied) {
        const SDL_Rect clip{area.X, area.Y, area.Width, area.Height};
        SDL_RenderSetClipRect(_renderer, &clip);
        isClipApplied = true;
        _isClipSet = true;
    }
    // Queued, not drawn: consecutive meshes go to SDL as one batch, flushed only when the
    // compositor is about to blend over them.
    DrawGeometry(list, command, texture);
    _isGeometryQueued = true;
}

void SdlRenderBackend::DrawArea(const DrawList& list, PixelTarget target, PixelRect area) {
    target.Clip = area;
    const Color clear = list.ClearColor();
    // Rounds to the nearest step and limits the range: 0.5 becomes 128 and 1.2 becomes 255.
    const auto channel = [](float value) { return static_cast<std::uint32_t>(std::clamp(std::lround(value * 255.0F), 0L, 255L)); };
    SoftwareCompositor::Clear(target, (channel(clear.R) << 16) | (channel(clear.G) << 8) | channel(clear.B));

    const auto& commands = list.Commands();
    const auto& vertices = list.Vertices();
    bool isClipApplied = false;
    for (std::size_t c = 0; c < commands.size(); ++c) {
        const DrawCommand& command = commands[c];
        if (command.FirstVertex + command.VertexCount > vertices.size()) {
            continue;
        }
        Raster* raster = _resolved[c];
        // A null raster alone is no failure: commands without a source are filled with their
        // vertex colour.
        if (command.Source && !raster) {
            continue;
        }
        if ((command.Flags & DrawCommand::AxisAligned) == 0) {
            if (command.IsQuads()) {
                FlushGeometry();
                // Turned and mirrored quads too are blended here: SDL's triangle renderer costs
                // several times as much per pixel. Any other shape is SDL's.
                for (std::uint32_t i = 0; i + 3 < command.VertexCount; i += 4) {
                    const std::span<const DrawVertex, 4> corners(vertices.data() + command.FirstVertex + i, 4);
                    // When the compositor declines a quad, only that quad goes to SDL, and it is
                    // flushed at once so that the next one blends over it in the right order.
                    if (!SoftwareCompositor::DrawQuad(target, raster ? &raster->Premultiplied : nullptr, corners)) {
                        DrawCommand one = command;
                        one.FirstVertex += i;
                        one.VertexCount = 4;
                        DrawMesh(list, one, raster, area, isClipApplied);
                        FlushGeometry();
                    }
                }
                continue;
            }
            DrawMesh(list, command, raster, area, isClipApplied);
            continue;
        }
        FlushGeometry();
        // Vertices 0 and 2 of a quad are opposite corners, enough for an upright rectangle. Fewer
        // than four left over at the end are ignored.
        for (std::uint32_t i = 0; i + 3 < command.VertexCount; i += 4) {
            const DrawVertex& topLeft = vertices[command.FirstVertex + i];
            const DrawVertex& bottomRight = vertices[command.FirstVertex + i + 2];
            // Width and Height hold the right and bottom edges here and become sizes in the next
            // statement. Rounding edges instead of sizes makes neighbours meet: 10.4 to 20.6 and
            // 20.6 to 30 become 10 to 21 and 21 to 30.
            const PixelRect edges{static_cast<int>(std::lround(topLeft.X)), static_cast<int>(std::lround(topLeft.Y)),
                                  static_cast<int>(std::lround(bottomRight.X)), static_cast<int>(std::lround(bottomRight.Y))};
            PixelRect destination{edges.X, edges.Y, edges.Width - edges.X, edges.Height - edges.Y};
            if (!raster) {
                SoftwareCompositor::Fill(target, destination, TintOf(topLeft));
                continue;
            }
            PixelRect source{static_cast<int>(std::lround(topLeft.U * static_cast<float>(raster->Width))),
                             static_cast<int>(std::lround(topLeft.V * static_cast<float>(raster->Height))), 0, 0};
            source.Width = static_cast<int>(std::lround(bottomRight.U * static_cast<float>(raster->Width))) - source.X;
            source.Height = static_cast<int>(std::lround(bottomRight.V * static_cast<float>(raster->Height))) - source.Y;
            // A texture made for this size blits unscaled: the fast and sharp path.
            if (std::abs(bottomRight.X - topLeft.X - static_cast<float>(source.Width)) < 1.0F) {
                // Edge rounding can be a pixel off: 10.4 to 30.5 rounds to 10 and 31, 21 wide,
                // though the source has 20 columns. The real width of 20.1 is within a pixel of
                // that, so 20 is used.
                destination.Width = source.Width;
            }
            if (std::abs(bottomRight.Y - topLeft.Y - static_cast<float>(source.Height)) < 1.0F) {
                destination.Height = source.Height;
            }
            SoftwareCompositor::Blit(target, raster->Premultiplied, source, destination, TintOf(topLeft));
        }
    }
}

void SdlRenderBackend::DrawWithRenderer(const DrawList& list) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    _drawn = ChangedRegion::Full(width, height);
    // Tells Present to go through SDL, and the next compositor frame that the surface cannot be
    // built upon and must be painted whole.
    _isDrawnInPlace = false;
    const Color clear = list.ClearColor();
    const auto channel = [](float value) { return static_cast<Uint8>(std::clamp(std::lround(value * 255.0F), 0L, 255L)); };
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, channel(clear.R), channel(clear.G), channel(clear.B), 255);
    SDL_RenderClear(_renderer);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& command : list.Commands()) {
        if (command.FirstVertex + command.VertexCount > list.Vertices().size()) {
            continue;
        }
        SDL_Texture* texture = nullptr;
        if (command.Source) {
            Raster* raster = Resolve(command);
            texture = raster ? TextureOf(*raster) : nullptr;
            if (!texture) {
                continue;
            }
        }
        DrawGeometry(list, command, texture);
    }
}

void SdlRenderBackend::DrawGeometry(const DrawList& list, const DrawCommand& command, SDL_Texture* texture) {
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.Vertices().data() + command.FirstVertex);
    if (_isSoftware) {
        // The software renderer draws triangle pairs that form upright rectangles as blits, each
        // rounded on its own: on whole pixels, neighbouring pieces of a mesh meet without a seam.
        const DrawVertex* first = list.Vertices().data() + command.FirstVertex;
        // A member buffer reused between calls. The copy is needed because the list is const and
        // must keep its exact positions.
        _snapped.assign(first, first + command.VertexCount);
        for (DrawVertex& vertex : _snapped) {
            vertex.X = std::round(vertex.X);
            vertex.Y = std::round(vertex.Y);
        }
        vertices = reinterpret_cast<const SDL_Vertex*>(_snapped.data());
    }
    if (texture) {
        // The tint travels in the vertices, so the texture's own modulation has to be neutral.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    if (command.IsQuads()) {
        const std::size_t quads = command.VertexCount / 4;
        // The index pattern is the same for all quads, so it only grows and is shared by all
        // commands. The second quad has base 4 and gets 4, 5, 6 and 4, 6, 7: two triangles along
        // the diagonal.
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
    // Indices count from the command's first vertex, as the vertex pointer has already been moved
    // there.
    SDL_RenderGeometry(_renderer, texture, vertices, static_cast<int>(command.VertexCount), list.Indices().data() + command.FirstIndex,
                       static_cast<int>(command.IndexCount));
}

void SdlRenderBackend::Evict() {
    // A streak needs a request in the frame just before, so entries older than two frames can no
    // longer continue one.
    std::erase_if(_lastAsked, [this](const auto& entry) { return entry.second.Frame < _frame - 2; });
    // Make would ignore these expired failures anyway. Dropping them keeps the map from growing.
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
        // The list is sorted by age, so once one raster is recent enough and the total fits, the
        // rest can stay. In frame 1200 anything last used before frame 600 goes, whatever the
        // total. Above the budget newer ones go too, even those just drawn.
        if (!isUnused && _stats.TextureBytes <= TextureBudget) {
            break;
        }
        auto& rasters = _rasters[key];
        // A copy: clang 14 cannot capture a structured binding.
        const auto age = lastUsed;
        // The list names a raster by key and last use only. Two of one key used in the same frame
        // are interchangeable here, and each has its own entry.
        const auto found = std::find_if(rasters.begin(), rasters.end(), [age](const Raster& raster) { return raster.LastUsed == age; });
        if (found == rasters.end()) {
            continue;
        }
        std::size_t bytes = BytesOf(found->Width, found->Height);
        if (found->Texture) {
            // Pixels and texture together take twice the size, as TextureOf added the second
            // share.
            if (!found->Premultiplied.IsEmpty()) {
                bytes *= 2;
            }
            SDL_DestroyTexture(found->Texture);
        }
        // The total is unsigned, so the subtraction is capped to stop it wrapping round to a huge
        // number.
        _stats.TextureBytes -= std::min(bytes, _stats.TextureBytes);
        --_stats.Textures;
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

void SdlRenderBackend::Present() {
    // SDL presents the whole frame when its renderer drew it, when there is no window, or when
    // everything changed.
    if (!_isDrawnInPlace || !_window || _drawn.IsFull()) {
        SDL_RenderPresent(_renderer);
        return;
    }
    // The compositor drew straight into the window's surface: only the changed rectangles go to the screen.
    FlushGeometry();
    SDL_Rect rects[ChangedRegion::MostRects];
    int count = 0;
    for (const PixelRect& rect : _drawn.Rects()) {
        rects[count++] = {rect.X, rect.Y, rect.Width, rect.Height};
    }
    // With no changed rectangle nothing is sent, and the window keeps showing the last frame.
    if (count > 0 && SDL_UpdateWindowSurfaceRects(_window, rects, count) != 0) {
        Log::Error(std::string("The frame could not be presented: ") + SDL_GetError());
    }
}

// Call it after Draw and before Present: SDL does not promise the back buffer's contents once it
// has been presented. On a failed read the image has already been resized, so its contents must
// not be used.
bool SdlRenderBackend::ReadPixels(PixelImage& out) const {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        return false;
    }
    out.Resize(width, height);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.Pixels.data(),
                             width * static_cast<int>(sizeof(std::uint32_t))) != 0) {
        Log::Error(std::string("The frame could not be read back: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace Engine
