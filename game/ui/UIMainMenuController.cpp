/*
 * Drives the main menu between the view's events and the message bus. Opening it creates the view,
 * picks which buttons show, subscribes to the clicks, adds the extra buttons the platform and the
 * replay service call for, and ends with Refresh. Refresh is the one place that copies the
 * inventory, settings and best scores into the view, and it runs again on each
 * UpdateConsumablesMessage. Closing drops the subscriptions and the view's handle, after which
 * Refresh and EscapeClick do nothing.
 */
#include "game/ui/UIMainMenuController.h"

#include "engine/core/Color.h"
#include "engine/platform/PageAddress.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/gameplay/GameMode.h"
#include "game/messages/Messages.h"
#include "game/profile/IGameSettings.h"
#include "game/profile/IUserProfile.h"
#include "game/replay/IReplayService.h"
#include "game/tutorial/ITutorialService.h"
#include "game/ui/KeyButton.h"
#include "game/ui/UIMainMenuView.h"
#include "game/ui/WindowModels.h"
#include "game/ui/WindowTypes.h"

namespace Tessera::UI {

namespace Msg = Tessera::Messages;

UIMainMenuController::UIMainMenuController(const Common::UIAggregator& aggregator, Replay::IReplayService& replayManager,
                                           Profile::IGameSettings& settings, Tutorial::ITutorialService& tutorialManager,
                                           Profile::IUserProfile& userProfile, bool isQuitOffered)
    : Window(aggregator, WindowTypes::MainMenu(), true),
      _tutorialManager(tutorialManager),
      _userProfile(userProfile),
      _settings(settings),
      _replayManager(replayManager),
      _isQuitOffered(isQuitOffered) {}

void UIMainMenuController::OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& /*model*/) {
    // The subscription is taken before the view exists. A message that comes in between, or after
    // view creation has failed, ends at the empty handle in Refresh.
    _observer =
        _Aggregator.MessageReceiver().Receive<Msg::UpdateConsumablesMessage>([this](const Msg::UpdateConsumablesMessage&) { Refresh(); });
    UIMainMenuView* view = CreateView<UIMainMenuView>("UIMainMenuView", Common::GUILayer::Windows);
    if (!view) {
        return;
    }
    _view = view->GetHandle<UIMainMenuView>();

    // The tutorial's state is read once per opening, and Refresh does not look at it again. While
    // a tutorial is active its button stands alone: the three play modes, the calendar and the
    // panel of switches are hidden together.
    const bool isTutorial = _tutorialManager.IsActiveTutorial();
    view->ShowEndlessButton(!isTutorial);
    view->ShowDailyButton(!isTutorial);
    view->ShowStageButton(!isTutorial);
    view->ShowTutorialButton(isTutorial);
    view->ShowButtonsPanel(!isTutorial);

    _viewEvents += view->PlayClick.Subscribe([this](const GamePlay::IGameMode& mode) { OnPlayClick(mode); });
    // The sound and music handlers only flip the stored setting. The switch on screen is not
    // touched here: it takes its new state from the next Refresh.
    _viewEvents += view->SoundClick.Subscribe([this] { _settings.SetIsSoundOn(!_settings.IsSoundOn()); });
    _viewEvents += view->MusicClick.Subscribe([this] { _settings.SetIsMusicOn(!_settings.IsMusicOn()); });
    _viewEvents += view->NoAdsClick.Subscribe([this] { _Aggregator.MessagePublisher().Publish<Msg::PurchaseMessage>(""); });
    _viewEvents += view->InfoClick.Subscribe([this] { OnInfoClick(); });
    _viewEvents += view->LanguageClick.Subscribe(
        [this] { _Aggregator.MessagePublisher().Publish<Msg::UIOpenWindowMessage>(std::make_shared<::UI::Model::LanguageUIModel>()); });
    _viewEvents += view->SettingsClick.Subscribe(
        [this] { _Aggregator.MessagePublisher().Publish<Msg::UIOpenWindowMessage>(std::make_shared<::UI::Model::SettingsUIModel>()); });
    _viewEvents += view->StatisticsClick.Subscribe(
        [this] { _Aggregator.MessagePublisher().Publish<Msg::UIOpenWindowMessage>(std::make_shared<::UI::Model::StatisticsUIModel>()); });
    _viewEvents += view->DailyCalendarClick.Subscribe([this] {
        _Aggregator.MessagePublisher().Publish<Msg::UIOpenWindowMessage>(
            std::make_shared<Common::BaseWindowModel>(WindowTypes::DailyCalendar(), 0, false));
    });

    // A run a friend sent, from the clipboard: by this button or by pasting (Ctrl+V) over the menu. Not in
    // the browser, where a run comes by its link: a page cannot read the system's clipboard unasked.
    if (!Engine::PageAddress::Current()) {
        // AddButton answers null when the view has no template or no parent for extra buttons, so
        // the paste key is attached only to a button that was really made.
        if (Engine::Button* openRun = view->AddButton(
                "menu_open_run", [this](Engine::Button&) { _Aggregator.MessagePublisher().Publish<Msg::OpenRunClickMessage>(); })) {
            openRun->GetGameObject().AddComponent<KeyButton>(Engine::KeyCode::Paste);
        }
    }
    // Extra buttons stand in the order they are added, so the order of these blocks is the order
    // on screen. An active replay service gives the record and list buttons, up to three with the
    // one above; otherwise the list button appears only if games were kept.
    if (_replayManager.IsActive()) {
        view->AddButton("menu_record", [this](Engine::Button& button) {
            _replayManager.StartRecord();
            // The red tint marks that recording was started from this button. A button without a
            // target graphic still starts the recording.
            if (Engine::Graphic* image = button.TargetGraphic()) {
                image->SetColor(Engine::Color::FromRgba8(0xE0, 0x4A, 0x3C));
            }
        });
        view->AddButton("menu_show_records", [this](Engine::Button&) {
            _Aggregator.MessagePublisher().Publish<Msg::UIOpenWindowMessage>(std::make_shared<::UI::Model::UIReplayModel>());
        });
    } else if (_replayManager.HasKeptGames()) {
        // The player's last games, to watch again in the theatre.
        view->AddButton("menu_replays", [this](Engine::Button&) {
            _Aggregator.MessagePublisher().Publish<Msg::UIOpenWindowMessage>(std::make_shared<::UI::Model::UIReplayModel>());
        });
    }
    // The first fill of the view: the message subscribed to above brings only later changes.
    Refresh();
}

