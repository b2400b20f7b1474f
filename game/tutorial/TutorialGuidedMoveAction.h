#pragma once

#include "common/routines/Command.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/scene/Handle.h"
#include "game/model/CellData.h"
#include "game/tutorial/TutorialDraggAndDropModel.h"

#include <memory>
#include <string_view>

namespace Engine {
class IMessagePublisher;
class Scene;
}  // namespace Engine
namespace Tessera::View {
class IGameView;
}

namespace Tessera::Tutorial {

class ITutorialService;
class UITutorial;

// What the guided drag and the guided merge share: the player may pick up no
// cell the script locks (the lock outlives the action, until the next guided
// move replaces it), the hand shows the way along the path and hides while a
// block is held, and a block let go anywhere but the target is put back
// where it was taken. The derived action says when the move is done. The
// moves are the play session's actions like any other: the action hears
// them as the session takes them.
//
// Without a hand path, or without a game view to watch, the action logs why
// and is done at once, so the tutorial never waits for a move that cannot
// come. Everything given must outlive the action.
class TutorialGuidedMoveAction : public Common::Command {
public:
    void Do(const Common::CommandArgs& args) override;
    void Dispose() override { _subscriptions.Dispose(); }

protected:
    TutorialGuidedMoveAction(ITutorialService& tutorialManager, View::IGameView* gameView, Engine::IMessagePublisher& messageBroker,
                             const Engine::Scene& scene, std::string_view arguments);

    // Subscribes what ends the move; Finish reports it.
    virtual void WatchCompletion(View::IGameView& gameView, Engine::CompositeSubscription& subscriptions) = 0;
    // Whether capturing an empty cell forgets the block captured before.
    virtual bool IsEmptyCaptureKept() const = 0;
    void Finish();

    View::IGameView* _gameView;
    TutorialDraggAndDropModel _model;

private:
    void OnCaptured(int index);
    void OnDropped();

    ITutorialService& _tutorialManager;
    Engine::IMessagePublisher& _messageBroker;
    const Engine::Scene& _scene;
    Engine::Handle<UITutorial> _uiTutor;
    int _capturedIndex = -1;
    std::shared_ptr<Model::Field::CellData> _capturedCell;
    Engine::CompositeSubscription _subscriptions;
};

}  // namespace Tessera::Tutorial
