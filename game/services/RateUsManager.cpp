/*
 * Decides, once a level is over, whether the player sees the rating window, an interstitial, both
 * or neither. The bus message and direct calls both end in CheckRateUs, which reads three
 * inventory counters and packs the advertising step into one continuation. The window model
 * receives that continuation when the player is asked; otherwise it runs at once.
 */
#include "game/services/RateUsManager.h"

#include "engine/core/MessageBus.h"
#include "game/configs/GamePlayConfig.h"
#include "game/gameplay/GameMode.h"
#include "game/messages/BoosterMessages.h"
#include "game/messages/WindowMessages.h"
#include "game/profile/IUserProfile.h"
#include "game/services/IAdsManager.h"
#include "game/ui/UIRateUsController.h"
#include "game/ui/WindowModels.h"

#include <memory>
#include <utility>

namespace Tessera {

RateUsManager::RateUsManager(Engine::MessageBus& bus, Profile::IUserProfile& profile, const Configs::IGamePlayConfig& config,
                             Ads::IAdsManager& ads)
    : _messageBroker(bus), _userProfile(profile), _gamePlayConfig(config), _adsManager(ads) {
    _checkRateUs = bus.Receive<Messages::CheckRateUsMessage>(
        [this](const Messages::CheckRateUsMessage& message) { CheckRateUs(message.Mode(), [] {}); });
}

void RateUsManager::CheckRateUs(const GamePlay::IGameMode& mode, std::function<void()> callback) {
    const Common::IInventory& inventory = _userProfile.Inventory().Inventory();
    const int playSeconds = inventory.GetConsumableCount(Configs::GamePlayConfig::TimeInGameUid);
    const int level = inventory.GetConsumableCount(_gamePlayConfig.LevelConsumable()->Uid());
    const int views = inventory.GetConsumableCount(UI::UIRateUsController::RateUsUid);
    // Modes are compared by address, so only the shared Stage object counts. Level 3 brings no
    // interstitial, level 4 does.
    const bool isInterstitialDue = level > 3 && &mode == &GamePlay::GameMode::Stage();
    // Captures the ads manager itself and not this, and the decision is already fixed before the
    // window opens.
    auto continuation = [&ads = _adsManager, isInterstitialDue, callback = std::move(callback)] {
        if (isInterstitialDue) {
            ads.ShowInterstitial(callback, InterstitialPlacement);
        } else if (callback) {
            // Without an interstitial the caller still hears that the check is over.
            callback();
        }
    };
    // At 899 s, level 3 and no views the player is asked; at 900 s, level 3 and two views not.
    const bool isAsked = playSeconds < NewPlayerSeconds ? level > 2 && views == 0 : level < 3 || views <= 1;
    if (isAsked) {
        _messageBroker.Publish<Messages::UIOpenWindowMessage>(std::make_shared<::UI::Model::RateUsUiModel>(std::move(continuation)));
    } else {
        continuation();
    }
}

}  // namespace Tessera
