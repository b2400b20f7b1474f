#include "game/ui/OrthoCameraSize.h"

#include "engine/render/Camera.h"

namespace Tessera::UI {

void OrthoCameraSize::SetCamera(Engine::Camera* camera) {
    _camera = camera ? camera->GetHandle<Engine::Camera>() : Engine::Handle<Engine::Camera>();
}

void OrthoCameraSize::Fit(Engine::Camera& camera, float screenWidth, float screenHeight) {
    if (screenWidth <= 0.0F || screenHeight <= 0.0F || _baseScreenWidth <= 0.0F) {
        return;
    }
    const float k = screenWidth / screenHeight * 2.0F * PixelsPerUnit;
    const float halfHeight = _baseScreenWidth / k;
    camera.SetOrthographicSize(halfHeight);
    _cofficientScale = halfHeight / (screenWidth / k);
}

void OrthoCameraSize::Update() {
    if (!_camera) {
        SetCamera(Engine::Camera::Main(GetScene()));
    }
    if (Engine::Camera* camera = _camera.Get()) {
        Fit(*camera, static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight()));
    }
}

}  // namespace Tessera::UI
