#pragma once

#include "engine/render/PixelRect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

// The part of a screen that must be drawn again: a few rectangles, or the
// whole screen. Rectangles that overlap are merged, so the ones kept never
// share a pixel; past MostRects the closest pair is merged, and once the
// rectangles cover more than FullShare of the screen the whole screen is
// drawn, which then costs less than clipping.
class ChangedRegion final {
public:
    static constexpr std::size_t MostRects = 8;
    static constexpr double FullShare = 0.5;

    ChangedRegion() = default;
    // Nothing changed yet on a screen of this size.
    ChangedRegion(int width, int height);
    static ChangedRegion Full(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsFull() const { return _isFull; }
    bool IsEmpty() const { return !_isFull && _rects.empty(); }
    // The rectangles to draw; the whole screen as one when full.
    const std::vector<PixelRect>& Rects() const { return _rects; }
    std::int64_t Area() const;

    // Adds the part of a rectangle on the screen.
    void Add(PixelRect rect);
    void SetFull();

private:
    void MergeOverlapping(std::size_t changed);
    void MergeClosestPair();

    int _width = 0;
    int _height = 0;
    bool _isFull = false;
    std::vector<PixelRect> _rects;
};

}  // namespace Engine
