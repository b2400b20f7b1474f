/*
 * Ends the guided drag when the game view reports a completed move whose destination is the target
 * cell, whichever cell it started from.
 */
#include "game/tutorial/TutorialDraggAndDropAction.h"

#include "game/view/IGameView.h"

namespace Tessera::Tutorial {

void TutorialDraggAndDropAction::WatchCompletion(View::IGameView& gameView, Engine::CompositeSubscription& subscriptions) {
    subscriptions += gameView.MoveCompleted().Subscribe([this](int /*indexFrom*/, int indexTo) {
        if (indexTo == _model.MergeIndex) {
            Finish();
        }
    });
}

}  // namespace Tessera::Tutorial
