/*
 * Two small windows. The loader turns its view's Done event into SystemLoadingCompleteMessage, and
 * the lobby closes itself as soon as it is initialized.
 */
#include "game/ui/UILoaderController.h"

#include "engine/core/Log.h"
#include "game/messages/ApplicationMessages.h"
#include "game/ui/UILoaderView.h"
#include "game/ui/WindowTypes.h"

namespace Tessera::UI {

UILoaderController::UILoaderController(const Common::UIAggregator& aggregator) : Window(aggregator, WindowTypes::Loader(), false) {}

void UILoaderController::OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& /*model*/) {
    UILoaderView* view = CreateView<UILoaderView>("UILoaderView", Common::GUILayer::Loader);
    if (!view) {
        // Without its screen there is nothing to wait for.
        _Aggregator.MessagePublisher().Publish<Messages::SystemLoadingCompleteMessage>();
        return;
    }
    // The subscription is kept in _done, which OnClose disposes, so a closed window no longer
    // announces completion.
    _done = view->Done.Subscribe([this] { _Aggregator.MessagePublisher().Publish<Messages::SystemLoadingCompleteMessage>(); });
}

UILobbyController::UILobbyController(const Common::UIAggregator& aggregator) : Window(aggregator, WindowTypes::Lobby(), false) {}

void UILobbyController::OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& /*model*/) {
    Engine::Log::Error("The lobby window is not implemented");
    Close(Common::WindowResult::Undefined);
}

}  // namespace Tessera::UI
