/*
 * Shows a recorded game as a film and lets the player pause, seek, step, have it reviewed or play
 * on from any moment. A fixed tick drives it all: it advances the film or the practice game, runs
 * the review in slices and raises _changed for the window, which reads the state back through
 * Shown. Moves of the film go through Steer, which takes the board down first and builds a new one
 * afterwards, because a move may replace the game the view is bound to. Playing on is one-way:
 * once _isPractice is set, the film controls do nothing until the state is left.
 */
#include "game/flow/TheatreFSMObject.h"

#include "common/loop/GameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/flow/MainMenuFSMObject.h"
#include "game/gameplay/PlayRules.h"
#include "game/gameplay/PlaySession.h"
#include "game/messages/Messages.h"
#include "game/model/GameField.h"
#include "game/model/IField.h"
#include "game/replay/GameReview.h"
#include "game/replay/ReplayTheatre.h"
#include "game/replay/TheatreEndedMessage.h"
#include "game/ui/UITheatreModel.h"
#include "game/ui/WindowTypes.h"
#include "game/view/GameView.h"
#include "game/view/IFieldAreaView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace FSM {

namespace Msg = Tessera::Messages;
using Tessera::Replay::ReplayTheatre;

// The clock is made before the recording is checked, since a theatre that fails to open still
// needs a tick to get back to the menu. Each early return leaves _theatre null, which the other
// methods take as nothing to show.
TheatreFSMObject::TheatreFSMObject(IFSM& fsm, Engine::MessageBus& messageBroker, Common::IResourcesManager& resourcesManager,
                                   const PlaySessionServices& services, std::shared_ptr<IBaseModel> model)
    : BaseFiniteStateMachineObject(fsm),
      _messageBroker(messageBroker),
      _resourcesManager(resourcesManager),
      _services(services),
      _model(std::dynamic_pointer_cast<TheatreModel>(model)) {
    // The film runs on the scene's fixed steps, as play does.
    Engine::GameObject& clock = _services.World.CreateGameObject("Theatre");
    auto& loop = clock.AddComponent<Common::GameLoop>();
    loop.Initialize();
    loop.Run();
    _subscriptions += loop.TickFixed().Subscribe([this](Common::IGameLoop&) { OnTick(); });
    _clock = clock.GetHandle();
    if (!_model) {
        Engine::Log::Error("The replay theatre was opened without a recording");
        return;
    }
    // Loading the rules and setting up the recording may both throw. The rules are kept in a
    // member because the practice theatre and the review are built on them later.
    try {
        _rules = std::make_unique<Tessera::GamePlay::PlayRules>(Tessera::GamePlay::PlayRules::Load(_services.Assets));
        _theatre = std::make_unique<ReplayTheatre>(*_rules, _model->Recording());
    } catch (const std::exception& refusal) {
        Engine::Log::Error(std::string("The replay cannot be shown: ") + refusal.what());
        _theatre.reset();
        return;
    }
    Engine::Log::Info("The replay theatre shows a game of " + std::to_string(_model->Recording().Actions.size()) + " actions");
    // The board lets go of a game before a move back replaces it.
    _subscriptions += _theatre->Replacing().Subscribe([this] { DropBoard(); });
    // Going to the background holds the session and pauses the film. Coming back releases only the
    // hold, so the film stays paused until the player starts it again. The session is looked up
    // for each message, as a move may have replaced the game since the last one.
    _subscriptions += _messageBroker.Receive<Msg::ApplicationPauseMessage>([this](const Msg::ApplicationPauseMessage& message) {
        if (!_theatre) {
            return;
        }
        auto& pauses = _theatre->Game().Session().Pauses();
        if (message.IsPause()) {
            pauses.Hold(Tessera::GamePlay::PauseReason::Background);
            _theatre->SetIsPaused(true);
        } else {
            pauses.Release(Tessera::GamePlay::PauseReason::Background);
        }
        _changed.Raise();
    });
    ShowBoard();
    // The film may run from here, but OnTick doesn't advance it until the board is shown, so none
    // of it is lost while the view gets ready.
    _theatre->SetIsPaused(false);

    ::UI::Model::UITheatreModel::Screen screen;
    // These callbacks capture this, and the window also gets a pointer to _changed, so it has to
    // be closed while the state is alive; OnCleanUp sees to that.
    screen.Shown = [this] { return Shown(); };
    screen.ScoreCurve = [this] { return _theatre ? _theatre->ScoreCurve() : std::vector<int>{}; };
    screen.PlayPause = [this] { PlayPause(); };
    screen.StepBack = [this] { StepBack(); };
    screen.StepForward = [this] { StepForward(); };
    screen.PlayOn = [this] { PlayOn(); };
    screen.Review = [this] { Review(); };
    screen.ChooseDrop = [this](int index) { ChooseDrop(index); };
    screen.Speed = [this](int index) { SetSpeedIndex(index); };
    screen.Seek = [this](float fraction) { Seek(fraction); };
    screen.Leave = [this] { Leave(); };
    screen.Changed = &_changed;
    _messageBroker.Publish<Msg::UIOpenWindowMessage>(std::make_shared<::UI::Model::UITheatreModel>(std::move(screen)));
}

