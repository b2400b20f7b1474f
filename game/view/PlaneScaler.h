#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Engine {
class Camera;
}

namespace Tessera::View {

// A backdrop plane that stays in front of the camera and fills its view.
class PlaneScaler final : public Engine::Component {
public:
    explicit PlaneScaler(float cameraOffset = 10.0F) : _cameraOffset(cameraOffset) {}

    float CameraOffset() const { return _cameraOffset; }
    // None: the main camera.
    void SetCamera(Engine::Camera* camera);

    void Fit(const Engine::Camera& camera);

protected:
    void Update() override;

private:
    float _cameraOffset;
    Engine::Handle<Engine::Camera> _camera;
};

}  // namespace Tessera::View
