#pragma once

#include "engine/core/CompositeSubscription.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "game/flow/BaseFiniteStateMachineObject.h"
#include "game/flow/PlaySessionServices.h"
#include "game/flow/TheatreModel.h"
#include "game/ui/UITheatreView.h"

#include <memory>
#include <optional>

namespace Common {
class IResourcesManager;
}
namespace Engine {
class GameObject;
class MessageBus;
}  // namespace Engine
namespace Tessera::GamePlay {
struct PlayRequest;
struct PlayRules;
}  // namespace Tessera::GamePlay
namespace Tessera::Replay {
class GameReview;
class ReplayTheatre;
}  // namespace Tessera::Replay
namespace Tessera::View {
class GameView;
}

namespace FSM {

// The replay theatre: a recording shown on the play screen's own board view,
// with its window's controls (play, pause, the speeds, the scrub bar over
// the score curve, one action back or forward). "Play on from here" makes
// the moment shown a game the player plays on: a practice game of the
// theatre's own, with its own profile, so nothing of it is saved, counted or
// kept as a best score, and the player's saved game stays as it was.
class TheatreFSMObject final : public BaseFiniteStateMachineObject {
public:
    // Everything given outlives the state. A model that is not a
    // TheatreModel, or a recording these rules cannot set up, leaves a state
    // that logs why and goes back to the menu at its first step.
    TheatreFSMObject(IFSM& fsm, Engine::MessageBus& messageBroker, Common::IResourcesManager& resourcesManager,
                     const PlaySessionServices& services, std::shared_ptr<IBaseModel> model);
    ~TheatreFSMObject() override;

    void Dispose() override;

    // Null when the recording could not be shown.
    Tessera::Replay::ReplayTheatre* Theatre() const { return _theatre.get(); }
    Tessera::View::GameView* GameView() const { return _gameView.get(); }
    bool IsPractice() const { return _isPractice; }
    // The board shows the moment the theatre is at.
    bool IsBoardShown() const { return _isBoardShown; }

    // What the window's controls do.
    void PlayPause();
    void SetSpeedIndex(int index);
    void Seek(float fraction);
    void StepBack();
    void StepForward();
    // The moment shown becomes a practice game the player plays on.
    void PlayOn();
    // Starts the coach's review of the recording (its button, or the R key), done a few drags a step.
    void Review();
    // The film stands just before that reviewed drop, the better drag shown.
    void ChooseDrop(int index);
    // Null until the review is asked for.
    const Tessera::Replay::GameReview* Reviewed() const { return _review.get(); }
    void Leave();

protected:
    void OnCleanUp() override;

private:
    // Drags the review looks at in one step of the scene: about 1 ms each on one core.
    static constexpr std::size_t ReviewedPerStep = 4;

    Tessera::UI::UITheatreView::Shown Shown() const;
    Tessera::UI::UITheatreView::Review ShownReview() const;
    // Rebuilds the board around a move of the film, which the view need not animate.
    void Steer(const std::function<void()>& move);
    void ShowBoard();
    void DropBoard();
    void OnTick();
    void OnPracticeRequest(const Tessera::GamePlay::PlayRequest& request);

    Engine::MessageBus& _messageBroker;
    Common::IResourcesManager& _resourcesManager;
    PlaySessionServices _services;
    std::shared_ptr<TheatreModel> _model;
    std::unique_ptr<Tessera::GamePlay::PlayRules> _rules;
    std::unique_ptr<Tessera::Replay::ReplayTheatre> _theatre;
    std::unique_ptr<Tessera::View::GameView> _gameView;
    std::unique_ptr<Tessera::Replay::GameReview> _review;
    // The reviewed drop the film stands before; -1 once it moved on.
    int _chosenDrop = -1;
    Engine::Handle<Engine::GameObject> _clock;
    Engine::Event<> _changed;
    Engine::CompositeSubscription _boardEvents;
    Engine::CompositeSubscription _subscriptions;
    bool _isBoardShown = false;
    bool _isPractice = false;
    // The film has reached its end once (and said so).
    bool _hasEnded = false;
    bool _isDisposed = false;
};

}  // namespace FSM
