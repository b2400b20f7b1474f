/*
 * Connects the pause view's clicks to game messages and to the sound and music settings. The
 * toggles hold no state of their own here: Redraw reads the settings each time and passes both
 * values to the view. Each way out goes through Close, and OnClose publishes the message that ends
 * the pause.
 */
#include "game/ui/UIPausePanelController.h"

#include "engine/core/Log.h"
#include "game/messages/Messages.h"
#include "game/profile/IGameSettings.h"
#include "game/ui/WindowModels.h"
#include "game/ui/WindowTypes.h"

namespace Tessera::UI {

UIPausePanelController::UIPausePanelController(const Common::UIAggregator& aggregator, Profile::IGameSettings& settings)
    : Window(aggregator, WindowTypes::PausePanel(), true), _settings(settings) {}

void UIPausePanelController::OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& /*model*/) {
    UIPausePanelView* view = CreateView<UIPausePanelView>("UIPausePanelView", Common::GUILayer::Windows);
    if (!view) {
        // A pause without its window would never end.
        Close(Common::WindowResult::Undefined);
        return;
    }
    _view = view->GetHandle<UIPausePanelView>();
    Engine::IMessagePublisher& bus = _Aggregator.MessagePublisher();
    _viewEvents += view->Close.Subscribe([this] { Close(Common::WindowResult::Undefined); });
    _viewEvents += view->HomeClick.Subscribe([this, &bus] {
        // Published before Close, so listeners get GameOverMessage(false) first and
        // PauseMessage(false) second. Restart below uses the opposite order: PauseMessage(false),
        // then GameOverMessage(true).
        bus.Publish<Messages::GameOverMessage>(false);
        Close(Common::WindowResult::Undefined);
    });
    // Back to the game first, so the hint is for the board as play resumes.
    _viewEvents += view->HintClick.Subscribe([this, &bus] {
        Close(Common::WindowResult::Undefined);
        bus.Publish<Messages::HintMessage>();
    });
    _viewEvents += view->RestartClick.Subscribe([this, &bus] {
        Close(Common::WindowResult::Undefined);
        bus.Publish<Messages::GameOverMessage>(true);
    });
    _viewEvents += view->SoundClick.Subscribe([this] {
        _settings.SetIsSoundOn(!_settings.IsSoundOn());
        Redraw();
    });
    // This click leaves the pause window open, so its toggles can go stale while the settings
    // window is in use; the subscription to the settings' changes keeps them current.
    _viewEvents += view->SettingsClick.Subscribe(
        [&bus] { bus.Publish<Messages::UIOpenWindowMessage>(std::make_shared<::UI::Model::SettingsUIModel>()); });
    // The settings window may switch the sound and music too.
    _viewEvents += _settings.Changed().Subscribe([this] { Redraw(); });
    _viewEvents += view->MusicClick.Subscribe([this] {
        Engine::Log::Info("MUSIC");
        _settings.SetIsMusicOn(!_settings.IsMusicOn());
        Redraw();
    });
    // The first draw, so the toggles match the stored settings before any click or change.
    Redraw();
}

void UIPausePanelController::Redraw() {
    if (UIPausePanelView* view = _view.Get()) {
        view->RedrawToggles(_settings.IsSoundOn(), _settings.IsMusicOn());
    }
}

void UIPausePanelController::OnClose() {
    // The subscriptions and the view handle go before the message is published, so a settings
    // change made by a listener in answer no longer redraws this window.
    _viewEvents.Dispose();
    _view = {};
    _Aggregator.MessagePublisher().Publish<Messages::PauseMessage>(false);
}

}  // namespace Tessera::UI
