#pragma once

namespace Engine {
class MessageBus;
}
namespace Tessera::GamePlay {
class IGameMode;
}

namespace FSM {

// A play session started from the command line: it presses the mode's play
// button on the main menu and answers the continue question (a new game or
// the saved one). From there on the player plays, and every window answers
// for itself.
class CommandLineStart final {
public:
    struct Request {
        const Tessera::GamePlay::IGameMode* Mode = nullptr;
        // Start a new game even when a saved one exists.
        bool IsNewGame = false;
    };

    // The bus must outlive this object.
    CommandLineStart(Engine::MessageBus& messageBroker, Request request);

    // Call in the main menu.
    void Start();

private:
    Engine::MessageBus& _messageBroker;
    Request _request;
};

}  // namespace FSM
