#pragma once

#include "engine/scene/Component.h"
#include "game/services/IAdsManager.h"

namespace Tessera::Ads {

// Advertising until the real network arrives: nothing is ever ready. No
// banner loads, no interstitial may be shown (its continuation runs at once)
// and every rewarded video fails, so nothing is granted. Each request is
// logged, so a run shows where advertising would have come in.
class StandInAdsManager final : public Engine::Component, public IAdsManager {
public:
    Engine::Event<>& AdsInitialized() override { return _adsInitialized; }
    Engine::Event<>& BannerLoaded() override { return _bannerLoaded; }
    Engine::Event<>& BannerLoadFailed() override { return _bannerLoadFailed; }

    bool IsDisabled() const override { return _isDisabled; }
    void DisableAds() override;
    bool IsAvailable() const override { return false; }
    void Initialize(Engine::IMessagePublisher& publisher) override;
    void ShowBanner(bool isShow, std::string_view source) override;
    void ShowRewardVideo(std::function<void(bool)> resultCallback, std::string_view placement) override;
    void ShowInterstitial(std::function<void()> callback, std::string_view placement) override;
    bool CanShowInterstitial() override { return false; }

private:
    Engine::Event<> _adsInitialized;
    Engine::Event<> _bannerLoaded;
    Engine::Event<> _bannerLoadFailed;
    Engine::IMessagePublisher* _publisher = nullptr;
    bool _isDisabled = false;
};

}  // namespace Tessera::Ads
