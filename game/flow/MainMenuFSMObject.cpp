/*
 * Turns play messages into a change of game state. A play click either starts a game at once or,
 * when a saved one exists, opens the continue window; a StartGameMessage carries the decision
 * between new and saved and starts without asking. Both paths meet in StartGame, which clears a
 * save that is to be replaced and picks the play state by mode. The services come from the model
 * given at construction, and both handlers check for it before they use it.
 */
#include "game/flow/MainMenuFSMObject.h"

#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "game/flow/GameDailyFsmObject.h"
#include "game/flow/GameEndlessFsmObject.h"
#include "game/flow/GameStageFsmObject.h"
#include "game/flow/WindowCommands.h"
#include "game/gameplay/GameMode.h"
#include "game/messages/Messages.h"
#include "game/profile/ISaveProgress.h"
#include "game/tutorial/ITutorialService.h"
#include "game/ui/WindowModels.h"

namespace FSM {

// The cast gives null for a missing model as well as for one of another type. The window opens all
// the same, and the play messages then end in a warning.
MainMenuFSMObject::MainMenuFSMObject(IFSM& fsm, Engine::MessageBus& messageBroker, std::shared_ptr<IBaseModel> model)
    : BaseFiniteStateMachineObject(fsm), _messageBroker(messageBroker), _model(std::dynamic_pointer_cast<MainMenuModel>(model)) {
    using namespace Tessera::Messages;
    _compositeDisposable +=
        _messageBroker.Receive<ButtonPlayClickMessage>([this](const ButtonPlayClickMessage& message) { OnStartGame(message); });
    _compositeDisposable += _messageBroker.Receive<SystemSettingsClickMessage>([](const SystemSettingsClickMessage&) {});
    _compositeDisposable += _messageBroker.Receive<StartGameMessage>([this](const StartGameMessage& message) { OnStart(message); });
    // The window comes after the subscriptions, so a message published while it opens already
    // finds its receiver.
    _commands.AddCommand(std::make_shared<ShowWindowCommand>(
        _messageBroker, std::make_shared<Common::BaseWindowModel>(Tessera::UI::WindowTypes::MainMenu(), 0, false)));
    _commands.StartExecute();
}

// Leaving the state disposes it before it is destroyed, so Dispose can run twice and each of its
// calls has to bear repetition.
MainMenuFSMObject::~MainMenuFSMObject() {
    Dispose();
}

bool MainMenuFSMObject::HasServices() const {
    if (!_model) {
        Engine::Log::Warning("The main menu has no services to start a game with");
        return false;
    }
    return true;
}

void MainMenuFSMObject::OnStartGame(const Tessera::Messages::ButtonPlayClickMessage& message) {
    if (!HasServices()) {
        return;
    }
    if (_model->TutorialManager().IsActiveTutorial()) {
        // The tutorial teaches on its own board and keeps no game: a saved
        // one waits, neither offered nor cleared, until after it. The day's
        // challenge is no board to learn on: the tutorial plays its rules' mode.
        StartGame(std::make_shared<StartGameModel>(_model->AdsManager(), _model->TutorialManager(), _model->SaveProgress(),
                                                   message.Mode().Rules(), false));
        return;
    }
    // With a save and no ForceStart the player is asked and nothing changes yet. With ForceStart
    // the same save falls through to the start below, whose true marks a new game, and StartGame
    // clears it.
    if (_model->SaveProgress().IsExistProgress(message.Mode()) && !message.ForceStart()) {
        _messageBroker.Publish<Tessera::Messages::UIOpenWindowMessage>(std::make_shared<::UI::Model::ContinueGameUIModel>(message.Mode()));
        return;
    }
    StartGame(
        std::make_shared<StartGameModel>(_model->AdsManager(), _model->TutorialManager(), _model->SaveProgress(), message.Mode(), true));
}

// The tutorial isn't checked here and nothing is asked: IsNewGame alone decides whether a save is
// dropped or kept for the play state.
void MainMenuFSMObject::OnStart(const Tessera::Messages::StartGameMessage& message) {
    if (!HasServices()) {
        return;
    }
    StartGame(std::make_shared<StartGameModel>(_model->AdsManager(), _model->TutorialManager(), _model->SaveProgress(), message.Mode(),
                                               message.IsNewGame()));
}

// SetState disposes this menu on the way to the new state, so nothing that uses the members may
// follow it.
void MainMenuFSMObject::StartGame(std::shared_ptr<StartGameModel> model) {
    const auto& mode = model->Mode();
    // Cleared before the play state is built, so that state can't find the old save. A tutorial
    // start passes false and skips this.
    if (model->IsNewGame() && model->SaveProgress().IsExistProgress(mode)) {
        model->SaveProgress().Clear(mode);
    }
    // The daily mode is recognised by the address of its one object and the others by name, so a
    // copy of it would miss this branch.
    if (&mode == &Tessera::GamePlay::GameMode::Daily()) {
        Fsm.SetState<GameDailyFsmObject>(std::move(model));
    } else if (mode.Name() == Tessera::GamePlay::GameMode::Endless().Name()) {
        Fsm.SetState<GameEndlessFsmObject>(std::move(model));
    } else if (mode.Name() == Tessera::GamePlay::GameMode::Stage().Name()) {
        Fsm.SetState<GameStageFsmObject>(std::move(model));
    } else {
        Engine::Log::Warning("No play state for the mode " + mode.Name());
    }
}

// Runs before disposal, while the bus and this state are still usable.
void MainMenuFSMObject::OnCleanUp() {
    _messageBroker.Publish<Tessera::Messages::UICloseWindowMessage>(Tessera::UI::WindowTypes::MainMenu(), Common::WindowResult::Yes);
}

void MainMenuFSMObject::Dispose() {
    _compositeDisposable.Dispose();
    _commands.ForceFinish();
}

}  // namespace FSM
