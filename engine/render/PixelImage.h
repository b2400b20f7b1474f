#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

// Pixels in memory: 0xAARRGGBB words, straight (not premultiplied) alpha, top row first.
struct PixelImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;

    bool IsEmpty() const {
        return Width <= 0 || Height <= 0 || Pixels.size() < static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height);
    }
    void Resize(int width, int height, std::uint32_t fill = 0) {
        Width = width > 0 ? width : 0;
        Height = height > 0 ? height : 0;
        Pixels.assign(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height), fill);
    }
    std::uint32_t At(int x, int y) const {
        return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)];
    }
    std::uint32_t& At(int x, int y) {
        return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)];
    }
};

// The same image stretched to another size, bilinear. An empty source gives an empty result.
PixelImage ResizeBilinear(const PixelImage& source, int width, int height);

}  // namespace Engine
