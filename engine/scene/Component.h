#pragma once

#include "engine/scene/Handle.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Engine {

class GameObject;
class Scene;
class Time;
class Transform;

// Behaviour attached to a GameObject. The scene calls, in this order over an
// object's life: Awake (first time its object is active), OnEnable, Start
// (before its first fixed step or frame), FixedUpdate / Update / LateUpdate
// while active and enabled, OnDisable, OnDestroy. An exception escaping any of
// these is logged at the exception level and the game goes on.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& GetGameObject() const { return *_owner; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    const Time& GetTime() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return _destroyed; }
    // Its place among the components made in its scene, from 1; zero until it
    // is added to an object. The scene counts, so what else the process has
    // made (another game, an earlier test) never changes it.
    std::uint64_t CreationOrder() const { return _creationOrder; }

    template <class T>
    Handle<T> GetHandle() {
        return Handle<T>(std::static_pointer_cast<T>(shared_from_this()));
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* _owner = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableNotified = false;  // OnEnable ran and OnDisable has not yet
    bool _destroyed = false;
    std::size_t _registryIndex = 0;
    std::uint64_t _creationOrder = 0;
};

// A handle to the component a template's parts point at: empty for none.
template <class T>
Handle<T> HandleOf(T* component) {
    return component ? component->template GetHandle<T>() : Handle<T>();
}

}  // namespace Engine
