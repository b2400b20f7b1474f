#pragma once

#include "engine/core/Subscription.h"
#include "engine/core/Vector2.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"

#include <memory>
#include <vector>

namespace Engine {

class BoxCollider;
class GameObject;
class Input;

// Delivers the pointer to what lies under it. A press goes to the topmost
// user-interface element there (bubbling up to the first object that handles
// pointer events) and, only when no user-interface element is hit, to the
// topmost collider's object: a click on a button never reaches the board
// beneath it. The pressed object keeps the pointer until release: it gets the
// drag every frame and the release wherever the pointer is, and a click when
// the release happens over it again. A press the system cancels (a touch
// taken back) is released as cancelled, with no click.
class EventSystem final {
public:
    EventSystem(Scene& scene, Input& input);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The event system of the scene, found through its services; null when it has none.
    static EventSystem* Of(const Scene& scene) { return scene.Services().Find<EventSystem>(); }

    Scene& GetScene() const { return _scene; }
    Input& GetInput() const { return _input; }

    void AddRaycaster(IPointerRaycaster& raycaster);
    void RemoveRaycaster(IPointerRaycaster& raycaster);
    void Add(BoxCollider& collider);
    void Remove(BoxCollider& collider);

    // Delivers this frame's pointer events (call after Input::BeginFrame, before the frame's updates).
    void Process();

    // The topmost object under a screen point, user interface first; null when nothing is there.
    GameObject* Raycast(Vector2 screenPosition, bool* isUserInterface = nullptr) const;
    // True when a user-interface element lies under the point.
    bool IsPointerOverUserInterface(Vector2 screenPosition) const;
    bool IsPointerOverUserInterface() const;
    // The object holding the pointer since its press (empty when none).
    GameObject* PressedObject() const;

private:
    class ColliderRaycaster;

    void Press(Vector2 position);
    // A cancelled press is released with no click.
    void Release(Vector2 position, bool isCanceled);
    void Drag();
    PointerEventData MakeData(Vector2 position, GameObject* target) const;

    Scene& _scene;
    Input& _input;
    std::vector<IPointerRaycaster*> _raycasters;
    std::vector<BoxCollider*> _colliders;
    std::unique_ptr<ColliderRaycaster> _colliderRaycaster;
    Handle<GameObject> _pressed;      // gets up (and down)
    Handle<GameObject> _dragTarget;   // gets drag
    Handle<GameObject> _clickTarget;  // gets click when released over it
    Handle<GameObject> _hit;
    Vector2 _pressPosition;
    Vector2 _lastDeliveredPosition;
    bool _isPressedThisFrame = false;
    Subscription _provided;
};

}  // namespace Engine
