/*
 * Keeps the scene's object tree and a flat list of its components, runs the frame callbacks over
 * that list, and carries out destructions. The public Destroy calls only queue; EndFrame takes the
 * entries that are due and passes them to DestroyNow, which dismantles an object from its children
 * upwards. A destroyed component leaves a null slot behind, so indices stay valid during a phase,
 * and EndFrame closes the gaps afterwards.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

namespace Engine {

namespace {
// Destructions may cause destructions (OnDestroy destroying others); bounded so
// a cycle of them cannot hang a frame.
constexpr int MaxDestroyRounds = 64;
constexpr double DueEpsilon = 1e-9;
}  // namespace

Scene::Scene(Application& application) : _application(application) {}

Scene::~Scene() {
    _tearingDown = true;
    // The last root is looked up afresh on each turn because OnDestroy callbacks may add or remove
    // roots.
    while (!_roots.empty()) {
        DestroyNow(*_roots.back());
    }
}

GameObject& Scene::CreateGameObject(std::string name, GameObject* parent) {
    auto object = std::make_shared<GameObject>(GameObject::PassKey{}, *this, std::move(name));
    // A parent that belongs to another scene or is already destroyed is ignored, and the object
    // becomes a root. A parent merely queued for destruction still takes the child, which then
    // goes with it.
    if (parent && &parent->_scene == this && !parent->_destroyed) {
        object->_parent = parent;
        parent->_children.push_back(object);
    } else {
        _roots.push_back(object);
    }
    return *object;
}

void Scene::Destroy(GameObject& object, double delaySeconds) {
    if (object._destroyed) {
        return;
    }
    object._markedForDestroy = true;
    // A negative delay counts as zero. At time 10 a delay of 2 gives a due time of 12. The weak
    // pointer lets EndFrame skip an object that has gone by then.
    _pending.push_back({object.weak_from_this(), {}, _time.TimeSinceStart() + std::max(0.0, delaySeconds)});
}

void Scene::Destroy(Component& component) {
    if (component._destroyed) {
        return;
    }
    _pending.push_back({{}, component.weak_from_this(), _time.TimeSinceStart()});
}

void Scene::KeepAcrossScenes(GameObject& object) {
    // UnloadScene checks the keep flag on roots alone, so a child has to become a root first.
    if (object._parent) {
        object.SetParent(nullptr, true);
    }
    object._keepAcrossScenes = true;
}

void Scene::UnloadScene() {
    for (const auto& root : _roots) {
        if (!root->_keepAcrossScenes) {
            Destroy(*root);
        }
    }
}

void Scene::Register(Component& component) {
    component._registryIndex = _components.size();
    // The stored index lets DestroyNow clear the slot without a search; it must match the position
    // in _components.
    component._creationOrder = ++_createdComponents;
    _components.push_back(&component);
}

void Scene::Call(Component& component, void (Component::*method)(), const char* phase) {
    try {
        (component.*method)();
    } catch (const std::exception& failure) {
        Log::Exception(fmt::format("{} of a component on \"{}\" threw: {}", phase, component._owner->Name(), failure.what()));
    } catch (...) {
        Log::Exception(fmt::format("{} of a component on \"{}\" threw a non-standard exception", phase, component._owner->Name()));
    }
}

void Scene::RunPhase(Phase phase) {
    // Components added during the phase wait for the next one.
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Access is by index because a callback may register components and reallocate the vector,
        // and the slot may have become null since the phase began.
        Component* component = _components[i];
        if (!component || !component->IsActiveAndEnabled()) {
            continue;
        }
        if (!component->_started) {
            // Set before the call, so a Start that throws is not run again.
            component->_started = true;
            Call(*component, &Component::Start, "Start");
            // Start may have disabled or destroyed its own component.
            if (!component->IsActiveAndEnabled()) {
                continue;
            }
        }
        switch (phase) {
        case Phase::Fixed:
            Call(*component, &Component::FixedUpdate, "FixedUpdate");
            break;
        case Phase::Frame:
            Call(*component, &Component::Update, "Update");
            break;
        case Phase::Late:
            Call(*component, &Component::LateUpdate, "LateUpdate");
            break;
        }
    }
}

void Scene::RunFixedUpdate() {
    RunPhase(Phase::Fixed);
}
void Scene::RunUpdate() {
    RunPhase(Phase::Frame);
}
void Scene::RunLateUpdate() {
    RunPhase(Phase::Late);
}

void Scene::EndFrame() {
    // The tolerance absorbs rounding in summed frame times: an entry due at 12 is taken at
    // 11.9999999995.
    const double now = _time.TimeSinceStart() + DueEpsilon;
    for (int round = 0; round < MaxDestroyRounds; ++round) {
        std::vector<PendingDestroy> due;
        auto firstLater =
            std::stable_partition(_pending.begin(), _pending.end(), [now](const PendingDestroy& item) { return item.DueTime <= now; });
        // Due entries leave _pending before any callback runs, since OnDestroy may queue more.
        // Those already due are handled in the next round; whatever remains after the last round
        // waits for the next EndFrame.
        due.assign(std::make_move_iterator(_pending.begin()), std::make_move_iterator(firstLater));
        _pending.erase(_pending.begin(), firstLater);
        if (due.empty()) {
            break;
        }
        for (auto& item : due) {
            if (auto object = item.Object.lock()) {
                DestroyNow(*object);
            } else if (auto component = item.Target.lock()) {
                DestroyNow(*component);
            }
        }
    }
    if (_hasDestroyedComponents) {
        // Erasing keeps the call order but shifts positions, so every index is written again.
        std::erase(_components, nullptr);
        for (std::size_t i = 0; i < _components.size(); ++i) {
            _components[i]->_registryIndex = i;
        }
        _hasDestroyedComponents = false;
    }
    FrameEnded.Raise();
}

void Scene::DestroyNow(GameObject& object) {
    if (object._destroyed) {
        return;
    }
    // Detach may drop the last owning pointer while the object is still in use here.
    auto keepAlive = object.shared_from_this();
    while (!object._children.empty()) {
        DestroyNow(*object._children.back());
    }
    object._destroyed = true;
    // A copy, because destroying a component erases it from the object's own list.
    const auto components = object._components;
    for (const auto& component : components) {
        DestroyNow(*component);
    }
    Detach(object);
}

void Scene::DestroyNow(Component& component) {
    if (component._destroyed) {
        return;
    }
    auto keepAlive = component.shared_from_this();
    // OnDisable goes only to a component whose enabling was notified; clearing the flag first
    // prevents a second call.
    if (component._enableNotified) {
        component._enableNotified = false;
        Call(component, &Component::OnDisable, "OnDisable");
    }
    if (component._awoken) {
        Call(component, &Component::OnDestroy, "OnDestroy");
    }
    component._destroyed = true;
    // The slot is compared with the component itself, so an index that does not belong to it
    // clears nothing.
    if (component._registryIndex < _components.size() && _components[component._registryIndex] == &component) {
        _components[component._registryIndex] = nullptr;
        _hasDestroyedComponents = true;
    }
    std::erase(component._owner->_components, keepAlive);
}

void Scene::Detach(GameObject& object) {
    auto& siblings = object._parent ? object._parent->_children : _roots;
    const auto found = std::find_if(siblings.begin(), siblings.end(), [&](const auto& item) { return item.get() == &object; });
    if (found != siblings.end()) {
        siblings.erase(found);
    }
}

}  // namespace Engine
