#pragma once

#include "engine/core/Event.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace Tessera::UI {

// Reports presses and releases on its object to whoever listens, with itself
// as the sender. Drags are not reported: the trigger never takes the drag
// away from a scrolling parent.
class UIEventTrigger final : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    void OnPointerDown(const Engine::PointerEventData& data) override;
    void OnPointerUp(const Engine::PointerEventData& data) override;

    Engine::Event<UIEventTrigger&> PointerUp;
    Engine::Event<UIEventTrigger&> PointerDown;
};

}  // namespace Tessera::UI
