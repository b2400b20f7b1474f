/*
 * Answers advertising requests with a log line and an immediate outcome, so game flow that waits
 * for an advertisement goes on without one.
 */
#include "game/services/StandInAdsManager.h"

#include "engine/core/Log.h"

#include <string>

namespace Tessera::Ads {

void StandInAdsManager::DisableAds() {
    _isDisabled = true;
    Engine::Log::Info("Stand-in advertising: turned off");
}

void StandInAdsManager::Initialize(Engine::IMessagePublisher& publisher) {
    _publisher = &publisher;
    Engine::Log::Info("Stand-in advertising: no advertising network in this build");
}

void StandInAdsManager::ShowBanner(bool isShow, std::string_view source) {
    // Hiding a banner, or showing one after DisableAds, logs nothing.
    if (isShow && !_isDisabled) {
        Engine::Log::Info("Stand-in advertising: no banner to show (" + std::string(source) + ")");
    }
}

void StandInAdsManager::ShowRewardVideo(std::function<void(bool)> resultCallback, std::string_view placement) {
    Engine::Log::Info("Stand-in advertising: no rewarded video for " + std::string(placement));
    // Calling an empty std::function throws, hence the check. The callback runs before this method
    // returns, so the caller's state must be ready by then.
    if (resultCallback) {
        resultCallback(false);
    }
}

void StandInAdsManager::ShowInterstitial(std::function<void()> callback, std::string_view placement) {
    Engine::Log::Info("Stand-in advertising: no interstitial for " + std::string(placement));
    if (callback) {
        callback();
    }
}

}  // namespace Tessera::Ads
