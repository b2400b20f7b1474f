#pragma once

#include "engine/scene/Component.h"

namespace Tessera::View {

// A backdrop sprite that covers the camera's whole view, keeping the
// picture's proportions unless told otherwise.
class AutoStretchSprite final : public Engine::Component {
public:
    bool KeepAspectRatio = true;
    // Fits again on the first frame (when the screen is known for sure), then stops.
    bool ExecuteOnUpdate = true;

    // Scales the object for a sprite of world size (a, b), a camera of
    // orthographic half-height c and a screen of W × H pixels.
    void Fit(float a, float b, float c, float screenWidth, float screenHeight);
    // The same for the object's sprite and the main camera; false when either is missing.
    bool Fit();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Tessera::View
