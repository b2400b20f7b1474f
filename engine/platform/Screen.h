#pragma once

#include "engine/core/Event.h"
#include "engine/core/Rect.h"

#include <cstdint>

namespace Engine {

// Values follow the mobile platforms' numbering, so saved or logged values read the same everywhere.
enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

// The render target as the game sees it: its size in pixels, the part of it
// that no notch or rounded corner covers, and the orientation. Pixel
// coordinates here have their origin at the bottom left with y up, as pointer
// positions do. The platform layer writes it; everyone else reads.
class Screen final {
public:
    // Insets of the simulated notch, as fractions of the height (a tall phone's status bar and home indicator).
    static constexpr float SimulatedTopInset = 0.054F;
    static constexpr float SimulatedBottomInset = 0.042F;

    Screen() = default;
    Screen(int width, int height) { SetSize(width, height); }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    float Aspect() const { return _height > 0 ? static_cast<float>(_width) / static_cast<float>(_height) : 1.0F; }
    // Render pixels per window point: 2 on a high-DPI display, 1 otherwise.
    float PixelDensity() const { return _pixelDensity; }
    ScreenOrientation Orientation() const { return _height >= _width ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft; }
    // The whole screen unless the platform reports (or simulates) a notch.
    Rect SafeArea() const;
    bool IsNotchSimulated() const { return _notchSimulated; }
    // Grows with every change of size, density or safe area: cheap to compare each frame.
    std::uint64_t Version() const { return _version; }

    // Sizes below one pixel are taken as one pixel.
    void SetSize(int width, int height);
    void SetPixelDensity(float density);
    // Insets in pixels from each edge; the platform's own notch report.
    void SetSafeAreaInsets(float left, float top, float right, float bottom);
    // Desktop testing of notched phones: a status bar and home indicator that follow the size.
    void SimulateNotch(bool simulate);

    // Raised after every change.
    Event<> Changed;

private:
    void Touch();

    int _width = 1;
    int _height = 1;
    float _pixelDensity = 1.0F;
    float _insetLeft = 0.0F;
    float _insetTop = 0.0F;
    float _insetRight = 0.0F;
    float _insetBottom = 0.0F;
    bool _notchSimulated = false;
    std::uint64_t _version = 0;
};

}  // namespace Engine
