/*
 * Scales its object so that the design fits the main camera's view, and derives further view
 * values from that scale. Start does this once, with the camera's pixel size; if there is no main
 * camera by then, it does not try again. Fit chooses the policy first, since the scale depends on
 * it.
 */
#include "game/ui/OGUIRoot.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Tessera::UI {

void OGUIRoot::Start() {
    Engine::Camera* camera = Engine::Camera::Main(GetScene());
    if (!camera) {
        return;
    }
    Fit(*camera, static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight()));
}

void OGUIRoot::Fit(Engine::Camera& camera, float screenWidth, float screenHeight) {
    if (screenHeight > 0.0F && ResolutionHeight > 0.0F) {
        _resolutionPolicy = screenWidth / screenHeight <= ResolutionWidth / ResolutionHeight ? ResolutionPolicy::FIXED_WIDTH
                                                                                             : ResolutionPolicy::FIXED_HEIGHT;
    }
    _camera = camera.GetHandle<Engine::Camera>();
    _screenWidth = screenWidth;
    _screenHeight = screenHeight;
    // An empty screen or design still replaces the stored camera and screen size, but leaves the
    // scale as it was.
    if (screenWidth <= 0.0F || screenHeight <= 0.0F || ResolutionWidth <= 0.0F || ResolutionHeight <= 0.0F) {
        return;
    }
    const float aspect = camera.Aspect();
    switch (_resolutionPolicy) {
    case ResolutionPolicy::SHOW_ALL:
        _scaleX = _scaleY = std::min(ResolutionHeight * aspect / ResolutionWidth, 1.0F);
        break;
    case ResolutionPolicy::EXACT_FIT:
        _scaleX = screenWidth / screenHeight / (ResolutionWidth / ResolutionHeight);
        _scaleY = 1.0F;
        break;
    case ResolutionPolicy::FIXED_HEIGHT:
        _scaleX = _scaleY = 1.0F;
        break;
    case ResolutionPolicy::FIXED_WIDTH:
        // A 750 by 1624 screen has an aspect of 0.462, below the design's 0.562, so the scale is
        // 1334 * 0.462 / 750, about 0.82.
        _scaleX = _scaleY = ResolutionHeight * aspect / ResolutionWidth;
        break;
    }
    GetTransform().SetLocalScale({_scaleX, _scaleY});
    const float h = camera.OrthographicSize();
    _viewportWorldRect = {_scaleX - h * aspect, _scaleY - h, h * aspect, h};
    _rr = _viewportWorldRect.Width * 200.0F / ResolutionWidth;
}

}  // namespace Tessera::UI
