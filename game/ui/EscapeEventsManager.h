#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Tessera::UI {

// The back key: Escape, Backspace, or a phone's back button (which arrives as
// Escape). Raised once in every frame in which one of them went down.
class EscapeEventsManager final : public Engine::Component {
public:
    Engine::Event<> EscapeClick;

protected:
    void Update() override;
};

}  // namespace Tessera::UI
