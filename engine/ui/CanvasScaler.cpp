/*
 * Computes how many pixels one canvas unit takes on a given screen, answering 1 when the chosen
 * mode's inputs are not finite and positive.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight) const {
    const auto positive = [](float value) { return std::isfinite(value) && value > 0.0F; };
    if (_mode == ScaleMode::ConstantPixelSize) {
        return positive(_constantScaleFactor) ? _constantScaleFactor : 1.0F;
    }
    if (!positive(screenWidth) || !positive(screenHeight) || !positive(_referenceResolution.X) || !positive(_referenceResolution.Y)) {
        return 1.0F;
    }
    const float byWidth = screenWidth / _referenceResolution.X;
    const float byHeight = screenHeight / _referenceResolution.Y;
    switch (_matchMode) {
    case ScreenMatchMode::Expand:
        return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
        return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
        // Blended in log space, so half-way means the same ratio either side.
        const float match = std::clamp(_match, 0.0F, 1.0F);
        // On a 1500 × 1334 screen the default reference gives ratios 2 and 1, so a match of 0.5
        // yields 2 to the power 0.5, about 1.41, where a plain average would yield 1.5.
        return std::exp2(std::log2(byWidth) * (1.0F - match) + std::log2(byHeight) * match);
    }
    }
}

}  // namespace Engine
