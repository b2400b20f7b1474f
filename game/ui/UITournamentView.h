#pragma once

#include "common/windows/BaseView.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/core/Event.h"

namespace Engine {
class Button;
}

namespace Tessera::UI {

// A tournament screen: an opponent, a stage and a next button that answers
// only once continuing is allowed (after AllowContinueAfter).
class UITournamentView final : public Common::BaseView {
public:
    // Wires the next button; the template calls it once.
    void SetParts(Engine::Button* nextButton);
    // Lets the next button answer once this many seconds (real time) have passed.
    void AllowContinueAfter(double seconds);

    Engine::Event<> Next;

protected:
    void Update() override;

private:
    bool _canContinue = false;
    double _allowAt = -1.0;
    Engine::CompositeSubscription _clicks;
};

}  // namespace Tessera::UI
