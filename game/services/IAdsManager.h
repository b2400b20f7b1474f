#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <string_view>

namespace Engine {
class IMessagePublisher;
}

namespace Tessera::Ads {

// Banner, interstitials and rewarded videos, for the rest of the game.
class IAdsManager {
public:
    virtual ~IAdsManager() = default;

    virtual Engine::Event<>& AdsInitialized() = 0;
    virtual Engine::Event<>& BannerLoaded() = 0;
    virtual Engine::Event<>& BannerLoadFailed() = 0;
    // A rewarded video was asked for and none could be shown (none is loaded,
    // the network could not display it, or another advertisement is up).
    // Raised just before that request's callback receives false.
    virtual Engine::Event<>& RewardedUnavailable() = 0;

    // Advertising was turned off by the no-advertising purchase.
    virtual bool IsDisabled() const = 0;
    virtual void DisableAds() = 0;
    // A rewarded video could be shown now.
    virtual bool IsAvailable() const = 0;
    // The publisher must outlive the manager.
    virtual void Initialize(Engine::IMessagePublisher& publisher) = 0;
    virtual void ShowBanner(bool isShow, std::string_view source) = 0;
    // resultCallback receives true when the reward was earned; it runs once.
    virtual void ShowRewardVideo(std::function<void(bool)> resultCallback, std::string_view placement) = 0;
    // callback (may be empty) runs once the interstitial is over, or at once when none is shown.
    virtual void ShowInterstitial(std::function<void()> callback, std::string_view placement) = 0;
    virtual bool CanShowInterstitial() = 0;
};

}  // namespace Tessera::Ads
