#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/PixelImage.h"
#include "engine/render/PixelRect.h"

#include <cstdint>
#include <span>

namespace Engine {

// 32-bit pixels somebody else owns (a surface): 0x??RRGGBB words, Pitch in pixels.
struct PixelTarget {
    std::uint32_t* Pixels = nullptr;
    int Width = 0;
    int Height = 0;
    int Pitch = 0;
    PixelRect Clip{0, 0, 0, 0};  // empty: the whole target
};

// Blits and fills straight into a 32-bit target, for the software renderer:
// the upright blits that make most of a frame, done four pixels at a time.
// Sources are premultiplied (see Premultiply), which makes "over" one
// multiply per channel; fully opaque and fully clear runs take no arithmetic.
class SoftwareCompositor final {
public:
    SoftwareCompositor() = delete;

    // Every pixel (of the clip) to an opaque colour (0xRRGGBB).
    static void Clear(PixelTarget& target, std::uint32_t rgb);
    // A straight-alpha colour (0xAARRGGBB) over the rectangle.
    static void Fill(PixelTarget& target, PixelRect rect, std::uint32_t argb);
    // The source rectangle of a premultiplied image over the destination
    // rectangle (stretched with the nearest texel when the sizes differ),
    // multiplied by a straight-alpha tint (0xFFFFFFFF: none).
    static void Blit(PixelTarget& target, const PixelImage& premultiplied, PixelRect source, PixelRect destination, std::uint32_t tint);
    // A turned or mirrored quad (corners top left, top right, bottom right, bottom left, as a draw
    // list holds them) of a premultiplied image, or with none of its corners' colour, sampling the
    // nearest texel at each pixel centre and tinted by the first corner's colour. Only
    // parallelograms, which every affine transform of a rectangle is: false, drawing nothing, for
    // any other shape.
    static bool DrawQuad(PixelTarget& target, const PixelImage* premultiplied, std::span<const DrawVertex, 4> corners);

    // Straight alpha to premultiplied and back (the inverse loses what rounding lost).
    static void Premultiply(PixelImage& image);
    static PixelImage Unpremultiplied(const PixelImage& image);
};

}  // namespace Engine
