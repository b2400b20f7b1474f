#pragma once

#include "game/services/IAdsConfig.h"

#include <string>
#include <string_view>

namespace Engine {
class Resources;
}

namespace Tessera::Ads {

// One platform's SDK key and ad-unit ids, from the settings asset of that
// platform: {"SdkKey": "...", "InterstitialAdUnitId": "...",
// "RewardedAdUnitId": "...", "BannerAdUnitId": "..."}.
class AdsConfig final : public IAdsConfig {
public:
    static constexpr std::string_view AndroidPath = "Configs/AdsConfigAndroid";
    static constexpr std::string_view IosPath = "Configs/AdsConfigIos";

    AdsConfig(std::string sdkKey, std::string interstitialAdUnitId, std::string rewardedAdUnitId, std::string bannerAdUnitId);

    // A missing asset, or a key or id of the wrong form, is reported and left
    // empty: a network then refuses that unit, and the game plays without it.
    static AdsConfig Load(const Engine::Resources& resources, std::string_view path);

    const std::string& SdkKey() const override { return _sdkKey; }
    const std::string& InterstitialAdUnitId() const override { return _interstitialAdUnitId; }
    const std::string& RewardedAdUnitId() const override { return _rewardedAdUnitId; }
    const std::string& BannerAdUnitId() const override { return _bannerAdUnitId; }

    static bool IsSdkKey(std::string_view text);
    static bool IsAdUnitId(std::string_view text);

private:
    std::string _sdkKey;
    std::string _interstitialAdUnitId;
    std::string _rewardedAdUnitId;
    std::string _bannerAdUnitId;
};

}  // namespace Tessera::Ads
