/*
 * Maps a tween's progress from 0 to 1 onto an eased value through one of the curves in a table.
 * ApplyEase settles the ends itself and sends what lies between to the function CurveOf finds;
 * EaseName reads the same table, so name and curve cannot drift apart. The curves are stateless.
 * The back and elastic ones leave the 0 to 1 range on the way, so callers must accept such values.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// The usual overshoot of the back curves: about 10 % past the target.
constexpr float BackOvershoot = 1.70158F;
// Each half of InOutBack is scaled by one half, so the larger constant keeps the dip and overshoot
// near 10 % of the full range.
constexpr float BackOvershootInOut = BackOvershoot * 1.525F;

float Linear(float t) {
    return t;
}

float InSine(float t) {
    return 1.0F - std::cos(t * Pi / 2.0F);
}
float OutSine(float t) {
    return std::sin(t * Pi / 2.0F);
}
float InOutSine(float t) {
    return -(std::cos(Pi * t) - 1.0F) / 2.0F;
}

float InQuad(float t) {
    return t * t;
}
float OutQuad(float t) {
    return 1.0F - (1.0F - t) * (1.0F - t);
}
float InOutQuad(float t) {
    if (t < 0.5F) {
        return 2.0F * t * t;
    }
    // Runs from 1 down to 0 over the second half; at t = 0.5 both formulas give 0.5, so the halves
    // join.
    const float u = -2.0F * t + 2.0F;
    return 1.0F - u * u / 2.0F;
}

float InCubic(float t) {
    return t * t * t;
}
float OutCubic(float t) {
    const float u = 1.0F - t;
    return 1.0F - u * u * u;
}
float InOutCubic(float t) {
    if (t < 0.5F) {
        return 4.0F * t * t * t;
    }
    const float u = -2.0F * t + 2.0F;
    return 1.0F - u * u * u / 2.0F;
}

float InBack(float t) {
    return (BackOvershoot + 1.0F) * t * t * t - BackOvershoot * t * t;
}
float OutBack(float t) {
    const float u = t - 1.0F;
    return 1.0F + (BackOvershoot + 1.0F) * u * u * u + BackOvershoot * u * u;
}
float InOutBack(float t) {
    constexpr float c = BackOvershootInOut;
    if (t < 0.5F) {
        const float u = 2.0F * t;
        return u * u * ((c + 1.0F) * u - c) / 2.0F;
    }
    const float u = 2.0F * t - 2.0F;
    return (u * u * ((c + 1.0F) * u + c) + 2.0F) / 2.0F;
}

float InElastic(float t) {
    // The formula misses the end slightly: at t = 0 it gives about -0.0005, not 0.
    if (t <= 0.0F || t >= 1.0F) {
        return t <= 0.0F ? 0.0F : 1.0F;
    }
    constexpr float period = 2.0F * Pi / 3.0F;
    return -std::pow(2.0F, 10.0F * t - 10.0F) * std::sin((10.0F * t - 10.75F) * period);
}
float OutElastic(float t) {
    if (t <= 0.0F || t >= 1.0F) {
        return t <= 0.0F ? 0.0F : 1.0F;
    }
    constexpr float period = 2.0F * Pi / 3.0F;
    return std::pow(2.0F, -10.0F * t) * std::sin((10.0F * t - 0.75F) * period) + 1.0F;
}
float InOutElastic(float t) {
    if (t <= 0.0F || t >= 1.0F) {
        return t <= 0.0F ? 0.0F : 1.0F;
    }
    constexpr float period = 2.0F * Pi / 4.5F;
    const float wave = std::sin((20.0F * t - 11.125F) * period);
    if (t < 0.5F) {
        return -std::pow(2.0F, 20.0F * t - 10.0F) * wave / 2.0F;
    }
    return std::pow(2.0F, -20.0F * t + 10.0F) * wave / 2.0F + 1.0F;
}

// Four parabolas that meet at 1, since n = d * d. At t = 1/d the first gives 1, and the second
// gives 7.5625 * (0.5/2.75)^2 + 0.75 = 1. Changing one constant alone opens a jump.
float OutBounce(float t) {
    constexpr float n = 7.5625F;
    constexpr float d = 2.75F;
    if (t < 1.0F / d) {
        return n * t * t;
    }
    if (t < 2.0F / d) {
        t -= 1.5F / d;
        return n * t * t + 0.75F;
    }
    if (t < 2.5F / d) {
        t -= 2.25F / d;
        return n * t * t + 0.9375F;
    }
    t -= 2.625F / d;
    return n * t * t + 0.984375F;
}
float InBounce(float t) {
    return 1.0F - OutBounce(1.0F - t);
}
float InOutBounce(float t) {
    if (t < 0.5F) {
        return (1.0F - OutBounce(1.0F - 2.0F * t)) / 2.0F;
    }
    return (1.0F + OutBounce(2.0F * t - 1.0F)) / 2.0F;
}

struct Curve {
    std::string_view Name;
    // Called unchecked: an Ease value added without a row still compiles but leaves this null.
    float (*Evaluate)(float);
};

// Indexed by Ease; the order must follow the enum.
constexpr std::array<Curve, EaseCount> Curves{{
    {"Linear", Linear},       {"InSine", InSine},         {"OutSine", OutSine},         {"InOutSine", InOutSine},
    {"InQuad", InQuad},       {"OutQuad", OutQuad},       {"InOutQuad", InOutQuad},     {"InCubic", InCubic},
    {"OutCubic", OutCubic},   {"InOutCubic", InOutCubic}, {"InBack", InBack},           {"OutBack", OutBack},
    {"InOutBack", InOutBack}, {"InElastic", InElastic},   {"OutElastic", OutElastic},   {"InOutElastic", InOutElastic},
    {"InBounce", InBounce},   {"OutBounce", OutBounce},   {"InOutBounce", InOutBounce},
}};

// A value outside the enum falls back to the first row, Linear, in both evaluation and name.
const Curve& CurveOf(Ease ease) {
    const auto index = static_cast<std::size_t>(ease);
    return index < Curves.size() ? Curves[index] : Curves[0];
}

}  // namespace

// The negated comparison also sends NaN to 0.
float ApplyEase(Ease ease, float t) {
    // Exact ends whatever the curve's rounding: a finished tween sits on its target.
    if (!(t > 0.0F)) {
        return 0.0F;
    }
    if (t >= 1.0F) {
        return 1.0F;
    }
    return CurveOf(ease).Evaluate(t);
}

std::string_view EaseName(Ease ease) {
    return CurveOf(ease).Name;
}

}  // namespace Engine
