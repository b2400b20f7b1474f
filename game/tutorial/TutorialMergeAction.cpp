/*
 * Ends the guided merge on the field's Merged event rather than on the view's moves, so a move
 * that reaches the target cell without merging does not finish it.
 */
#include "game/tutorial/TutorialMergeAction.h"

#include "game/gameplay/IGamePlayManager.h"
#include "game/model/IField.h"
#include "game/model/IGameField.h"
#include "game/view/IGameView.h"

namespace Tessera::Tutorial {

void TutorialMergeAction::WatchCompletion(View::IGameView& gameView, Engine::CompositeSubscription& subscriptions) {
    subscriptions +=
        gameView.GamePlayManager().GameField().Field().Merged().Subscribe([this](int /*indexFrom*/, int indexTo, int /*value*/) {
            if (indexTo == _model.MergeIndex) {
                Finish();
            }
        });
}

}  // namespace Tessera::Tutorial
