/*
 * Tracks whether a control is pressed and able to react, and shows that state as a tint on its
 * target graphic. Pointer events and setters change the state and then refresh the shade;
 * disabling the component gives the graphic its white tint back.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

bool Selectable::IsInteractable() const {
    if (!_isInteractable) {
        return false;
    }
    for (const GameObject* object = &GetGameObject(); object; object = object->Parent()) {
        // One enabled group that is locked, on this object or at any level above, is enough to
        // lock the control.
        if (const auto* group = object->GetComponent<CanvasGroup>(); group && group->IsEnabled() && !group->IsInteractable()) {
            return false;
        }
    }
    return true;
}

void Selectable::SetInteractable(bool interactable) {
    _isInteractable = interactable;
    // Clearing the press keeps the pressed shade from returning when the control is unlocked.
    if (!interactable) {
        _isPressed = false;
    }
    UpdateShade();
}

Graphic* Selectable::TargetGraphic() const {
    if (_hasExplicitTarget) {
        return _target.Get();
    }
    return GetGameObject().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // Runs before the target changes, while TargetGraphic still finds the old one, which would
    // otherwise keep its shade.
    if (Graphic* previous = TargetGraphic(); previous && previous != graphic) {
        previous->SetTint(Color::White());
    }
    // From here on a null target means no graphic at all, not the object's own.
    _hasExplicitTarget = true;
    _target = graphic ? graphic->GetHandle<Graphic>() : Handle<Graphic>();
    UpdateShade();
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    UpdateShade();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    _isPressed = IsInteractable();
    UpdateShade();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    _isPressed = false;
    UpdateShade();
}

void Selectable::OnEnable() {
    UpdateShade();
}

void Selectable::OnDisable() {
    _isPressed = false;
    if (Graphic* target = TargetGraphic()) {
        target->SetTint(Color::White());
    }
}

void Selectable::UpdateShade() {
    Graphic* target = TargetGraphic();
    if (!target) {
        return;
    }
    if (!IsInteractable()) {
        target->SetTint(_colors.Disabled);
    } else {
        target->SetTint(_isPressed ? _colors.Pressed : _colors.Normal);
    }
}

}  // namespace Engine
