#pragma once

#include "game/services/IAdsNetwork.h"

#include <string>
#include <vector>

namespace Tessera::Tests {

// An advertising network that does only what the test tells it: every call is
// written down, readiness is set by hand, and nothing is reported until the
// test raises a notification.
class ScriptedAdsNetwork final : public Ads::IAdsNetwork {
public:
    Ads::AdsNetworkNotifications& Notifications() override { return notifications; }
    bool IsConnected() const override { return isConnected; }
    void SetSdkKey(std::string_view sdkKey) override { calls.push_back("SetSdkKey " + std::string(sdkKey)); }
    void InitializeSdk() override { calls.emplace_back("InitializeSdk"); }
    void CreateBanner(std::string_view adUnitId) override { calls.push_back("CreateBanner " + std::string(adUnitId)); }
    void ShowBanner(std::string_view /*adUnitId*/) override {
        isBannerShown = true;
        calls.emplace_back("ShowBanner");
    }
    void HideBanner(std::string_view /*adUnitId*/) override {
        isBannerShown = false;
        calls.emplace_back("HideBanner");
    }
    void LoadInterstitial(std::string_view /*adUnitId*/) override { calls.emplace_back("LoadInterstitial"); }
    bool IsInterstitialReady(std::string_view /*adUnitId*/) const override { return isInterstitialReady; }
    void ShowInterstitial(std::string_view /*adUnitId*/) override { calls.emplace_back("ShowInterstitial"); }
    void LoadRewardedAd(std::string_view /*adUnitId*/) override { calls.emplace_back("LoadRewardedAd"); }
    bool IsRewardedAdReady(std::string_view /*adUnitId*/) const override { return isRewardedReady; }
    void ShowRewardedAd(std::string_view /*adUnitId*/) override { calls.emplace_back("ShowRewardedAd"); }

    int Count(const std::string& call) const {
        int count = 0;
        for (const auto& made : calls) {
            count += made == call ? 1 : 0;
        }
        return count;
    }

    Ads::AdsNetworkNotifications notifications;
    std::vector<std::string> calls;
    bool isConnected = true;
    bool isInterstitialReady = true;
    bool isRewardedReady = true;
    bool isBannerShown = false;
};

}  // namespace Tessera::Tests
