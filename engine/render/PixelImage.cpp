/*
 * Stretches an image by sampling it at each result pixel's centre. ResizeBilinear finds the four
 * nearest source texels, Load weights their colours by alpha, the mix runs on those weighted
 * values, and Store divides the alpha out again to return to straight colour.
 */
#include "engine/render/PixelImage.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Blends in premultiplied space so transparent texels do not darken the edges.
struct Premultiplied {
    // A runs from 0 to 1, the colours from 0 to 255 times A.
    float A, R, G, B;
};

Premultiplied Load(std::uint32_t pixel) {
    const float a = static_cast<float>(pixel >> 24) / 255.0F;
    return {a, static_cast<float>((pixel >> 16) & 0xFF) * a, static_cast<float>((pixel >> 8) & 0xFF) * a,
            static_cast<float>(pixel & 0xFF) * a};
}

std::uint32_t Store(const Premultiplied& p) {
    // Without alpha there is no colour to recover, and the divisions below would be by zero.
    if (p.A <= 0.0F) {
        return 0;
    }
    const auto channel = [](float value) { return static_cast<std::uint32_t>(std::clamp(std::lround(value), 0L, 255L)); };
    return (channel(p.A * 255.0F) << 24) | (channel(p.R / p.A) << 16) | (channel(p.G / p.A) << 8) | channel(p.B / p.A);
}

}  // namespace

PixelImage ResizeBilinear(const PixelImage& source, int width, int height) {
    PixelImage result;
    if (source.IsEmpty() || width <= 0 || height <= 0) {
        return result;
    }
    result.Resize(width, height);
    const float scaleX = static_cast<float>(source.Width) / static_cast<float>(width);
    const float scaleY = static_cast<float>(source.Height) / static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        // Lines up pixel centres: shrinking 4 rows to 2 puts row 0 at 0.5 × 2 - 0.5 = 0.5, midway
        // between source rows 0 and 1. The clamp keeps edge samples inside the image when
        // enlarging.
        const float sy = std::clamp((static_cast<float>(y) + 0.5F) * scaleY - 0.5F, 0.0F, static_cast<float>(source.Height - 1));
        const int y0 = static_cast<int>(sy);
        // On the last row both samples are the same one, so nothing is read past the end.
        const int y1 = std::min(y0 + 1, source.Height - 1);
        const float fy = sy - static_cast<float>(y0);
        for (int x = 0; x < width; ++x) {
            const float sx = std::clamp((static_cast<float>(x) + 0.5F) * scaleX - 0.5F, 0.0F, static_cast<float>(source.Width - 1));
            const int x0 = static_cast<int>(sx);
            const int x1 = std::min(x0 + 1, source.Width - 1);
            const float fx = sx - static_cast<float>(x0);
            const Premultiplied a = Load(source.At(x0, y0));
            const Premultiplied b = Load(source.At(x1, y0));
            const Premultiplied c = Load(source.At(x0, y1));
            const Premultiplied d = Load(source.At(x1, y1));
            const auto mix = [&](float Premultiplied::*channel) {
                // Blends along x in both rows, then between the rows along y.
                const float top = a.*channel + (b.*channel - a.*channel) * fx;
                const float bottom = c.*channel + (d.*channel - c.*channel) * fx;
                return top + (bottom - top) * fy;
            };
            result.At(x, y) = Store({mix(&Premultiplied::A), mix(&Premultiplied::R), mix(&Premultiplied::G), mix(&Premultiplied::B)});
        }
    }
    return result;
}

}  // namespace Engine
