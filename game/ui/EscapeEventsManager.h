#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Tessera::UI {

// The back key: Escape, Backspace, or a phone's back button (which arrives as
// Escape). It acts on the topmost thing on screen: a full-screen sheet of the
// Modal layer that answers the key (an advertisement, the store's
// confirmation) takes it whole, whatever it does with it; otherwise
// EscapeClick is raised, for the windows, once in every frame in which one of
// the keys went down.
class EscapeEventsManager final : public Engine::Component {
public:
    Engine::Event<> EscapeClick;

protected:
    void Update() override;

private:
    // True when a sheet over the windows took the key.
    bool IsTakenBySheet() const;
};

}  // namespace Tessera::UI
