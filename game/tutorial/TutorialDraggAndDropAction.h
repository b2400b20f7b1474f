#pragma once

#include "game/tutorial/TutorialGuidedMoveAction.h"

namespace Tessera::Tutorial {

// A guided move that is done when a move onto the target cell has ended: the
// player let the block go there, or a piece fell there.
class TutorialDraggAndDropAction final : public TutorialGuidedMoveAction {
public:
    TutorialDraggAndDropAction(ITutorialService& tutorialManager, View::IGameView* gameView, Engine::IMessagePublisher& messageBroker,
                               const Engine::Scene& scene, std::string_view arguments)
        : TutorialGuidedMoveAction(tutorialManager, gameView, messageBroker, scene, arguments) {}

protected:
    void WatchCompletion(View::IGameView& gameView, Engine::CompositeSubscription& subscriptions) override;
    bool IsEmptyCaptureKept() const override { return false; }
};

}  // namespace Tessera::Tutorial
