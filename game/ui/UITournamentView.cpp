/*
 * Passes a click on the next button on as Next only after a real-time wait has run out.
 * AllowContinueAfter sets the moment, Update opens the gate once it is reached, and clicks before
 * that are dropped.
 */
#include "game/ui/UITournamentView.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace Tessera::UI {

void UITournamentView::SetParts(Engine::Button* nextButton) {
    _clicks.Dispose();
    if (nextButton) {
        _clicks += nextButton->OnClick().Subscribe([this] {
            if (_canContinue) {
                Next.Raise();
            }
        });
    }
}

void UITournamentView::AllowContinueAfter(double seconds) {
    _allowAt = GetTime().RealtimeSinceStartup() + seconds;
}

void UITournamentView::Update() {
    if (_allowAt >= 0.0 && GetTime().RealtimeSinceStartup() >= _allowAt) {
        _allowAt = -1.0;
        _canContinue = true;
    }
}

}  // namespace Tessera::UI