void UIMainMenuController::Refresh() {
    UIMainMenuView* view = _view.Get();
    if (!view) {
        return;
    }
    const Common::IInventory& inventory = _userProfile.Inventory().Inventory();
    // The purchase may be held under either of two ids, so their counts are added. The button
    // stays active only at a sum of zero: 0 + 0 offers it, while 1 + 0 or 0 + 1 turns it off.
    view->NoAdsButtonIsActive(inventory.GetConsumableCount(NoAdsUid) + inventory.GetConsumableCount(NoAdsLegacyUid) == 0);
    view->SoundEnabled(_settings.IsSoundOn());
    view->MusicEnabled(_settings.IsMusicOn());
    view->SetBestScores(_userProfile.Info().GetBestScore(GamePlay::GameMode::Stage()),
                        _userProfile.Info().GetBestScore(GamePlay::GameMode::Endless()));
}

void UIMainMenuController::OnPlayClick(const GamePlay::IGameMode& mode) {
    _Aggregator.MessagePublisher().Publish<Msg::ButtonPlayClickMessage>(mode, false);
}

// Plays the tutorial again on request. The tutorial's message goes out before the play message, so
// its listeners hear of it before those who start the stage game.
void UIMainMenuController::OnInfoClick() {
    _Aggregator.MessagePublisher().Publish<Msg::SystemStartTutotialClickMessage>();
    _Aggregator.MessagePublisher().Publish<Msg::ButtonPlayClickMessage>(GamePlay::GameMode::Stage(), false);
}

// Answers true only when the quit question was sent. Before the view is made, after the menu
// closes, or where quitting is not offered, it answers false and sends nothing.
bool UIMainMenuController::EscapeClick() {
    if (!_view || !_isQuitOffered) {
        return false;
    }
    Engine::IMessagePublisher& bus = _Aggregator.MessagePublisher();
    // The quit callback may run long after this method returns. It captures the publisher itself
    // and not this controller, so it needs only the publisher to be alive then. The other button
    // has no callback, so choosing it publishes nothing from here.
    bus.Publish<Msg::UIOpenWindowMessage>(std::make_shared<::UI::Model::MessageWindowModel>(
        "quit_title", "quit_text",
        std::vector<::UI::Model::MessageWindowModel::ButtonData>{{"quit_yes", [&bus] { bus.Publish<Msg::CloseApplicationMessage>(0); }},
                                                                 {"quit_no", nullptr}}));
    return true;
}

// The events are let go before the handle is emptied. The handlers capture this controller, so
// they must not stay subscribed once the window is closed.
void UIMainMenuController::OnClose() {
    _observer.Dispose();
    _viewEvents.Dispose();
    _view = {};
}

}  // namespace Tessera::UI
