/*
 * Shows the result of a lost game and passes on what the player does next. OnInitialize picks the
 * stage or endless layout from the model's mode and leads both buttons into Choose, which closes
 * the window and then publishes GameOverMessage, directly or after the advertising manager's
 * callback. If the window cannot be shown, the message is published without a choice, as not a
 * restart.
 */
#include "game/ui/UIGameOverController.h"

#include "common/inventory/BaseConsumableItemConfig.h"
#include "engine/core/Log.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/gameplay/GameMode.h"
#include "game/messages/Messages.h"
#include "game/profile/IUserProfile.h"
#include "game/services/IAdsManager.h"
#include "game/ui/WindowModels.h"
#include "game/ui/WindowTypes.h"

#include <algorithm>

namespace Tessera::UI {

UIGameOverController::UIGameOverController(const Common::UIAggregator& aggregator, Profile::IUserProfile& profile,
                                           Ads::IAdsManager& adsManager, const Configs::IGamePlayConfig& gamePlayConfig)
    : Window(aggregator, WindowTypes::GameOver(), false), _adsManager(adsManager), _profile(profile), _gamePlayConfig(gamePlayConfig) {}

void UIGameOverController::OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) {
    const auto gameOver = std::dynamic_pointer_cast<const ::UI::Model::GameOverUIModel>(model);
    _Aggregator.MessagePublisher().Publish<Messages::PlayAudioClipMessage>(_gamePlayConfig.GameOverClip());
    UIGameOverView* view = gameOver ? CreateView<UIGameOverView>("UIGameOverView", Common::GUILayer::Windows) : nullptr;
    if (!view) {
        // The lost game still has to end: back to the menu.
        Engine::Log::Warning("The game-over window could not be shown; the game ends");
        Close(Common::WindowResult::Undefined);
        _Aggregator.MessagePublisher().Publish<Messages::GameOverMessage>(false);
        return;
    }
    _viewEvents += view->Close.Subscribe([this] { Choose("HOME_BUTTON", false); });
    _viewEvents += view->RestartClick.Subscribe([this] { Choose("RESTART_LEVEL", true); });
    // Endless mode is recognised by the address of its one mode object. The best is never shown
    // below this game's score: with a score of 1200 and a stored best of 900 it reads 1200.
    if (&gameOver->Mode() == &GamePlay::GameMode::Endless()) {
        const std::int32_t best = std::max(gameOver->Score(), _profile.Info().GetBestScore(GamePlay::GameMode::Endless()));
        view->ShowEndless(gameOver->Score(), best);
    } else {
        view->ShowGameOver(gameOver->MaxLevel(), gameOver->Score(), gameOver->ScoreLevel());
    }
}

// Closes before anything else, so the window is gone before the message or an interstitial. With
// an interstitial level of 5, a player at level 4 gets the message at once and one at level 5 goes
// through the advertising manager. The callback captures the bus and the choice but not this, so
// it does not depend on the closed window.
void UIGameOverController::Choose(const std::string& placement, bool isRestart) {
    Close(Common::WindowResult::Undefined);
    Engine::IMessagePublisher& bus = _Aggregator.MessagePublisher();
    const std::int32_t level = _profile.Inventory().Inventory().GetConsumableCount(_gamePlayConfig.LevelConsumable()->Uid());
    if (level < _gamePlayConfig.InterstitialLevel()) {
        bus.Publish<Messages::GameOverMessage>(isRestart);
        return;
    }
    // The advertising manager runs the callback once the interstitial is over, or at once when none is shown.
    _adsManager.ShowInterstitial([&bus, isRestart] { bus.Publish<Messages::GameOverMessage>(isRestart); }, placement);
}

void UIGameOverController::OnClose() {
    _viewEvents.Dispose();
}

}  // namespace Tessera::UI
