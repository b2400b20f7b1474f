/*
 * Keeps a toggle's state and its mark in step: clicks go through SetIsOn, and both setters end in
 * ShowMark.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace Engine {

void Toggle::SetIsOn(bool isOn) {
    if (isOn == _isOn) {
        return;
    }
    // State and mark are updated before the event, so a listener that reads IsOn() sees the new
    // value.
    SetIsOnWithoutNotify(isOn);
    OnValueChanged.Raise(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    _isOn = isOn;
    ShowMark();
}

Graphic* Toggle::Mark() const {
    return _mark.Get();
}

void Toggle::SetMark(Graphic* mark) {
    _mark = mark ? mark->GetHandle<Graphic>() : Handle<Graphic>();
    ShowMark();
}

void Toggle::ShowMark() {
    if (Graphic* mark = _mark.Get()) {
        mark->SetTint(_isOn ? Color::White() : Color::Clear());
    }
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!_isOn);
    }
}

}  // namespace Engine
