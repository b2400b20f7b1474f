#pragma once

#include "common/routines/Command.h"
#include "engine/core/Subscription.h"

#include <string>

namespace Engine {
class IMessageReceiver;
class Scene;
}  // namespace Engine

namespace Tessera::Tutorial {

// Waits for a window to open, named by its class name without namespaces
// ("UIGameController"). When the game screen already shows, it is done at
// once, whatever the name. The bus and the scene must outlive the action.
class WaitOpenWindowAction final : public Common::Command {
public:
    WaitOpenWindowAction(std::string args, Engine::IMessageReceiver& messageBroker, const Engine::Scene& scene);

    void Do(const Common::CommandArgs& args) override;
    void Dispose() override { _observer.Dispose(); }

private:
    std::string _args;
    Engine::IMessageReceiver& _messageBroker;
    const Engine::Scene& _scene;
    Engine::Subscription _observer;
};

}  // namespace Tessera::Tutorial
