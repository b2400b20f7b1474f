#pragma once

#include "engine/core/Affine2.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace Engine {

class Scene;
class Screen;

// An orthographic camera looking along +z from its object's position (its
// rotation is not used). The main camera draws the world; the user interface
// lies over what it shows. Screen points are in pixels from the bottom left,
// y up, as pointer positions are.
class Camera final : public Component {
public:
    // Half of the visible height, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    // Sizes that are not positive are refused (the size stays).
    void SetOrthographicSize(float halfHeight);
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    float NearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float FarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }
    // Degrees; for layout code that sizes planes in front of a camera. Drawing is orthographic.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    Vector3 Forward() const { return {0.0F, 0.0F, 1.0F}; }
    // Of several enabled cameras, the one marked main draws; else the first enabled.
    bool IsMain() const { return _isMain; }
    void SetMain(bool isMain) { _isMain = isMain; }

    // The render target's size: the screen of the scene's presentation, or a
    // phone-sized 450 × 800 in a scene that has none.
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // screen.z is the distance in front of the camera; the result's z is the camera's z plus it.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // The result's z is the point's distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // World units to target pixels (origin top left, y down): what drawing uses.
    Affine2 WorldToPixels() const;
    // World units per pixel.
    float UnitsPerPixel() const;

    // The scene's main camera, or null.
    static Camera* Main(const Scene& scene);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const Screen* TargetScreen() const;

    float _orthographicSize = 5.0F;
    Color _backgroundColor = Color::FromRgba8(0x1F, 0x24, 0x33);
    float _nearClipPlane = 0.3F;
    float _farClipPlane = 1000.0F;
    float _fieldOfView = 60.0F;
    bool _isMain = false;
};

}  // namespace Engine
