#pragma once

#include "common/messages/IMessage.h"
#include "common/routines/IRoutineRunner.h"
#include "engine/core/CompositeSubscription.h"

#include <memory>

namespace Common {
class UIManager;
}
namespace Engine {
class MessageBus;
}
namespace Tessera::GamePlay {
class IGameMode;
}

namespace FSM {

// A play session started from the command line: it presses the mode's play
// button on the main menu, answers the continue question (a new game or the
// saved one), and, for as long as the level-up and offer windows have not
// been built, gives their plain answers a moment after they were asked for
// (continue after a level-up; skip an offer), so a game can be played on.
class CommandLineStart final {
public:
    static constexpr double AnswerDelay = 1.0;

    struct Request {
        const Tessera::GamePlay::IGameMode* Mode = nullptr;
        // Start a new game even when a saved one exists.
        bool IsNewGame = false;
    };

    // Everything given must outlive this object.
    CommandLineStart(Engine::MessageBus& messageBroker, Common::UIManager& uiManager, Common::IRoutineRunner& routineRunner,
                     Request request);
    ~CommandLineStart();
    CommandLineStart(const CommandLineStart&) = delete;
    CommandLineStart& operator=(const CommandLineStart&) = delete;

    // Call in the main menu.
    void Start();

private:
    static Common::Routine AnswerLater(std::weak_ptr<bool> alive, Engine::MessageBus& bus, std::shared_ptr<Messages::IMessage> answer);

    Engine::MessageBus& _messageBroker;
    Common::UIManager& _uiManager;
    Common::IRoutineRunner& _routineRunner;
    Request _request;
    Engine::CompositeSubscription _subscriptions;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace FSM
