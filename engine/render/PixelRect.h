#pragma once

#include <algorithm>
#include <cstdint>

namespace Engine {

// A rectangle of whole pixels, origin top left.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    constexpr bool operator==(const PixelRect&) const = default;
    constexpr bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    constexpr std::int64_t Area() const { return IsEmpty() ? 0 : static_cast<std::int64_t>(Width) * Height; }
    constexpr int Right() const { return X + Width; }
    constexpr int Bottom() const { return Y + Height; }

    // The pixels in both (empty when they do not meet).
    constexpr PixelRect Intersection(const PixelRect& other) const {
        const int left = std::max(X, other.X);
        const int top = std::max(Y, other.Y);
        const int right = std::min(Right(), other.Right());
        const int bottom = std::min(Bottom(), other.Bottom());
        return right > left && bottom > top ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    constexpr PixelRect Union(const PixelRect& other) const {
        if (IsEmpty()) {
            return other;
        }
        if (other.IsEmpty()) {
            return *this;
        }
        const int left = std::min(X, other.X);
        const int top = std::min(Y, other.Y);
        return {left, top, std::max(Right(), other.Right()) - left, std::max(Bottom(), other.Bottom()) - top};
    }
};

}  // namespace Engine
