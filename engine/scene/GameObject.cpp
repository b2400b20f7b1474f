/*
 * Keeps the object tree and tells components when their effective activity changes. An object is
 * active only if it and all its ancestors are, so SetActive and SetParent compare that state
 * before and after the change and call PropagateActivation only when it flips. Attach brings a
 * late component up to the same state.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine {

GameObject::GameObject(PassKey, Scene& scene, std::string name) : _scene(scene), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

bool GameObject::IsActiveInHierarchy() const {
    for (const GameObject* object = this; object; object = object->_parent) {
        if (!object->_activeSelf) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    const bool wasActive = IsActiveInHierarchy();
    _activeSelf = active;
    // A destroyed object records the flag but raises no callbacks.
    if (_destroyed) {
        return;
    }
    const bool isActive = IsActiveInHierarchy();
    if (wasActive != isActive) {
        PropagateActivation(isActive);
    }
}

// Handles this object's components before its children. The _awoken flag limits Awake to once, and
// _enableNotified keeps OnEnable and OnDisable paired; both are set before the call, so a callback
// that re-enters sees the new state.
void GameObject::PropagateActivation(bool becameActive) {
    // Copies: a callback may add components or children.
    const auto components = _components;
    for (const auto& component : components) {
        if (component->_destroyed) {
            continue;
        }
        if (becameActive) {
            if (!component->_awoken) {
                component->_awoken = true;
                _scene.Call(*component, &Component::Awake, "Awake");
            }
            // Checked after Awake, which may have disabled or destroyed the component.
            if (component->_enabled && !component->_enableNotified && !component->_destroyed) {
                component->_enableNotified = true;
                _scene.Call(*component, &Component::OnEnable, "OnEnable");
            }
        } else if (component->_enableNotified) {
            component->_enableNotified = false;
            _scene.Call(*component, &Component::OnDisable, "OnDisable");
        }
    }
    const auto children = _children;
    for (const auto& child : children) {
        // A child switched off itself was inactive before and stays so, hence its whole subtree is
        // skipped.
        if (child->_activeSelf && !child->_destroyed) {
            child->PropagateActivation(becameActive);
        }
    }
}

bool GameObject::IsAncestorOrSelf(const GameObject* other) const {
    for (const GameObject* object = other; object; object = object->_parent) {
        if (object == this) {
            return true;
        }
    }
    return false;
}

bool GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == _parent) {
        return true;
    }
    // Parenting under itself or a descendant would form a cycle and make the upward walks endless.
    if (parent && (IsAncestorOrSelf(parent) || &parent->_scene != &_scene)) {
        return false;
    }
    const bool wasActive = IsActiveInHierarchy();
    // Has to be read before the parent changes, as the position is restored from it afterwards.
    const Vector3 worldPosition = _transform.Position();
    auto self = shared_from_this();
    _scene.Detach(*this);
    _parent = parent;
    (parent ? parent->_children : _scene._roots).push_back(self);
    if (keepWorldPosition) {
        _transform.SetPosition(worldPosition);
    }
    const bool isActive = IsActiveInHierarchy();
    if (wasActive != isActive && !_destroyed) {
        PropagateActivation(isActive);
    }
    return true;
}

GameObject* GameObject::FindChild(const std::string& name) const {
    const auto found =
        std::find_if(_children.begin(), _children.end(), [&](const auto& child) { return child->_name == name && !child->_destroyed; });
    return found == _children.end() ? nullptr : found->get();
}

// The owner is set before any callback so that Awake can already reach its object and scene. On an
// inactive object both callbacks wait for PropagateActivation.
void GameObject::Attach(const std::shared_ptr<Component>& component) {
    component->_owner = this;
    _components.push_back(component);
    _scene.Register(*component);
    if (!_destroyed && IsActiveInHierarchy()) {
        component->_awoken = true;
        _scene.Call(*component, &Component::Awake, "Awake");
        if (component->_enabled && !component->_enableNotified && !component->_destroyed) {
            component->_enableNotified = true;
            _scene.Call(*component, &Component::OnEnable, "OnEnable");
        }
    }
}

}  // namespace Engine
