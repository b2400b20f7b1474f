#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/PixelImage.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {


// Draws frame lists with an SDL renderer and keeps the textures they ask for.
// Textures are rasterized at the size the geometry wants; while a size keeps
// changing (a scale animation) the nearest texture is stretched instead, and
// the exact one is made once the size has held still for three frames. With the
// software renderer, tinted sprites that keep their tint get a pre-tinted
// texture too, since a tinted blit costs several times a plain one there.
class SdlRenderBackend final {
public:
    struct Statistics {
        std::size_t Textures = 0;
        std::size_t TextureBytes = 0;
        std::int64_t Rasterizations = 0;
        std::int64_t DrawnFrames = 0;
    };

    explicit SdlRenderBackend(SDL_Renderer* renderer);
    ~SdlRenderBackend();
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    bool IsSoftware() const { return _isSoftware; }
    SDL_Renderer* Renderer() const { return _renderer; }

    // Clears and draws the list into the renderer's target (not presenting).
    // True when a stand-in texture was used and drawing again soon would be sharper.
    bool Draw(const DrawList& list);
    void Present();
    // The target's pixels as they are now (before presenting).
    bool ReadPixels(PixelImage& out) const;
    // Drops every texture (the next frame rasterizes again).
    void ForgetTextures();

    const Statistics& Stats() const { return _stats; }
    // The sizes the textures of a source were made at (tinted ones included), oldest first.
    std::vector<std::pair<int, int>> TextureSizes(std::uint64_t textureKey) const;

private:
    struct Raster {
        int Width;
        int Height;
        std::uint32_t Tint;  // 0xFFFFFFFF: none baked in
        SDL_Texture* Texture;
        std::int64_t LastUsed;
    };
    struct Request {
        std::uint64_t Key;
        int Width;
        int Height;
        std::uint32_t Tint;
        bool operator==(const Request&) const = default;
    };
    struct RequestHash {
        std::size_t operator()(const Request& r) const noexcept;
    };
    struct Asked {
        std::int64_t Frame;
        int Frames;  // consecutive frames it was asked on
    };
    struct Resolved {
        SDL_Texture* Texture = nullptr;
        int Width = 0;
        int Height = 0;
        bool IsTinted = false;
    };

    Resolved Resolve(const DrawCommand& command, std::uint32_t tint);
    Raster* FindExact(std::uint64_t key, int width, int height, std::uint32_t tint);
    Raster* FindNear(std::uint64_t key, int width, int height);
    Raster* Make(const DrawCommand& command, int width, int height, std::uint32_t tint);
    bool IsSteady(const Request& request);
    void DrawQuadsAsBlits(const DrawList& list, const DrawCommand& command);
    void DrawGeometry(const DrawList& list, const DrawCommand& command, SDL_Texture* texture);
    void Evict();

    SDL_Renderer* _renderer;
    bool _isSoftware = false;
    std::unordered_map<std::uint64_t, std::vector<Raster>> _rasters;
    std::unordered_map<Request, Asked, RequestHash> _lastAsked;  // sizes and tints not made yet: when each was last asked for
    std::unordered_map<Request, std::int64_t, RequestHash> _failed;     // rasterizations that failed, not retried every frame
    std::vector<int> _quadIndices;
    std::vector<DrawVertex> _snapped;
    Statistics _stats;
    std::int64_t _frame = 0;
    bool _usedStandIn = false;
};

}  // namespace Engine
