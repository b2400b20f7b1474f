#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace Engine {

// How many pixels one canvas unit takes, on the canvas's object. Designs are
// made at a reference resolution (the game's portrait 750 × 1334); on another
// screen the canvas is scaled so the design fits.
class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode {
        MatchWidthOrHeight = 0,  // a blend of the width's and the height's scale (Match: 0 width, 1 height)
        Expand = 1,              // the smaller scale: the whole design is visible, the canvas grows on one side
        Shrink = 2,              // the larger scale: the design fills the screen, cut on one side
    };

    ScaleMode Mode() const { return _mode; }
    void SetMode(ScaleMode mode) { _mode = mode; }
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; }
    ScreenMatchMode MatchMode() const { return _matchMode; }
    void SetMatchMode(ScreenMatchMode mode) { _matchMode = mode; }
    float Match() const { return _match; }
    void SetMatch(float match) { _match = match; }
    // The constant mode's factor.
    float ConstantScaleFactor() const { return _constantScaleFactor; }
    void SetConstantScaleFactor(float factor) { _constantScaleFactor = factor; }

    // Pixels per canvas unit on a screen of that size; always positive.
    float ScaleFactorFor(float screenWidth, float screenHeight) const;

private:
    ScaleMode _mode = ScaleMode::ScaleWithScreenSize;
    Vector2 _referenceResolution{750.0F, 1334.0F};
    ScreenMatchMode _matchMode = ScreenMatchMode::Expand;
    float _match = 0.0F;
    float _constantScaleFactor = 1.0F;
};

}  // namespace Engine
