/*
 * Gives components access to their surroundings through the owner, and turns enabling into paired
 * OnEnable and OnDisable calls.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Engine {

// Needs an owner, which GameObject::Attach sets; the same holds for the two getters below.
Transform& Component::GetTransform() const {
    return _owner->GetTransform();
}
Scene& Component::GetScene() const {
    return _owner->GetScene();
}
const Time& Component::GetTime() const {
    return _owner->GetScene().GetTime();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyed && _owner && _owner->IsActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    // Stored even while the object is inactive, so that PropagateActivation can honour it later.
    _enabled = enabled;
    if (_destroyed || !_owner || !_owner->IsActiveInHierarchy()) {
        return;
    }
    if (enabled && !_enableNotified) {
        _enableNotified = true;
        _owner->GetScene().Call(*this, &Component::OnEnable, "OnEnable");
    } else if (!enabled && _enableNotified) {
        _enableNotified = false;
        _owner->GetScene().Call(*this, &Component::OnDisable, "OnDisable");
    }
}

}  // namespace Engine
