#pragma once

#include "common/routines/ProcessingSequenceCommands.h"
#include "engine/core/Subscription.h"
#include "game/flow/BaseFiniteStateMachineObject.h"

#include <memory>

namespace Engine {
class MessageBus;
}

namespace FSM {

// The loading screen: opens the loader window and goes to the main menu when
// the loading is complete, handing the menu the model it was given (the
// menu needs a MainMenuModel to start games).
class LoadingFSMObject final : public BaseFiniteStateMachineObject {
public:
    LoadingFSMObject(IFSM& fsm, Engine::MessageBus& messageBroker, std::shared_ptr<IBaseModel> model);
    ~LoadingFSMObject() override;

    void Dispose() override;

protected:
    void OnCleanUp() override;

private:
    void OnLoadingComplete();

    Engine::MessageBus& _messageBroker;
    std::shared_ptr<IBaseModel> _model;
    Engine::Subscription _loadingComplete;
    Common::ProcessingSequenceCommands _commands;
};

}  // namespace FSM
