/*
 * Converts between world units, screen points and target pixels for an orthographic view, and
 * keeps the camera registered with its scene's render world while it is enabled. The conversions
 * share one scale, UnitsPerPixel, made from the orthographic size and the target height. The
 * target size is looked up on each call, so a resized screen takes effect at once.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <cmath>

namespace Engine {

namespace {
// Used when the scene has no render world, so that conversions still have a size to work with.
constexpr int FallbackWidth = 450;
constexpr int FallbackHeight = 800;
}  // namespace

void Camera::SetOrthographicSize(float halfHeight) {
    // NaN and infinity are refused too. The size stays positive, which the divisions by
    // UnitsPerPixel below rely on.
    if (std::isfinite(halfHeight) && halfHeight > 0.0F) {
        _orthographicSize = halfHeight;
    }
}

const Screen* Camera::TargetScreen() const {
    const RenderWorld* world = RenderWorld::Of(GetScene());
    return world ? &world->GetScreen() : nullptr;
}

int Camera::PixelWidth() const {
    const Screen* screen = TargetScreen();
    return screen ? screen->Width() : FallbackWidth;
}

int Camera::PixelHeight() const {
    const Screen* screen = TargetScreen();
    return screen ? screen->Height() : FallbackHeight;
}

float Camera::Aspect() const {
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

float Camera::UnitsPerPixel() const {
    // With size 5 and a height of 800 this is 10 / 800 = 0.0125 units per pixel. The width plays
    // no part: a wider target shows more world.
    return 2.0F * _orthographicSize / static_cast<float>(PixelHeight());
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 position = GetTransform().Position();
    const float unitsPerPixel = UnitsPerPixel();
    // Offsets count from the target's centre: on 450 × 800 at size 5, x = 450 lies 225 × 0.0125 =
    // 2.8125 units right of the camera.
    return {position.X + (screen.X - static_cast<float>(PixelWidth()) * 0.5F) * unitsPerPixel,
            position.Y + (screen.Y - static_cast<float>(PixelHeight()) * 0.5F) * unitsPerPixel, position.Z + screen.Z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 position = GetTransform().Position();
    const float pixelsPerUnit = 1.0F / UnitsPerPixel();
    return {(world.X - position.X) * pixelsPerUnit + static_cast<float>(PixelWidth()) * 0.5F,
            (world.Y - position.Y) * pixelsPerUnit + static_cast<float>(PixelHeight()) * 0.5F, world.Z - position.Z};
}

Affine2 Camera::WorldToPixels() const {
    const Vector3 position = GetTransform().Position();
    const float pixelsPerUnit = 1.0F / UnitsPerPixel();
    // The negative y scale turns y up into y down. At size 5 and height 800 the scale is 80, so a
    // point 5 units above the camera lands on 400 - 400 = 0, the top row.
    return {pixelsPerUnit,
            0.0F,
            0.0F,
            -pixelsPerUnit,
            static_cast<float>(PixelWidth()) * 0.5F - position.X * pixelsPerUnit,
            static_cast<float>(PixelHeight()) * 0.5F + position.Y * pixelsPerUnit};
}

Camera* Camera::Main(const Scene& scene) {
    if (const RenderWorld* world = RenderWorld::Of(scene)) {
        return world->MainCamera();
    }
    // A scene without a presentation (rules and logic tests) still has its cameras as data.
    return scene.FindObjectOfType<Camera>();
}

void Camera::OnEnable() {
    if (RenderWorld* world = RenderWorld::Of(GetScene())) {
        world->Add(*this);
    }
}

void Camera::OnDisable() {
    if (RenderWorld* world = RenderWorld::Of(GetScene())) {
        world->Remove(*this);
    }
}

}  // namespace Engine
