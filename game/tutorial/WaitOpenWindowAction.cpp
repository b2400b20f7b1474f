/*
 * Looks in the scene first: a game view already there reports done, and the call returns before it
 * subscribes to anything. Otherwise each window-opened message is compared by short name with the
 * awaited one, and a match reports done. Dispose ends the listening.
 */
#include "game/tutorial/WaitOpenWindowAction.h"

#include "common/messages/WindowMessages.h"
#include "common/windows/IWindow.h"
#include "engine/core/IMessageReceiver.h"
#include "engine/scene/Scene.h"
#include "game/ui/UIGameView.h"

#include <utility>

namespace Tessera::Tutorial {

WaitOpenWindowAction::WaitOpenWindowAction(std::string args, Engine::IMessageReceiver& messageBroker, const Engine::Scene& scene)
    : _args(std::move(args)), _messageBroker(messageBroker), _scene(scene) {}

void WaitOpenWindowAction::Do(const Common::CommandArgs& /*args*/) {
    if (_scene.FindObjectOfType<UI::UIGameView>()) {
        OnDone();
        return;
    }
    _observer = _messageBroker.Receive<::Messages::UIOpenedWindowMessage>([this](const ::Messages::UIOpenedWindowMessage& message) {
        if (message.Window().TypeWindow().ShortName() == _args) {
            OnDone();
        }
    });
}

}  // namespace Tessera::Tutorial
