/*
 * Shows the loader window while the game loads and moves on to the main menu at the
 * loading-complete message, asking for the loader to close on the way out.
 */
#include "game/flow/LoadingFSMObject.h"

#include "engine/core/MessageBus.h"
#include "game/flow/MainMenuFSMObject.h"
#include "game/flow/WindowCommands.h"
#include "game/messages/Messages.h"
#include "game/ui/WindowTypes.h"

namespace FSM {

LoadingFSMObject::LoadingFSMObject(IFSM& fsm, Engine::MessageBus& messageBroker, std::shared_ptr<IBaseModel> model)
    : BaseFiniteStateMachineObject(fsm), _messageBroker(messageBroker), _model(std::move(model)) {
    // Subscribed before the loader is requested, so a completion published while the window opens
    // is still heard.
    _loadingComplete = _messageBroker.Receive<Tessera::Messages::SystemLoadingCompleteMessage>(
        [this](const Tessera::Messages::SystemLoadingCompleteMessage&) { OnLoadingComplete(); });
    _commands.AddCommand(std::make_shared<ShowWindowCommand>(
        _messageBroker, std::make_shared<Common::BaseWindowModel>(Tessera::UI::WindowTypes::Loader(), 0, false)));
    _commands.StartExecute();
}

LoadingFSMObject::~LoadingFSMObject() {
    Dispose();
}

void LoadingFSMObject::OnLoadingComplete() {
    // Must stay the last step: changing the state cleans up and disposes this one.
    Fsm.SetState<MainMenuFSMObject>(_model);
}

void LoadingFSMObject::OnCleanUp() {
    _messageBroker.Publish<Tessera::Messages::UICloseWindowMessage>(Tessera::UI::WindowTypes::Loader(), Common::WindowResult::Yes);
}

void LoadingFSMObject::Dispose() {
    _loadingComplete.Dispose();
    _commands.ForceFinish();
}

}  // namespace FSM
