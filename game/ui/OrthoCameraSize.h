#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Engine {
class Camera;
}

namespace Tessera::UI {

// Keeps the whole design on screen, whatever the screen's shape: a design of
// BaseScreenWidth × BaseScreenHeight pixels at 100 pixels per world unit,
// centred on a world point, is shown as large as it fits inside the screen's
// safe area and centred in it. A tall phone then shows the design's full
// width (and more above and below), a landscape window its full height (and
// more at the sides), and a notch never covers any of it.
class OrthoCameraSize final : public Engine::Component {
public:
    static constexpr float PixelsPerUnit = 100.0F;

    explicit OrthoCameraSize(float baseScreenWidth = 750.0F, float baseScreenHeight = 1334.0F, Engine::Vector2 designCentre = {})
        : _baseScreenWidth(baseScreenWidth), _baseScreenHeight(baseScreenHeight), _designCentre(designCentre) {}

    float BaseScreenWidth() const { return _baseScreenWidth; }
    float BaseScreenHeight() const { return _baseScreenHeight; }
    Engine::Vector2 DesignCentre() const { return _designCentre; }
    // Design pixels per screen pixel.
    float CofficientScale() const { return _cofficientScale; }
    // None: the main camera, looked up each frame until one is found.
    void SetCamera(Engine::Camera* camera);

    // Sizes and places the camera for a screen of that many pixels whose safe
    // part is safeArea (pixels from the bottom left). An empty screen, safe
    // area or design leaves the camera as it is.
    void Fit(Engine::Camera& camera, Engine::Vector2 screenSize, const Engine::Rect& safeArea);

protected:
    void Update() override;

private:
    float _baseScreenWidth;
    float _baseScreenHeight;
    Engine::Vector2 _designCentre;
    float _cofficientScale = 1.0F;
    Engine::Handle<Engine::Camera> _camera;
};

}  // namespace Tessera::UI
