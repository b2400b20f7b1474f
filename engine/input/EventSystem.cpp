/*
 * Routes the frame's pointer transitions to handler components. Process walks the list Input
 * prepared. A press asks the raycasters for the object under the pointer and stores handles to the
 * objects that get the release, the drag and the click; later frames use those handles instead of
 * searching again. Only the click makes a second search, to check that the pointer is still over
 * its target. Colliders and outside raycasters are held as plain pointers, so they must be removed
 * before they die. Handlers run inside Process, and what they throw is logged there.
 */
#include "engine/input/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

namespace Engine {

namespace {

// Calls the handler method on every enabled component of the object that implements it.
template <class Handler>
void Deliver(GameObject* object, void (Handler::*method)(const PointerEventData&), const PointerEventData& data) {
    if (!object || object->IsDestroyed()) {
        return;
    }
    // A handler may add or destroy components: work on a snapshot that keeps them alive.
    std::vector<std::shared_ptr<Component>> components;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        components.push_back(object->ComponentAt(i).shared_from_this());
    }
    for (const auto& component : components) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        // Checked at the moment of the call, so a component that an earlier handler in this loop
        // disabled is skipped.
        if (!handler || !component->IsActiveAndEnabled()) {
            continue;
        }
        // A throwing handler ends only its own call: the remaining components, and the rest of the
        // frame's events, are still served.
        try {
            (handler->*method)(data);
        } catch (const std::exception& failure) {
            Log::Exception(std::string("A pointer handler on \"") + object->Name() + "\" threw: " + failure.what());
        } catch (...) {
            Log::Exception(std::string("A pointer handler on \"") + object->Name() + "\" threw a non-standard exception");
        }
    }
}

template <class Handler>
bool Handles(const GameObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (dynamic_cast<Handler*>(&component) && component.IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

bool HandlesPress(const GameObject& object) {
    return Handles<IPointerDownHandler>(object) || Handles<IPointerUpHandler>(object) || Handles<IPointerClickHandler>(object);
}

template <class Predicate>
GameObject* FirstUpwards(GameObject* object, Predicate&& predicate) {
    // Starts at the object itself, and a null object gives null, so a raycast that missed can be
    // passed in directly.
    for (GameObject* node = object; node; node = node->Parent()) {
        if (predicate(*node)) {
            return node;
        }
    }
    return nullptr;
}

}  // namespace

// The world's colliders, seen through the main camera.
class EventSystem::ColliderRaycaster final : public IPointerRaycaster {
public:
    explicit ColliderRaycaster(const EventSystem& owner) : _owner(owner) {}

    // Raycasters with lower orders are asked first, so one below 1000 hides the colliders wherever
    // it hits.
    int RaycastOrder() const override { return 1000; }
    bool IsUserInterface() const override { return false; }
    GameObject* Raycast(Vector2 screenPosition) const override {
        const Camera* camera = Camera::Main(_owner._scene);
        if (!camera) {
            return nullptr;
        }
        const Vector2 world = camera->ScreenToWorldPoint({screenPosition.X, screenPosition.Y, 0.0F}).XY();
        BoxCollider* best = nullptr;
        float bestZ = 0.0F;
        for (BoxCollider* collider : _owner._colliders) {
            if (!collider->IsActiveAndEnabled() || !collider->ContainsWorldPoint(world)) {
                continue;
            }
            float z = 0.0F;
            RenderWorld::WorldMatrix(collider->GetGameObject(), z);
            // Smaller z wins: of colliders at z 5 and z 2, the one at 2 is taken. At equal z the
            // higher creation order wins, so the result does not depend on the order of
            // registration.
            if (!best || z < bestZ || (z == bestZ && collider->CreationOrder() > best->CreationOrder())) {
                best = collider;
                bestZ = z;
            }
        }
        return best ? &best->GetGameObject() : nullptr;
    }

private:
    const EventSystem& _owner;
};

EventSystem::EventSystem(Scene& scene, Input& input) : _scene(scene), _input(input), _provided(scene.Services().Provide(*this)) {
    _colliderRaycaster = std::make_unique<ColliderRaycaster>(*this);
    AddRaycaster(*_colliderRaycaster);
    // Colliders enabled before the event system existed register now.
    std::vector<BoxCollider*> existing;
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        scene.Root(i).GetComponentsInChildren<BoxCollider>(existing);
    }
    for (BoxCollider* collider : existing) {
        // Disabled colliders are left out here, since their OnEnable adds them later.
        if (collider->IsActiveAndEnabled()) {
            Add(*collider);
        }
    }
}

// Defined here because the unique_ptr needs the complete ColliderRaycaster to destroy it.
// _provided is the last member, so it is disposed first, while the others still exist.
EventSystem::~EventSystem() = default;

GameObject* EventSystem::PressedObject() const {
    return _pressed.Get();
}

void EventSystem::AddRaycaster(IPointerRaycaster& raycaster) {
    if (std::find(_raycasters.begin(), _raycasters.end(), &raycaster) != _raycasters.end()) {
        return;
    }
    _raycasters.push_back(&raycaster);
    // The sort is stable, so raycasters of equal order are asked in the order they were added.
    std::stable_sort(_raycasters.begin(), _raycasters.end(),
                     [](const auto* a, const auto* b) { return a->RaycastOrder() < b->RaycastOrder(); });
}

void EventSystem::RemoveRaycaster(IPointerRaycaster& raycaster) {
    std::erase(_raycasters, &raycaster);
}

void EventSystem::Add(BoxCollider& collider) {
    if (std::find(_colliders.begin(), _colliders.end(), &collider) == _colliders.end()) {
        _colliders.push_back(&collider);
    }
}

