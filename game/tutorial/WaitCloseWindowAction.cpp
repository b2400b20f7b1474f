/*
 * Subscribes to window-closed messages and reports done when the closed window's qualified name
 * equals the awaited one. The scene is then searched for a game-over view, and finding one reports
 * done within the same call. Dispose drops the subscription.
 */
#include "game/tutorial/WaitCloseWindowAction.h"

#include "common/messages/WindowMessages.h"
#include "common/windows/IWindow.h"
#include "engine/core/IMessageReceiver.h"
#include "engine/scene/Scene.h"
#include "game/ui/UIGameOverView.h"

#include <utility>

namespace Tessera::Tutorial {

WaitCloseWindowAction::WaitCloseWindowAction(std::string args, Engine::IMessageReceiver& dispatcher, const Engine::Scene& scene)
    : _args(std::move(args)), _dispatcher(dispatcher), _scene(scene) {}

void WaitCloseWindowAction::Do(const Common::CommandArgs& /*args*/) {
    _observer = _dispatcher.Receive<::Messages::UIClosedWindowMessage>([this](const ::Messages::UIClosedWindowMessage& message) {
        if (message.Window().TypeWindow().QualifiedName() == _args) {
            OnDone();
        }
    });
    if (_scene.FindObjectOfType<UI::UIGameOverView>()) {
        OnDone();
    }
}

}  // namespace Tessera::Tutorial