TheatreFSMObject::~TheatreFSMObject() {
    Dispose();
}

// Collects a fresh snapshot on each call; without a theatre it returns the default values.
Tessera::UI::UITheatreView::Shown TheatreFSMObject::Shown() const {
    Tessera::UI::UITheatreView::Shown shown;
    if (!_theatre) {
        return shown;
    }
    shown.Score = _theatre->Game().Score();
    shown.Seconds = _theatre->Seconds();
    shown.DurationSeconds = _theatre->DurationSeconds();
    shown.IsPlaying = !_theatre->IsPaused();
    const auto& speeds = ReplayTheatre::Speeds;
    // The position in Speeds is the index the window uses, so the third speed gives 2. A speed
    // that isn't in the table would give Speeds.size(), one past the last valid index.
    shown.SpeedIndex = static_cast<int>(std::find(speeds.begin(), speeds.end(), _theatre->Speed()) - speeds.begin());
    shown.IsPractice = _isPractice;
    shown.Reviewed = ShownReview();
    return shown;
}

Tessera::UI::UITheatreView::Review TheatreFSMObject::ShownReview() const {
    Tessera::UI::UITheatreView::Review shown;
    if (!_review) {
        return shown;
    }
    shown.IsStarted = true;
    shown.IsDone = _review->IsDone();
    // Rounded down, so that 100 doesn't appear early: a progress of 0.999 shows as 99.
    shown.Percent = static_cast<int>(std::floor(_review->Progress() * 100.0));
    const auto& costliest = _review->Costliest();
    if (shown.IsDone) {
        for (const auto& drop : costliest) {
            // Turns a step number into film time: with a StepSeconds of 0.02, step 150 lies at 3
            // seconds.
            shown.DropSeconds.push_back(static_cast<double>(drop.Step) * _theatre->Recording().StepSeconds);
        }
    }
    // Also catches the -1 that stands for no chosen drop.
    if (_chosenDrop < 0 || static_cast<std::size_t>(_chosenDrop) >= costliest.size()) {
        return shown;
    }
    shown.Chosen = _chosenDrop;
    const auto& drop = costliest[static_cast<std::size_t>(_chosenDrop)];
    const auto& field = _theatre->Game().Session().GameField().Field();
    const int width = field.Config().CountColumns();
    // Choosing a drop has moved the film to just before its capture, so the piece is still on its
    // starting cell here. An empty cell shows as a question mark.
    const auto& piece = field.GetField().at(static_cast<std::size_t>(drop.Played.RootIndex));
    // The last cell of the path is where the block was let go; without steps it is the starting
    // cell. Cells are numbered row by row, so at a width of 5 index 12 is row 2, column 2 from
    // zero, and the text shows column 3.
    const int letGo = drop.Played.Steps > 0 ? drop.Played.Path[drop.Played.Steps - 1] : drop.Played.RootIndex;
    shown.Played = {piece ? std::to_string(piece->Value()) : "?", std::to_string(drop.Played.RootIndex % width + 1),
                    std::to_string(letGo % width + 1)};
    // Positions need a view that has finished initialising. Until then the hand path stays empty,
    // and a later call fills it.
    Tessera::View::IFieldAreaView* area = _isBoardShown && _gameView ? _gameView->FieldAreaView() : nullptr;
    if (area) {
        // The hint's path: the piece to touch, then every cell the finger goes through.
        shown.HandPath.push_back(area->GetPos(drop.Better.RootIndex / width, drop.Better.RootIndex % width));
        for (std::size_t i = 0; i < drop.Better.Steps; ++i) {
            shown.HandPath.push_back(area->GetPos(drop.Better.Path[i] / width, drop.Better.Path[i] % width));
        }
    }
    return shown;
}

