/*
 * Each frame, places the plane ahead of the camera and scales it to the visible area, so camera
 * changes are followed. Without a camera set, it takes the scene's main one.
 */
#include "game/view/PlaneScaler.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <numbers>

namespace Tessera::View {

void PlaneScaler::SetCamera(Engine::Camera* camera) {
    _camera = camera ? camera->GetHandle<Engine::Camera>() : Engine::Handle<Engine::Camera>();
}

void PlaneScaler::Fit(const Engine::Camera& camera) {
    // Also keeps the division by the offset below valid.
    if (_cameraOffset <= 0.0F) {
        return;
    }
    const float distance = camera.NearClipPlane() + _cameraOffset;
    const Engine::Vector3 at = camera.GetTransform().Position() + camera.Forward() * distance;
    GetTransform().SetPosition(at);
    const float halfAngle = camera.FieldOfView() * 0.5F * std::numbers::pi_v<float> / 180.0F;
    // Visible height at that distance, divided by the offset: near 0, offset 10 and a 90 degree
    // view give 10 × 1 × 2 / 10 = 2.
    const float k = distance * std::tan(halfAngle) * 2.0F / _cameraOffset;
    // The plane's depth axis is the screen's vertical here: a flat world has no third one.
    GetTransform().SetLocalScale({k * camera.Aspect(), k});
}

void PlaneScaler::Update() {
    if (!_camera) {
        SetCamera(Engine::Camera::Main(GetScene()));
    }
    if (const Engine::Camera* camera = _camera.Get()) {
        Fit(*camera);
    }
}

}  // namespace Tessera::View
