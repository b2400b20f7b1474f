#pragma once

#include "common/routines/IRoutineRunner.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/core/IMessage.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/services/AdsConfig.h"
#include "game/services/AdsType.h"
#include "game/services/IAdsManager.h"
#include "game/services/IAdsNetwork.h"
#include "game/services/UserAction.h"

#include <functional>
#include <memory>
#include <string>

namespace Common {
class RoutineRunner;
}
namespace Engine {
class IPreferences;
}

namespace Tessera::Ads {

// The game's advertising over one network. It paces interstitials (at most
// one per 45 s of real time, counting rewarded videos, none once advertising
// is off), hides the banner while a full-screen advertisement plays and shows
// it again 2 s after, reports each step as an analytics event on the bus, and
// answers every request exactly once: an interstitial's callback when it is
// over or skipped, a rewarded video's with true only when the reward was
// earned. One full-screen advertisement is on screen at a time; a request
// made meanwhile is answered at once as skipped (false for a video).
class AdsManager final : public Engine::Component, public IAdsManager {
public:
    static constexpr const char* InterstitialKey = "ShowInterstitialTime";
    static constexpr double InterstitialPeriodInSec = 45.0;
    static constexpr double BannerReturnSeconds = 2.0;
    static constexpr double ReloadSeconds = 3.0;

    // The manager owns the network; the preferences must outlive it.
    AdsManager(std::unique_ptr<IAdsNetwork> network, Engine::IPreferences& preferences, AdsConfig config);
    ~AdsManager() override;

    Engine::Event<>& AdsInitialized() override { return _adsInitialized; }
    Engine::Event<>& BannerLoaded() override { return _bannerLoaded; }
    Engine::Event<>& BannerLoadFailed() override { return _bannerLoadFailed; }
    Engine::Event<>& RewardedUnavailable() override { return _rewardedUnavailable; }

    bool IsDisabled() const override { return _isDisabled; }
    void DisableAds() override;
    bool IsAvailable() const override;
    void Initialize(Engine::IMessagePublisher& publisher) override;
    void ShowBanner(bool isShow, std::string_view source) override;
    void ShowRewardVideo(std::function<void(bool)> resultCallback, std::string_view placement) override;
    void ShowInterstitial(std::function<void()> callback, std::string_view placement) override;
    bool CanShowInterstitial() override;

    bool IsBannerAvailable() const { return _isBannerAvailable; }
    // A full-screen advertisement was asked to show and has not closed yet.
    bool IsShowingFullScreen() const { return _fullScreen != FullScreen::None; }

protected:
    void Awake() override;
    // The first interstitial of a run comes 45 s after start at the earliest,
    // whatever an earlier run stored.
    void Start() override;

private:
    enum class FullScreen { None, Interstitial, Rewarded };

    // Tells the game when a full-screen advertisement comes and goes.
    void SetFullScreen(FullScreen shown);
    void SubscribeInterstitial();
    void SubscribeRewarded();
    // The rewarded video on screen closed (displayed) or could not be shown.
    void OnRewardedOver(bool isDisplayed);
    // Runs the interstitial request's continuation, if one is pending.
    void RunInterstitialResult();

    void ResetInterstitialClock();
    void StoreInterstitialTime();
    double Now() const;
    void HideBannerForFullScreen();
    void ReturnBannerLater();
    Common::RoutineHandle Later(double seconds, std::function<void()> action);
    void Publish(std::shared_ptr<Engine::IMessage> event);

    std::unique_ptr<IAdsNetwork> _network;
    Engine::IPreferences& _preferences;
    AdsConfig _config;
    Engine::IMessagePublisher* _broadcaster = nullptr;
    Engine::Handle<Common::RoutineRunner> _routines;
    Engine::CompositeSubscription _networkEvents;

    Engine::Event<> _adsInitialized;
    Engine::Event<> _bannerLoaded;
    Engine::Event<> _bannerLoadFailed;
    Engine::Event<> _rewardedUnavailable;

    bool _isDisabled = false;
    bool _isBannerAvailable = false;
    UserAction _userAction = UserAction::undefined;
    FullScreen _fullScreen = FullScreen::None;
    std::function<void()> _interstitialResult;
    std::function<void()> _rewardResult;
    std::function<void(bool)> _receiveRewardCallback;  // the caller's, while its video is on screen
    bool _receiveReward = false;                       // the network said the reward was earned
    Common::RoutineHandle _bannerReturn;
};

}  // namespace Tessera::Ads
