#pragma once

#include "common/routines/Command.h"
#include "common/windows/BaseWindowModel.h"
#include "common/windows/WindowResult.h"
#include "common/windows/WindowType.h"
#include "engine/core/Subscription.h"

#include <memory>

namespace Common {
class IGameLoop;
class IInitializable;
}  // namespace Common
namespace Engine {
class IMessagePublisher;
class IMessageReceiver;
class IPreferences;
}  // namespace Engine

namespace FSM {

// Publishes the request to open the model's window.
class ShowWindowCommand final : public Common::Command {
public:
    ShowWindowCommand(Engine::IMessagePublisher& broadcaster, std::shared_ptr<const Common::BaseWindowModel> model);
    void Do(const Common::CommandArgs& args) override;

private:
    Engine::IMessagePublisher& _broadcaster;
    std::shared_ptr<const Common::BaseWindowModel> _model;
};

// Publishes the request to close the window of that type with the result.
class CloseWindowCommand final : public Common::Command {
public:
    CloseWindowCommand(Engine::IMessagePublisher& broadcaster, Common::WindowType windowType, Common::WindowResult result);
    void Do(const Common::CommandArgs& args) override;

private:
    Engine::IMessagePublisher& _broadcaster;
    Common::WindowType _windowType;
    Common::WindowResult _result;
};

// Initialises the object, then starts the frame loop with only its after-frame event.
class InitGameLoopCommand final : public Common::Command {
public:
    InitGameLoopCommand(Common::IInitializable& initializable, Common::IGameLoop& gameLoop);
    void Do(const Common::CommandArgs& args) override;

private:
    Common::IInitializable& _initializable;
    Common::IGameLoop& _gameLoop;
};

// Done once the player has accepted the licence: at once when the preference
// "LICENSE" is already set, otherwise when the policy window closes after the
// player accepted (the window sets "LICENSE" to 1). A close without accepting
// keeps waiting for the next one.
class LicenseAgreementVerificationCommand final : public Common::Command {
public:
    static constexpr const char* LicenseKey = "LICENSE";

    // Everything given must outlive the command.
    LicenseAgreementVerificationCommand(Engine::IMessageReceiver& receiver, Engine::IPreferences& preferences);
    void Do(const Common::CommandArgs& args) override;
    void Dispose() override { _closed.Dispose(); }

private:
    bool IsAccepted() const;

    Engine::IMessageReceiver& _receiver;
    Engine::IPreferences& _preferences;
    Engine::Subscription _closed;
};

}  // namespace FSM
