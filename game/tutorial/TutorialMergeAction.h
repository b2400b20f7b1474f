#pragma once

#include "game/tutorial/TutorialGuidedMoveAction.h"

namespace Tessera::Tutorial {

// A guided move that is done when the board merges two pieces into the
// target cell, whichever block the player brought there and whatever the
// merged value.
class TutorialMergeAction final : public TutorialGuidedMoveAction {
public:
    TutorialMergeAction(ITutorialService& tutorialManager, View::IGameView* gameView, Engine::IMessagePublisher& messageBroker,
                        const Engine::Scene& scene, std::string_view arguments)
        : TutorialGuidedMoveAction(tutorialManager, gameView, messageBroker, scene, arguments) {}

protected:
    void WatchCompletion(View::IGameView& gameView, Engine::CompositeSubscription& subscriptions) override;
    bool IsEmptyCaptureKept() const override { return true; }
};

}  // namespace Tessera::Tutorial
