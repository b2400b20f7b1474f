#pragma once

#include "game/services/AdsNetworkNotifications.h"

#include <string_view>

namespace Tessera::Ads {

// Where the advertising mediation SDK stands: banner, interstitial and
// rewarded units addressed by their unit ids. Loads and shows are answered
// later (or at once) through Notifications; a show is always answered by a
// display failure or, after it was displayed, by hidden.
class IAdsNetwork {
public:
    virtual ~IAdsNetwork() = default;

    virtual AdsNetworkNotifications& Notifications() = 0;
    // Whether the network can reach the ads it serves now (for an SDK, the
    // device's connection); reported with every advertising event.
    virtual bool IsConnected() const = 0;

    virtual void SetSdkKey(std::string_view sdkKey) = 0;
    // Answered by SdkInitialized.
    virtual void InitializeSdk() = 0;

    // The banner sits at the bottom centre of the screen; it loads by itself.
    virtual void CreateBanner(std::string_view adUnitId) = 0;
    virtual void ShowBanner(std::string_view adUnitId) = 0;
    virtual void HideBanner(std::string_view adUnitId) = 0;

    virtual void LoadInterstitial(std::string_view adUnitId) = 0;
    virtual bool IsInterstitialReady(std::string_view adUnitId) const = 0;
    virtual void ShowInterstitial(std::string_view adUnitId) = 0;

    virtual void LoadRewardedAd(std::string_view adUnitId) = 0;
    virtual bool IsRewardedAdReady(std::string_view adUnitId) const = 0;
    virtual void ShowRewardedAd(std::string_view adUnitId) = 0;
};

}  // namespace Tessera::Ads
