#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Tessera::UI {

// A button that also tells its listeners when the pointer goes down and up
// on it (hold-to-act controls), not only when it is clicked. Presses and
// releases are reported only while it is interactable, as clicks are.
class CustomButton final : public Engine::Selectable, public Engine::IPointerClickHandler {
public:
    Engine::Event<>& OnClick() { return _clicked; }
    // A click from code.
    void Click();

    void OnPointerDown(const Engine::PointerEventData& data) override;
    void OnPointerUp(const Engine::PointerEventData& data) override;
    void OnPointerClick(const Engine::PointerEventData& data) override;

    Engine::Event<> PointerDown;
    Engine::Event<> PointerUp;

private:
    bool CanReact() const { return IsActiveAndEnabled() && IsInteractable(); }

    Engine::Event<> _clicked;
};

}  // namespace Tessera::UI
