#pragma once

#include "engine/core/CompositeSubscription.h"
#include "engine/scene/Handle.h"
#include "game/services/AdsNetworkChoice.h"
#include "game/services/HouseAdView.h"
#include "game/services/HouseAdsConfig.h"
#include "game/services/HouseBannerView.h"
#include "game/services/IAdsNetwork.h"

#include <cstddef>

namespace Engine {
class GameObject;
class Scene;
class TemplateRegistry;
}  // namespace Engine

namespace Tessera::Ads {

// The advertising network of desktop and browser builds, where no SDK
// exists: its advertisements are our own cards, drawn in the Modal layer of
// the user interface. An interstitial offers its close button after a few
// seconds; a rewarded video counts down and earns its reward only when the
// count is over. With AdsNetworkChoice::None nothing ever fills; with Fail
// everything loads and nothing displays. Loads are answered at once, and a
// share of them (the fill rate) fills, spread evenly rather than drawn at
// random so the game's random sequence stays its own.
class HouseAdsNetwork final : public IAdsNetwork {
public:
    // No network error code exists for these; the values follow the common SDKs'.
    static constexpr int NoFill = 204;
    static constexpr int DisplayFailed = -1;

    // The scene and the templates must outlive the network.
    HouseAdsNetwork(Engine::Scene& scene, const Engine::TemplateRegistry& templates, HouseAdsConfig config, AdsNetworkChoice choice);

    AdsNetworkNotifications& Notifications() override { return _notifications; }
    bool IsConnected() const override { return _choice != AdsNetworkChoice::None; }
    void SetSdkKey(std::string_view sdkKey) override;
    void InitializeSdk() override;
    void CreateBanner(std::string_view adUnitId) override;
    void ShowBanner(std::string_view adUnitId) override;
    void HideBanner(std::string_view adUnitId) override;
    void LoadInterstitial(std::string_view adUnitId) override;
    bool IsInterstitialReady(std::string_view adUnitId) const override;
    void ShowInterstitial(std::string_view adUnitId) override;
    void LoadRewardedAd(std::string_view adUnitId) override;
    bool IsRewardedAdReady(std::string_view adUnitId) const override;
    void ShowRewardedAd(std::string_view adUnitId) override;

    // The full-screen card on screen, or null.
    HouseAdView* ShownAd() const { return _shown.Get(); }
    // The banner while it is on screen, or null.
    HouseBannerView* ShownBanner() const;

private:
    bool Fills();
    // Instantiates the template in the Modal layer; null (with a line) when there is none.
    Engine::GameObject* CreateInModal(const char* path);
    // Puts a card up; false when it could not be shown.
    bool ShowCard(const char* path, bool isRewarded);
    void Dismiss();

    Engine::Scene& _scene;
    const Engine::TemplateRegistry& _templates;
    HouseAdsConfig _config;
    AdsNetworkChoice _choice;
    AdsNetworkNotifications _notifications;

    bool _isInterstitialReady = false;
    bool _isRewardedReady = false;
    bool _isBannerLoaded = false;
    bool _isRewardedShown = false;
    float _fillCredit = 0.0F;
    std::size_t _nextCard = 0;
    Engine::Handle<HouseAdView> _shown;
    Engine::Handle<HouseBannerView> _banner;
    Engine::CompositeSubscription _shownEvents;
};

}  // namespace Tessera::Ads
