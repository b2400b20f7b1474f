#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

#include <memory>

namespace Engine {

// Raises OnClick when a press and a release both land on it while it is interactable.
class Button final : public Selectable, public IPointerClickHandler {
public:
    Button() : _clicked(std::make_shared<Event<>>()) {}

    Event<>& OnClick() { return *_clicked; }
    // Drops every click listener at once (their subscriptions become inert).
    void RemoveAllClickListeners() { _clicked = std::make_shared<Event<>>(); }
    // A click from code: what the pointer would do, interactable or not.
    void Click();

    void OnPointerClick(const PointerEventData& data) override;

private:
    std::shared_ptr<Event<>> _clicked;
};

}  // namespace Engine
