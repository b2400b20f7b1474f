#pragma once

#include "common/routines/ProcessingSequenceCommands.h"
#include "engine/core/CompositeSubscription.h"
#include "game/flow/BaseFiniteStateMachineObject.h"
#include "game/flow/MainMenuModel.h"
#include "game/flow/StartGameModel.h"

#include <memory>

namespace Engine {
class MessageBus;
}
namespace Tessera::Messages {
class ButtonPlayClickMessage;
class StartGameMessage;
}  // namespace Tessera::Messages

namespace FSM {

// The main menu: opens its window and starts games on the play buttons'
// messages, asking first whether to continue a saved game.
class MainMenuFSMObject final : public BaseFiniteStateMachineObject {
public:
    // Without a MainMenuModel the menu has no services to start a game with.
    MainMenuFSMObject(IFSM& fsm, Engine::MessageBus& messageBroker, std::shared_ptr<IBaseModel> model);
    ~MainMenuFSMObject() override;

    void Dispose() override;
    const MainMenuModel* Model() const { return _model.get(); }

protected:
    void OnCleanUp() override;

private:
    void OnStartGame(const Tessera::Messages::ButtonPlayClickMessage& message);
    void OnStart(const Tessera::Messages::StartGameMessage& message);
    void StartGame(std::shared_ptr<StartGameModel> model);
    bool HasServices() const;

    Engine::MessageBus& _messageBroker;
    std::shared_ptr<MainMenuModel> _model;
    Engine::CompositeSubscription _compositeDisposable;
    Common::ProcessingSequenceCommands _commands;
};

}  // namespace FSM
