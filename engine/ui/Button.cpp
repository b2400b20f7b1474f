#include "engine/ui/Button.h"

namespace Engine {

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    // A listener may drop all listeners, replacing the event while it is raised.
    const auto clicked = _clicked;
    clicked->Raise();
}

void Button::OnPointerClick(const PointerEventData&) {
    Click();
}

}  // namespace Engine
