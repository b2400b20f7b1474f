/*
 * Wraps window requests, the start of the frame loop and the wait for the licence in commands that
 * can be run in sequence. A command reports its end through OnDone. The window and loop commands
 * do so before Do returns, while the licence check may report later, from a message handler.
 */
#include "game/flow/WindowCommands.h"

#include "common/loop/IGameLoop.h"
#include "common/loop/IInitializable.h"
#include "common/messages/WindowMessages.h"
#include "engine/core/IMessagePublisher.h"
#include "engine/core/IMessageReceiver.h"
#include "engine/storage/IPreferences.h"
#include "game/ui/WindowTypes.h"

namespace FSM {

ShowWindowCommand::ShowWindowCommand(Engine::IMessagePublisher& broadcaster, std::shared_ptr<const Common::BaseWindowModel> model)
    : _broadcaster(broadcaster), _model(std::move(model)) {}

void ShowWindowCommand::Do(const Common::CommandArgs& /*args*/) {
    _broadcaster.Publish<Messages::UIOpenWindowMessage>(_model);
    // Done means that the request was published, not that the window has been closed by the
    // player.
    OnDone();
}

CloseWindowCommand::CloseWindowCommand(Engine::IMessagePublisher& broadcaster, Common::WindowType windowType, Common::WindowResult result)
    : _broadcaster(broadcaster), _windowType(std::move(windowType)), _result(result) {}

void CloseWindowCommand::Do(const Common::CommandArgs& /*args*/) {
    _broadcaster.Publish<Messages::UICloseWindowMessage>(_windowType, _result);
    OnDone();
}

InitGameLoopCommand::InitGameLoopCommand(Common::IInitializable& initializable, Common::IGameLoop& gameLoop)
    : _initializable(initializable), _gameLoop(gameLoop) {}

// Initialisation and the mask come before Run, so the loop starts with both in place.
void InitGameLoopCommand::Do(const Common::CommandArgs& /*args*/) {
    _initializable.Initialize();
    _gameLoop.SetMask(Common::FlagUpdate::AfterFrame);
    _gameLoop.Run();
    OnDone();
}

LicenseAgreementVerificationCommand::LicenseAgreementVerificationCommand(Engine::IMessageReceiver& receiver,
                                                                         Engine::IPreferences& preferences)
    : _receiver(receiver), _preferences(preferences) {}

bool LicenseAgreementVerificationCommand::IsAccepted() const {
    // A missing key reads as 0, which means not accepted; any other value counts as accepted.
    return _preferences.GetInt(LicenseKey, 0) != 0;
}

void LicenseAgreementVerificationCommand::Do(const Common::CommandArgs& /*args*/) {
    if (IsAccepted()) {
        OnDone();
        return;
    }
    // The subscription is kept in _closed so that Dispose can end the wait; the handler must not
    // outlive this command.
    _closed = _receiver.Receive<Messages::UIClosedWindowMessage>([this](const Messages::UIClosedWindowMessage& message) {
        if (message.Window().TypeWindow() == Tessera::UI::WindowTypes::Policy() && IsAccepted()) {
            OnDone();
        }
    });
}

}  // namespace FSM
