/*
 * Collects the rectangles of a screen that changed and keeps them few and disjoint. An added
 * rectangle is clipped, merged with those it overlaps, and then traded against the limits on count
 * and covered share. Once full, the region ignores further additions.
 */
#include "engine/render/ChangedRegion.h"

#include <limits>

namespace Engine {

ChangedRegion::ChangedRegion(int width, int height) : _width(std::max(width, 0)), _height(std::max(height, 0)) {}

ChangedRegion ChangedRegion::Full(int width, int height) {
    ChangedRegion region(width, height);
    region.SetFull();
    return region;
}

std::int64_t ChangedRegion::Area() const {
    std::int64_t area = 0;
    for (const PixelRect& rect : _rects) {
        // A plain sum is exact because the rectangles kept do not overlap.
        area += rect.Area();
    }
    return area;
}

void ChangedRegion::SetFull() {
    _isFull = true;
    _rects.assign(1, PixelRect{0, 0, _width, _height});
}

void ChangedRegion::Add(PixelRect rect) {
    if (_isFull) {
        return;
    }
    rect = rect.Intersection({0, 0, _width, _height});
    if (rect.IsEmpty()) {
        return;
    }
    _rects.push_back(rect);
    MergeOverlapping(_rects.size() - 1);
    // Each merge removes at least one rectangle, so the loop ends.
    while (_rects.size() > MostRects) {
        MergeClosestPair();
    }
    // Widened before multiplying so that a large screen cannot overflow int. On 450 × 800 the
    // region turns full above 180000 pixels.
    const auto screen = static_cast<double>(static_cast<std::int64_t>(_width) * _height);
    if (static_cast<double>(Area()) > FullShare * screen) {
        SetFull();
    }
}

void ChangedRegion::MergeOverlapping(std::size_t changed) {
    // A merged rectangle may reach others it did not meet before: merge until none overlap.
    for (std::size_t i = 0; i < _rects.size();) {
        if (i != changed && !_rects[i].Intersection(_rects[changed]).IsEmpty()) {
            _rects[changed] = _rects[changed].Union(_rects[i]);
            _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(i));
            // Erasing an earlier element moves the grown rectangle down one place, and its index
            // must follow.
            if (i < changed) {
                --changed;
            }
            // Start over, since the larger union may now touch rectangles already passed.
            i = 0;
            continue;
        }
        ++i;
    }
}

void ChangedRegion::MergeClosestPair() {
    // The pair whose union adds the fewest pixels that did not change.
    std::size_t bestA = 0;
    std::size_t bestB = 1;
    std::int64_t bestGrowth = std::numeric_limits<std::int64_t>::max();
    for (std::size_t a = 0; a < _rects.size(); ++a) {
        for (std::size_t b = a + 1; b < _rects.size(); ++b) {
            // Two 10 × 10 rectangles side by side with a gap of 5 have a 25 × 10 union: 250 - 100
            // - 100 = 50 extra pixels.
            const std::int64_t growth = _rects[a].Union(_rects[b]).Area() - _rects[a].Area() - _rects[b].Area();
            if (growth < bestGrowth) {
                bestGrowth = growth;
                bestA = a;
                bestB = b;
            }
        }
    }
    _rects[bestA] = _rects[bestA].Union(_rects[bestB]);
    // bestB is greater than bestA, so erasing it leaves bestA pointing at the union.
    _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(bestB));
    MergeOverlapping(bestA);
}

}  // namespace Engine
