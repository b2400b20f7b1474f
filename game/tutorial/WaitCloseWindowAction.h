#pragma once

#include "common/routines/Command.h"
#include "engine/core/Subscription.h"

#include <string>

namespace Engine {
class IMessageReceiver;
class Scene;
}  // namespace Engine

namespace Tessera::Tutorial {

// Waits for a window to close, named by its qualified class name
// ("Tessera::UI::UIGameOverController"). While the game-over screen shows it
// is done at once, whatever the name. The bus and the scene must outlive the action.
class WaitCloseWindowAction final : public Common::Command {
public:
    WaitCloseWindowAction(std::string args, Engine::IMessageReceiver& dispatcher, const Engine::Scene& scene);

    void Do(const Common::CommandArgs& args) override;
    void Dispose() override { _observer.Dispose(); }

private:
    std::string _args;
    Engine::IMessageReceiver& _dispatcher;
    const Engine::Scene& _scene;
    Engine::Subscription _observer;
};

}  // namespace Tessera::Tutorial
