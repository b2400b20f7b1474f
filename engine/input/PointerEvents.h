#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Engine {

class GameObject;

// What a pointer handler is told. Transient: valid during the call only.
struct PointerEventData {
    Vector2 ScreenPosition;        // pixels from the bottom left, y up
    Vector3 WorldPosition;         // the screen position projected by the main camera, z = 0
    Vector2 PressScreenPosition;   // where the press began
    Vector2 Delta;                 // screen movement since the previous delivery of this press
    GameObject* Target = nullptr;  // the object hit (a collider's, or the user-interface element under the pointer)
    // On a release: the system took the pointer back (a cancelled touch), so
    // where it ended is no choice of the player's, and no click follows.
    bool IsCanceled = false;
};

// A press on the object (its collider, or a user-interface element of it or below it).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

// Every frame after the press while the pointer stays down, wherever it is, moved or not.
class IPointerDragHandler {
public:
    virtual ~IPointerDragHandler() = default;
    virtual void OnPointerDrag(const PointerEventData& data) = 0;
};

// The release of a press that began on the object, wherever the pointer is
// then, or its cancellation (PointerEventData::IsCanceled).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// A press and release both on the object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// Finds what lies under a screen point. The event system asks its raycasters
// in order; the first that hits something takes the pointer.
class IPointerRaycaster {
public:
    virtual ~IPointerRaycaster() = default;

    // Lower orders are asked first (the user interface before the world).
    virtual int RaycastOrder() const = 0;
    virtual bool IsUserInterface() const = 0;
    // The topmost object under the point, or null.
    virtual GameObject* Raycast(Vector2 screenPosition) const = 0;
};

}  // namespace Engine
