/*
 * Starts a play session by publishing the same messages the menu would. Start listens for windows
 * being opened, publishes the play click, and answers the continue question from inside that
 * publish. The listener is local to Start, so a question opened after it returns is left to the
 * player.
 */
#include "game/flow/CommandLineStart.h"

#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Subscription.h"
#include "game/gameplay/IGameMode.h"
#include "game/messages/Messages.h"
#include "game/ui/WindowModels.h"

namespace FSM {

namespace Msg = Tessera::Messages;

CommandLineStart::CommandLineStart(Engine::MessageBus& messageBroker, Request request) : _messageBroker(messageBroker), _request(request) {}

void CommandLineStart::Start() {
    // Without a mode there is nothing to press, and the call does nothing.
    if (!_request.Mode) {
        return;
    }
    const Tessera::GamePlay::IGameMode& mode = *_request.Mode;
    // The continue question comes while the play button is handled.
    Engine::Subscription question = _messageBroker.Receive<Msg::UIOpenWindowMessage>([this,
                                                                                      &mode](const Msg::UIOpenWindowMessage& message) {
        // Other windows opened during the click fail this cast and stay untouched.
        if (dynamic_cast<const ::UI::Model::ContinueGameUIModel*>(message.Model().get())) {
            Engine::Log::Info(std::string("Command line: ") + (_request.IsNewGame ? "a new game" : "the saved game") + " of " +
                              mode.Name());
            _messageBroker.Publish<Msg::StartGameMessage>(_request.IsNewGame, mode);
            // Answered here, the question closes as if its button had been pressed.
            _messageBroker.Publish<Msg::UICloseWindowMessage>(Tessera::UI::WindowTypes::ContinueGame(), Common::WindowResult::Undefined);
        }
    });
    Engine::Log::Info("Command line: play " + mode.Name());
    // Published last, because the listener above must already be in place.
    _messageBroker.Publish<Msg::ButtonPlayClickMessage>(mode, false);
}

}  // namespace FSM