void EventSystem::Remove(BoxCollider& collider) {
    std::erase(_colliders, &collider);
}

GameObject* EventSystem::Raycast(Vector2 screenPosition, bool* isUserInterface) const {
    // The first raycaster with a hit ends the search. On a miss the flag is left untouched, so
    // callers set it to false beforehand.
    for (const IPointerRaycaster* raycaster : _raycasters) {
        if (GameObject* hit = raycaster->Raycast(screenPosition)) {
            if (isUserInterface) {
                *isUserInterface = raycaster->IsUserInterface();
            }
            return hit;
        }
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUserInterface(Vector2 screenPosition) const {
    bool isUserInterface = false;
    return Raycast(screenPosition, &isUserInterface) != nullptr && isUserInterface;
}

bool EventSystem::IsPointerOverUserInterface() const {
    return IsPointerOverUserInterface(_input.PointerPosition());
}

PointerEventData EventSystem::MakeData(Vector2 position, GameObject* target) const {
    PointerEventData data;
    data.ScreenPosition = position;
    if (const Camera* camera = Camera::Main(_scene)) {
        const Vector3 world = camera->ScreenToWorldPoint({position.X, position.Y, camera->NearClipPlane()});
        data.WorldPosition = {world.X, world.Y, 0.0F};
    }
    data.PressScreenPosition = _pressPosition;
    // Measured from the last position stored by a press, drag or release, so callers must update
    // _lastDeliveredPosition only after making the data. Press at x 100, drag to 110, release at
    // 115: the deltas are 0, 10 and 5, and the click that follows has 0.
    data.Delta = position - _lastDeliveredPosition;
    data.Target = target;
    return data;
}

void EventSystem::Process() {
    _isPressedThisFrame = false;
    for (const InputEvent& event : _input.PointerEvents()) {
        switch (event.Type) {
        case InputEvent::Kind::PointerDown:
            Press(event.Position);
            break;
        case InputEvent::Kind::PointerUp:
            Release(event.Position, false);
            break;
        case InputEvent::Kind::PointerCancel:
            Release(event.Position, true);
            break;
        // Moves are not delivered one by one. Drag below runs at most once a frame, with the
        // latest position.
        default:
            break;
        }
    }
    // No drag in the frame of a press, so the handler gets its down first. After a release the
    // pointer is up, and the last movement arrives in the release's delta.
    if (!_isPressedThisFrame && _input.IsPointerDown()) {
        Drag();
    }
}

void EventSystem::Press(Vector2 position) {
    _pressed.Reset();
    _dragTarget.Reset();
    _clickTarget.Reset();
    _pressPosition = position;
    _lastDeliveredPosition = position;
    _isPressedThisFrame = true;
    bool isUserInterface = false;
    GameObject* hit = Raycast(position, &isUserInterface);
    if (!hit) {
        return;
    }
    _hit = hit->GetHandle();
    GameObject* pressed = hit;
    GameObject* drag = hit;
    GameObject* click = hit;
    // A collider's object takes all three roles itself, with or without handlers. For user
    // interface each role is looked up separately: pressing an icon inside a button inside a
    // draggable panel can give the press and click to the button and the drag to the panel.
    if (isUserInterface) {
        // An element without handlers still takes the press: it is in front of whatever is behind it.
        pressed = FirstUpwards(hit, HandlesPress);
        drag = FirstUpwards(hit, Handles<IPointerDragHandler>);
        click = FirstUpwards(hit, Handles<IPointerClickHandler>);
    }
    if (pressed) {
        _pressed = pressed->GetHandle();
    }
    if (drag) {
        _dragTarget = drag->GetHandle();
    }
    if (click) {
        _clickTarget = click->GetHandle();
    }
    // The data names the object that was hit, even when a parent receives the call. A null
    // receiver is ignored by Deliver.
    Deliver(pressed, &IPointerDownHandler::OnPointerDown, MakeData(position, hit));
}

void EventSystem::Drag() {
    GameObject* target = _dragTarget.Get();
    if (!target) {
        return;
    }
    const Vector2 position = _input.PointerPosition();
    const PointerEventData data = MakeData(position, _hit.Get());
    _lastDeliveredPosition = position;
    Deliver(target, &IPointerDragHandler::OnPointerDrag, data);
}

void EventSystem::Release(Vector2 position, bool isCanceled) {
    GameObject* pressed = _pressed.Get();
    GameObject* clickTarget = _clickTarget.Get();
    const Handle<GameObject> hitAtPress = _hit;
    // Cleared before any handler runs, so a handler that asks for PressedObject() during the
    // release no longer finds this press.
    _pressed.Reset();
    _dragTarget.Reset();
    _clickTarget.Reset();
    PointerEventData data = MakeData(position, hitAtPress.Get());
    data.IsCanceled = isCanceled;
    _lastDeliveredPosition = position;
    Deliver(pressed, &IPointerUpHandler::OnPointerUp, data);
    if (isCanceled || !clickTarget || clickTarget->IsDestroyed()) {
        return;
    }
    bool isUserInterface = false;
    // Searched after the up handlers have run, so anything they moved or hid already counts for
    // the click.
    GameObject* hit = Raycast(position, &isUserInterface);
    // Bubbles up just as the press did, so pressing a button's icon and releasing over its label
    // still clicks the button.
    GameObject* clickedNow = isUserInterface ? FirstUpwards(hit, Handles<IPointerClickHandler>) : hit;
    if (clickedNow == clickTarget) {
        Deliver(clickTarget, &IPointerClickHandler::OnPointerClick, MakeData(position, hit));
    }
}

}  // namespace Engine
