#pragma once

#include "engine/core/Event.h"

namespace Tessera::Ads {

// What an advertising network reports, on the main thread. Error codes are
// the network's own; they are only logged.
struct AdsNetworkNotifications {
    Engine::Event<> SdkInitialized;

    Engine::Event<> BannerLoaded;
    Engine::Event<int> BannerLoadFailed;

    Engine::Event<> InterstitialLoaded;
    Engine::Event<int> InterstitialLoadFailed;
    Engine::Event<> InterstitialDisplayed;
    Engine::Event<int> InterstitialDisplayFailed;
    Engine::Event<> InterstitialClicked;
    Engine::Event<> InterstitialHidden;

    Engine::Event<> RewardedLoaded;
    Engine::Event<int> RewardedLoadFailed;
    Engine::Event<> RewardedDisplayed;
    Engine::Event<int> RewardedDisplayFailed;
    Engine::Event<> RewardedClicked;
    Engine::Event<> RewardEarned;
    Engine::Event<> RewardedHidden;
};

}  // namespace Tessera::Ads
