#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Engine {
class Camera;
}

namespace Tessera::UI {

// Keeps a fixed world width on screen, whatever the screen's aspect: the
// board fills the width of a tall phone and of a squat tablet alike. Sizes
// are for 100 pixels per world unit.
class OrthoCameraSize final : public Engine::Component {
public:
    static constexpr float PixelsPerUnit = 100.0F;

    explicit OrthoCameraSize(float baseScreenWidth = 750.0F) : _baseScreenWidth(baseScreenWidth) {}

    float BaseScreenWidth() const { return _baseScreenWidth; }
    void SetBaseScreenWidth(float width) { _baseScreenWidth = width; }
    // Design pixels per screen pixel across: BaseScreenWidth ÷ screen width.
    float CofficientScale() const { return _cofficientScale; }
    // None: the main camera, looked up each frame until one is found.
    void SetCamera(Engine::Camera* camera);

    // Sizes the camera for a screen of that many pixels.
    void Fit(Engine::Camera& camera, float screenWidth, float screenHeight);

protected:
    void Update() override;

private:
    float _baseScreenWidth;
    float _cofficientScale = 1.0F;
    Engine::Handle<Engine::Camera> _camera;
};

}  // namespace Tessera::UI
