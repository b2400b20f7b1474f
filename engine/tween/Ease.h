#pragma once

#include <string_view>

namespace Engine {

// How a tween's progress maps to its value's progress.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr int EaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Progress t (clamped to 0..1) through the curve: exactly 0 at 0 and 1 at 1.
// Back and elastic curves leave 0..1 in between, which is their point.
float ApplyEase(Ease ease, float t);

// The curve's name as written in code ("OutBack"), for logs and tests.
std::string_view EaseName(Ease ease);

}  // namespace Engine
