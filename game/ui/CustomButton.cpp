#include "game/ui/CustomButton.h"

namespace Tessera::UI {

void CustomButton::Click() {
    if (CanReact()) {
        _clicked.Raise();
    }
}

void CustomButton::OnPointerDown(const Engine::PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (CanReact()) {
        PointerDown.Raise();
    }
}

void CustomButton::OnPointerUp(const Engine::PointerEventData& data) {
    // A release is always reported once its press was: a holder must learn that the hold ended.
    const bool wasPressed = IsPressed();
    Selectable::OnPointerUp(data);
    if (wasPressed) {
        PointerUp.Raise();
    }
}

void CustomButton::OnPointerClick(const Engine::PointerEventData&) {
    Click();
}

}  // namespace Tessera::UI
