/*
 * Sizes and moves an orthographic camera again on each frame, so a resized window or a changed
 * safe area needs no event. Update reads the screen from the scene's render world; without one, it
 * counts the camera's whole pixel area as safe.
 */
#include "game/ui/OrthoCameraSize.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Tessera::UI {

void OrthoCameraSize::SetCamera(Engine::Camera* camera) {
    _camera = camera ? camera->GetHandle<Engine::Camera>() : Engine::Handle<Engine::Camera>();
}

void OrthoCameraSize::Fit(Engine::Camera& camera, Engine::Vector2 screenSize, const Engine::Rect& safeArea) {
    if (screenSize.X <= 0.0F || screenSize.Y <= 0.0F || safeArea.Width <= 0.0F || safeArea.Height <= 0.0F || _baseScreenWidth <= 0.0F ||
        _baseScreenHeight <= 0.0F) {
        return;
    }
    // Screen pixels per world unit: the design's narrower side decides.
    const float pixelsPerUnit =
        std::min(safeArea.Width / (_baseScreenWidth / PixelsPerUnit), safeArea.Height / (_baseScreenHeight / PixelsPerUnit));
    // The orthographic size is half the visible height in world units. On a fully safe 1125 by
    // 2436 screen the width gives 1125 / 7.5 = 150 pixels per unit and the height 182.6; the
    // smaller wins, so the size is 2436 / 150 / 2 = 8.12.
    camera.SetOrthographicSize(screenSize.Y / pixelsPerUnit / 2.0F);
    // The camera looks at the screen's centre; the design's centre goes to the safe area's.
    const Engine::Vector2 shift{(screenSize.X / 2.0F - (safeArea.X + safeArea.Width / 2.0F)) / pixelsPerUnit,
                                (screenSize.Y / 2.0F - (safeArea.Y + safeArea.Height / 2.0F)) / pixelsPerUnit};
    // With 90 pixels lost at the top, the safe centre lies 45 pixels low; at 150 pixels per unit
    // the camera rises by 0.3, which lowers the design on screen.
    Engine::Transform& transform = camera.GetTransform();
    const float depth = transform.Position().Z;
    transform.SetPosition({_designCentre.X + shift.X, _designCentre.Y + shift.Y, depth});
    _cofficientScale = PixelsPerUnit / pixelsPerUnit;
}

void OrthoCameraSize::Update() {
    if (!_camera) {
        SetCamera(Engine::Camera::Main(GetScene()));
    }
    Engine::Camera* camera = _camera.Get();
    if (!camera) {
        return;
    }
    if (const Engine::RenderWorld* world = Engine::RenderWorld::Of(GetScene())) {
        const Engine::Screen& screen = world->GetScreen();
        Fit(*camera, {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())}, screen.SafeArea());
        return;
    }
    const Engine::Vector2 size{static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight())};
    Fit(*camera, size, {0.0F, 0.0F, size.X, size.Y});
}

}  // namespace Tessera::UI
