#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Engine {
class Camera;
}

namespace Tessera::UI {

enum class ResolutionPolicy { SHOW_ALL = 0, EXACT_FIT = 1, FIXED_HEIGHT = 2, FIXED_WIDTH = 3 };

// Scales a root object of world-space interface to the design resolution,
// once, on its first frame: screens narrower than the design shrink it to
// keep its width, wider ones keep its height.
class OGUIRoot final : public Engine::Component {
public:
    float ResolutionWidth = 750.0F;
    float ResolutionHeight = 1334.0F;
    int PixelPerUnit = 100;

    // Replaced on the first frame by the one the screen's aspect calls for.
    ResolutionPolicy Policy() const { return _resolutionPolicy; }
    void SetPolicy(ResolutionPolicy policy) { _resolutionPolicy = policy; }
    float ScaleX() const { return _scaleX; }
    float ScaleY() const { return _scaleY; }
    Engine::Rect ViewportWorldRect() const { return _viewportWorldRect; }
    float Rr() const { return _rr; }

    // The first frame's work, for a given camera and screen.
    void Fit(Engine::Camera& camera, float screenWidth, float screenHeight);

protected:
    void Start() override;

private:
    ResolutionPolicy _resolutionPolicy = ResolutionPolicy::SHOW_ALL;
    Engine::Handle<Engine::Camera> _camera;
    float _screenWidth = 0.0F;
    float _screenHeight = 0.0F;
    float _scaleX = 1.0F;
    float _scaleY = 1.0F;
    Engine::Rect _viewportWorldRect;
    float _rr = 0.0F;
};

}  // namespace Tessera::UI
