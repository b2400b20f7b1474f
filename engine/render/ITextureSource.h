#pragma once

#include "engine/render/PixelImage.h"

#include <cstdint>

namespace Engine {

// Something the renderer can turn into a texture of any size: a vector sprite,
// a bitmap, a laid-out text. The renderer caches textures by key and size, so
// a source must hand out a new key whenever its pixels change.
class ITextureSource {
public:
    virtual ~ITextureSource() = default;

    // Unique in the process: equal keys promise equal pixels at equal sizes.
    virtual std::uint64_t TextureKey() const = 0;
    // The content stretched to exactly width × height pixels; false when there is nothing to draw.
    virtual bool Rasterize(int width, int height, PixelImage& out) const = 0;
};

// A fresh texture key, never handed out before in this process.
std::uint64_t NewTextureKey();

}  // namespace Engine
