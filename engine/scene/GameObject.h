#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class Scene;

// A node of the scene tree. Objects are created and destroyed only through the
// Scene; parents own their children and components.
class GameObject final : public std::enable_shared_from_this<GameObject> {
    struct PassKey {};

public:
    GameObject(PassKey, Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Scene& GetScene() const { return _scene; }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const;
    // Raises OnEnable / OnDisable on the enabled components of every object
    // whose active-in-hierarchy state changes.
    void SetActive(bool active);

    GameObject* Parent() const { return _parent; }
    // Null makes it a root. With keepWorldPosition the world position is kept,
    // otherwise the local one. A parent inside its own subtree is refused.
    bool SetParent(GameObject* parent, bool keepWorldPosition = false);
    std::size_t ChildCount() const { return _children.size(); }
    GameObject& Child(std::size_t index) const { return *_children[index]; }
    GameObject* FindChild(const std::string& name) const;

    template <class T, class... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_shared<T>(std::forward<A>(args)...);
        T& result = *component;
        Attach(component);
        return result;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->IsDestroyed()) {
                return typed;
            }
        }
        return nullptr;
    }

    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !IsActiveInHierarchy()) {
            return nullptr;
        }
        if (auto* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : _children) {
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !IsActiveInHierarchy()) {
            return;
        }
        for (const auto& component : _components) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->IsDestroyed()) {
                out.push_back(typed);
            }
        }
        for (const auto& child : _children) {
            child->GetComponentsInChildren<T>(out, includeInactive);
        }
    }

    std::size_t ComponentCount() const { return _components.size(); }
    Component& ComponentAt(std::size_t index) const { return *_components[index]; }

    Handle<GameObject> GetHandle() { return Handle<GameObject>(weak_from_this()); }
    bool IsDestroyed() const { return _destroyed; }
    bool IsMarkedForDestroy() const { return _markedForDestroy; }

private:
    friend class Scene;
    friend class Component;

    void Attach(const std::shared_ptr<Component>& component);
    void PropagateActivation(bool becameActive);
    bool IsAncestorOrSelf(const GameObject* other) const;

    Scene& _scene;
    std::string _name;
    Transform _transform;
    GameObject* _parent = nullptr;
    std::vector<std::shared_ptr<GameObject>> _children;
    std::vector<std::shared_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _destroyed = false;
    bool _markedForDestroy = false;
    bool _keepAcrossScenes = false;
};

// A handle to the object a template's parts point at: empty for none.
inline Handle<GameObject> HandleOf(GameObject* object) {
    return object ? object->GetHandle() : Handle<GameObject>();
}

}  // namespace Engine
