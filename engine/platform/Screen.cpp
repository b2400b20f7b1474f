/*
 * Keeps the size, density and insets of the screen and works out the safe area from them on
 * demand. The setters return early when nothing would change; otherwise they store the new values
 * and then call Touch, so listeners hear of real changes only.
 */
#include "engine/platform/Screen.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Rect Screen::SafeArea() const {
    const float width = static_cast<float>(_width);
    const float height = static_cast<float>(_height);
    float left = _insetLeft;
    float top = _insetTop;
    float right = _insetRight;
    float bottom = _insetBottom;
    if (_notchSimulated) {
        // The larger of the reported and the simulated inset wins. At a height of 2000 the
        // simulated ones are 108 and 84 pixels.
        top = std::max(top, std::round(height * SimulatedTopInset));
        bottom = std::max(bottom, std::round(height * SimulatedBottomInset));
    }
    // Insets larger than the screen leave an empty area at the screen's centre, never a negative one.
    left = std::clamp(left, 0.0F, width);
    // Right gets only what left has not used: with width 100, left 80 and right 50, right becomes
    // 20 and the area is 0 wide, not -30.
    right = std::clamp(right, 0.0F, width - left);
    bottom = std::clamp(bottom, 0.0F, height);
    top = std::clamp(top, 0.0F, height - bottom);
    return {left, bottom, width - left - right, height - top - bottom};
}

void Screen::SetSize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == _width && height == _height) {
        return;
    }
    _width = width;
    _height = height;
    Touch();
}

void Screen::SetPixelDensity(float density) {
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(density > 0.0F) || density == _pixelDensity) {
        return;
    }
    _pixelDensity = density;
    Touch();
}

void Screen::SetSafeAreaInsets(float left, float top, float right, float bottom) {
    const auto sane = [](float value) { return std::isfinite(value) ? std::max(value, 0.0F) : 0.0F; };
    left = sane(left);
    top = sane(top);
    right = sane(right);
    bottom = sane(bottom);
    if (left == _insetLeft && top == _insetTop && right == _insetRight && bottom == _insetBottom) {
        return;
    }
    _insetLeft = left;
    _insetTop = top;
    _insetRight = right;
    _insetBottom = bottom;
    Touch();
}

void Screen::SimulateNotch(bool simulate) {
    if (simulate == _notchSimulated) {
        return;
    }
    _notchSimulated = simulate;
    Touch();
}

void Screen::Touch() {
    // Counted before the event, so a listener that reads Version sees the new number.
    ++_version;
    Changed.Raise();
}

}  // namespace Engine