// Only sets the review up; OnTick does the analysis. A review that exists is kept, so asking again
// changes nothing, while a refused one leaves _review null and may be tried again.
void TheatreFSMObject::Review() {
    if (!_theatre || _isPractice || _review) {
        return;
    }
    try {
        _review = std::make_unique<Tessera::Replay::GameReview>(*_rules, _theatre->Recording());
    } catch (const std::exception& refusal) {
        Engine::Log::Error(std::string("The replay cannot be reviewed: ") + refusal.what());
        return;
    }
    _changed.Raise();
}

// Works only on a finished review, because the index refers to the final list of costliest drops.
void TheatreFSMObject::ChooseDrop(int index) {
    if (!_review || !_review->IsDone() || index < 0 || static_cast<std::size_t>(index) >= _review->Costliest().size()) {
        return;
    }
    const std::size_t capture = _review->Costliest()[static_cast<std::size_t>(index)].CaptureAction;
    Steer([this, capture] {
        _theatre->SetIsPaused(true);
        _theatre->SeekBefore(capture);
    });
    // After the move: any other move of the film lets go of the chosen drop.
    _chosenDrop = index;
    _changed.Raise();
}

// One fixed step. The order matters: without a theatre the state is left at once, and without a
// board neither the game nor the review moves on.
void TheatreFSMObject::OnTick() {
    if (!_theatre) {
        // Nothing to show: back to the menu, from a step of the scene's rather than from the constructor.
        Leave();
        return;
    }
    if (!_isBoardShown) {
        return;
    }
    if (const Engine::EventSystem* events = Engine::EventSystem::Of(_services.World);
        events && events->GetInput().GetKeyDown(Engine::KeyCode::R)) {
        Review();
    }
    // A limited amount per tick, so that a long review doesn't hold up the frame and its progress
    // can be shown.
    if (_review && !_review->IsDone()) {
        _review->Analyse(ReviewedPerStep);
    }
    // Practice steps the session directly and bypasses the theatre's own clock, so the film's
    // pause and speed have no effect on it.
    if (_isPractice) {
        _theatre->Game().Session().Step(Engine::Time::FixedDeltaTime);
    } else {
        // The end is reported only when playing reaches it: after a seek to the end wasAtEnd is
        // already true. _hasEnded keeps it to a single message, even if the film is wound back and
        // played through again.
        const bool wasAtEnd = _theatre->IsAtEnd();
        _theatre->Advance(Engine::Time::FixedDeltaTime);
        if (!wasAtEnd && _theatre->IsAtEnd() && !_hasEnded) {
            _hasEnded = true;
            _messageBroker.Publish<Tessera::Replay::TheatreEndedMessage>();
        }
    }
    _changed.Raise();
}

// The common path for moves of the film. The view holds on to the session, so it has to go before
// the move and be rebuilt on whatever game the theatre has afterwards. Practice refuses such
// moves, as they would throw away the player's own game.
void TheatreFSMObject::Steer(const std::function<void()>& move) {
    if (!_theatre || _isPractice) {
        return;
    }
    DropBoard();
    _chosenDrop = -1;
    move();
    ShowBoard();
    _changed.Raise();
}

void TheatreFSMObject::PlayPause() {
    if (_theatre && !_isPractice) {
        // Playing on from the end starts the film again: a move back, with the board made anew.
        Steer([this] { _theatre->SetIsPaused(!_theatre->IsPaused()); });
    }
}

// Doesn't go through Steer, since a new speed leaves the game and its position alone: the board
// and a chosen drop stay.
void TheatreFSMObject::SetSpeedIndex(int index) {
    if (_theatre && index >= 0 && index < static_cast<int>(ReplayTheatre::Speeds.size())) {
        _theatre->SetSpeed(ReplayTheatre::Speeds[static_cast<std::size_t>(index)]);
        _changed.Raise();
    }
}

void TheatreFSMObject::Seek(float fraction) {
    Steer([this, fraction] {
        // The fraction is clamped and then rounded to the nearest step: in a recording of 1200
        // steps 0.25 seeks to step 300, and 1.7 to step 1200.
        _theatre->Seek(
            std::llround(static_cast<double>(std::clamp(fraction, 0.0F, 1.0F)) * static_cast<double>(_theatre->Recording().Steps)));
    });
}

void TheatreFSMObject::StepBack() {
    Steer([this] {
        // Paused before the step, so that the film stays on the move the player stepped to and
        // doesn't run on from it.
        _theatre->SetIsPaused(true);
        _theatre->StepBack();
    });
}

void TheatreFSMObject::StepForward() {
    Steer([this] {
        _theatre->SetIsPaused(true);
        _theatre->StepForward();
    });
}

