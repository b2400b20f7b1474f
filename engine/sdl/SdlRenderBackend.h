#pragma once

#include "engine/render/ChangedRegion.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelImage.h"
#include "engine/render/SoftwareCompositor.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace Engine {

// Draws frame lists with an SDL renderer and keeps the textures they ask for.
// Textures are rasterized at the size the geometry wants; while a size keeps
// changing (a scale animation) the nearest texture is stretched instead, and
// the exact one is made once the size has held still for three frames.
//
// With the GPU renderer every command is one batched geometry call and every
// frame is drawn and presented whole (a GPU's back buffer holds nothing once
// presented). With the software renderer the quads that make most of a frame
// are blended straight into the target surface by the software compositor
// (several times faster than SDL's per-pixel blits and triangles), only meshes
// go through SDL's triangle renderer, and only the changed region is cleared, drawn and,
// into a window, presented: the surface keeps the rest of the last frame.
class SdlRenderBackend final {
public:
    struct Statistics {
        std::size_t Textures = 0;
        std::size_t TextureBytes = 0;
        std::int64_t Rasterizations = 0;
        std::int64_t DrawnFrames = 0;
        std::int64_t LastDrawnPixels = 0;  // of the last frame drawn: how much of the target it cleared and drew
    };

    // The window (software rendering into its surface) or an off-screen surface, whichever the renderer draws to.
    SdlRenderBackend(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* offscreen);
    ~SdlRenderBackend();
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    bool IsSoftware() const { return _isSoftware; }
    SDL_Renderer* Renderer() const { return _renderer; }

    // Clears and draws the list into the renderer's target (not presenting): only the changed region
    // where the target still holds the frame drawn before, the whole of it otherwise. True when a
    // stand-in texture was used and drawing again soon would be sharper (that frame redraws where
    // the stand-ins were, even if its list is the same).
    bool Draw(const DrawList& list, ChangedRegion changed);
    // Shows what the last Draw drew: a window surface only where it changed.
    void Present();
    // The target's pixels as they are now (before presenting).
    bool ReadPixels(PixelImage& out) const;
    // Drops every texture (the next frame rasterizes again).
    void ForgetTextures();

    const Statistics& Stats() const { return _stats; }
    // The sizes the textures of a source were made at, oldest first.
    std::vector<std::pair<int, int>> TextureSizes(std::uint64_t textureKey) const;

private:
    struct Raster {
        int Width = 0;
        int Height = 0;
        PixelImage Premultiplied;        // software only: what the compositor blends
        SDL_Texture* Texture = nullptr;  // the GPU's texture, or the software renderer's, made when geometry needs it
        std::int64_t LastUsed = 0;
    };
    struct Request {
        std::uint64_t Key;
        int Width;
        int Height;
        bool operator==(const Request&) const = default;
    };
    struct RequestHash {
        std::size_t operator()(const Request& r) const noexcept;
    };
    struct Asked {
        std::int64_t Frame;
        int Frames;  // consecutive frames it was asked on
    };

    Raster* Resolve(const DrawCommand& command);
    Raster* FindExact(std::uint64_t key, int width, int height);
    Raster* FindNear(std::uint64_t key, int width, int height);
    Raster* Make(const DrawCommand& command, int width, int height);
    SDL_Texture* TextureOf(Raster& raster);
    bool IsSteady(const Request& request);
    SDL_Surface* SoftwareTarget() const;
    void DrawWithCompositor(const DrawList& list, SDL_Surface* surface, ChangedRegion& changed);
    void DrawArea(const DrawList& list, PixelTarget target, PixelRect area);
    void DrawMesh(const DrawList& list, const DrawCommand& command, Raster* raster, PixelRect area, bool& isClipApplied);
    void FlushGeometry();
    void DrawWithRenderer(const DrawList& list);
    void DrawGeometry(const DrawList& list, const DrawCommand& command, SDL_Texture* texture);
    void Evict();

    SDL_Renderer* _renderer;
    SDL_Window* _window;
    SDL_Surface* _offscreen;
    bool _isSoftware = false;
    std::unordered_map<std::uint64_t, std::list<Raster>> _rasters;   // a list: the frame holds pointers to its rasters while it makes more
    std::unordered_map<Request, Asked, RequestHash> _lastAsked;      // sizes not made yet: when each was last asked for
    std::unordered_map<Request, std::int64_t, RequestHash> _failed;  // rasterizations that failed, not retried every frame
    std::vector<Raster*> _resolved;                                  // this frame's raster of each command
    std::vector<PixelRect> _standIns;                                // where the last frame drew with stand-in textures
    ChangedRegion _drawn;                                            // what the last Draw drew, for Present
    bool _isDrawnInPlace = false;                                    // the last Draw kept the target's pixels outside _drawn
    const SDL_Surface* _lastTarget = nullptr;
    void* _lastTargetPixels = nullptr;
    int _lastTargetWidth = 0;
    int _lastTargetHeight = 0;
    bool _isGeometryQueued = false;  // SDL holds triangles not drawn yet
    bool _isClipSet = false;
    std::vector<int> _quadIndices;
    std::vector<DrawVertex> _snapped;
    Statistics _stats;
    std::int64_t _frame = 0;
    bool _usedStandIn = false;
};

}  // namespace Engine
