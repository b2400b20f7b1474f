/*
 * The pointer data is dropped; listeners receive only the trigger that was pressed or released.
 */
#include "game/ui/UIEventTrigger.h"

namespace Tessera::UI {

void UIEventTrigger::OnPointerDown(const Engine::PointerEventData&) {
    PointerDown.Raise(*this);
}

void UIEventTrigger::OnPointerUp(const Engine::PointerEventData&) {
    PointerUp.Raise(*this);
}

}  // namespace Tessera::UI