void TheatreFSMObject::PlayOn() {
    if (!_theatre || _isPractice) {
        return;
    }
    DropBoard();
    _chosenDrop = -1;
    // The practice game is the recording up to this moment set up again, so
    // it stands exactly where the film stood, its lines still to come from the seed.
    auto start = _theatre->PlayOnFromHere();
    // The start was taken from the old theatre above and is moved in here; the assignment then
    // destroys that theatre along with its game, which is why the board was dropped first.
    _theatre = std::make_unique<ReplayTheatre>(*_rules, std::move(start));
    // The new recording ends at the chosen moment, so seeking to its last step brings the game
    // there.
    _theatre->Seek(_theatre->Recording().Steps);
    _isPractice = true;
    auto& session = _theatre->Game().Session();
    // A block the recorded player held is the new player's to take again.
    if (session.Drag().IsHolding()) {
        session.Apply(Tessera::GamePlay::PlayAction::CancelDrag());
    }
    // Subscribed after the seek, so requests raised while the recorded moves are set up again
    // aren't answered here, only those of the practice itself.
    _subscriptions += session.Requested().Subscribe([this](const Tessera::GamePlay::PlayRequest& request) { OnPracticeRequest(request); });
    ShowBoard();
    _changed.Raise();
}

// Answers the session on the spot, in place of the windows that would ask the player in a normal
// game. An offer is declined, and a wish for a booster gets no answer.
void TheatreFSMObject::OnPracticeRequest(const Tessera::GamePlay::PlayRequest& request) {
    using Kind = Tessera::GamePlay::PlayRequest::Kind;
    auto& session = _theatre->Game().Session();
    // A practice has no videos and no windows: a loss ends it where it stands, the next level comes at once.
    switch (request.Type) {
    case Kind::Lost:
        session.Apply(Tessera::GamePlay::PlayAction::GiveUp());
        break;
    case Kind::LevelComplete:
        session.Apply(Tessera::GamePlay::PlayAction::NextLevel());
        break;
    case Kind::OfferWanted:
        session.Apply(Tessera::GamePlay::PlayAction::AnswerOffer(false));
        break;
    case Kind::BoosterWanted:
        break;
    }
}

// Does nothing while a view exists, so a changed game needs DropBoard first.
void TheatreFSMObject::ShowBoard() {
    if (!_theatre || _gameView) {
        return;
    }
    // In practice the finger plays the practice game; while the recording plays, the finger does nothing.
    auto act = [this](const Tessera::GamePlay::PlayAction& action) {
        // Checked for each action and not when the view is made. False tells the view that the
        // action wasn't applied.
        return _isPractice && _theatre && _theatre->Game().Session().Apply(action);
    };
    _gameView = std::make_unique<Tessera::View::GameView>(_theatre->Game().Session(), std::move(act), _resourcesManager, *_rules->Config,
                                                          _services.World);
    Tessera::View::GameView& view = *_gameView;
    // The view becomes ready later, through this event, and only then does _isBoardShown let the
    // ticks through.
    _boardEvents += view.Initialized().Subscribe([this] {
        _gameView->ShowBoard();
        _isBoardShown = true;
        _changed.Raise();
    });
}

// The subscription goes first, so that an Initialized event can't reach the handler once _gameView
// is gone. May be called with no board up.
void TheatreFSMObject::DropBoard() {
    _boardEvents.Dispose();
    _isBoardShown = false;
    if (_gameView) {
        _gameView->Dispose();
        _gameView.reset();
    }
}

// The change of state disposes this object, so callers must not touch it afterwards; OnTick
// returns straight away. Without a model the menu gets null and opens with no services to start a
// game.
void TheatreFSMObject::Leave() {
    if (_isDisposed) {
        return;
    }
    Fsm.SetState<MainMenuFSMObject>(_model ? std::make_shared<MainMenuModel>(_model->Menu()) : nullptr);
}

void TheatreFSMObject::OnCleanUp() {
    _messageBroker.Publish<Msg::UICloseWindowMessage>(Tessera::UI::WindowTypes::Theatre(), Common::WindowResult::Back);
}

// Runs once, whether the state machine or the destructor comes first. Ticks and messages are cut
// off before the board goes, so none of them can find it half taken down.
void TheatreFSMObject::Dispose() {
    if (_isDisposed) {
        return;
    }
    _isDisposed = true;
    _subscriptions.Dispose();
    DropBoard();
    // The handle gives null if the scene has already destroyed the clock, and then there is
    // nothing left to remove.
    if (Engine::GameObject* clock = _clock.Get()) {
        _services.World.Destroy(*clock);
    }
}

}  // namespace FSM
