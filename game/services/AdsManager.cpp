/*
 * Runs banner, interstitial and rewarded advertising over one network object, pacing requests and
 * answering their callers. Initialize subscribes to the network's notifications and asks for the
 * first loads. After that a Show call parks its continuation in a member, and a later notification
 * takes it out and runs it. _fullScreen keeps the two full-screen kinds from overlapping, while
 * _userAction carries what the player did from a notification to the analytics event. Awake must
 * come before anything is delayed, because Later needs the runner made there, and events are
 * published only once Initialize has set the broadcaster.
 */
#include "game/services/AdsManager.h"

#include "common/routines/RoutineRunner.h"
#include "engine/core/IMessagePublisher.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/IPreferences.h"
#include "game/messages/ApplicationMessages.h"
#include "game/services/AdsEvents.h"

#include <fmt/format.h>

#include <utility>

namespace Tessera::Ads {

namespace {

// Both parameters are taken by value, so the coroutine's frame keeps its own copies across the
// wait; references could dangle once Later has returned.
Common::Routine AfterRealSeconds(double seconds, std::function<void()> action) {
    co_await Common::WaitForSecondsRealtime{seconds};
    action();
}

}  // namespace

AdsManager::AdsManager(std::unique_ptr<IAdsNetwork> network, Engine::IPreferences& preferences, AdsConfig config)
    : _network(std::move(network)), _preferences(preferences), _config(std::move(config)) {}

AdsManager::~AdsManager() {
    // The network may raise while it goes; nothing of the manager listens any more.
    _networkEvents.Dispose();
}

void AdsManager::Awake() {
    // Its waits (banner return, reloads) live and die with the manager's object.
    _routines = GetGameObject().AddComponent<Common::RoutineRunner>().GetHandle<Common::RoutineRunner>();
}

// An earlier run may have left a stamp of 900 while Now() reads 5 here. The difference of -895
// would hold interstitials back for a long time, so the stamp is written anew.
void AdsManager::Start() {
    ResetInterstitialClock();
}

void AdsManager::Initialize(Engine::IMessagePublisher& publisher) {
    if (_broadcaster) {
        Engine::Log::Warning("The advertising manager is already initialised; the second call is ignored");
        return;
    }
    _broadcaster = &publisher;
    AdsNetworkNotifications& notifications = _network->Notifications();

    // Each group of listeners is attached before the call that can set off its notifications, so
    // an answer given inside that call is heard too.
    _networkEvents += notifications.SdkInitialized.Subscribe([this] {
        Engine::Log::Info("OnSdkInitializedEvent");
        _adsInitialized.Raise();
    });
    _network->SetSdkKey(_config.SdkKey());
    _network->InitializeSdk();

    _networkEvents += notifications.BannerLoadFailed.Subscribe([this](int errorCode) {
        Engine::Log::Info(fmt::format("Banner failed to load: error {}", errorCode));
        _isBannerAvailable = false;
        _bannerLoadFailed.Raise();
    });
    _networkEvents += notifications.BannerLoaded.Subscribe([this] {
        _isBannerAvailable = true;
        _bannerLoaded.Raise();
        Later(BannerReturnSeconds, [this] {
            Publish(std::make_shared<Analytics::AdsWatchedEvent>(AdsType::banner, "start", "watched", _network->IsConnected()));
        });
    });
    _network->CreateBanner(_config.BannerAdUnitId());

    SubscribeInterstitial();
    _network->LoadInterstitial(_config.InterstitialAdUnitId());
    SubscribeRewarded();
    _network->LoadRewardedAd(_config.RewardedAdUnitId());
}

void AdsManager::SubscribeInterstitial() {
    AdsNetworkNotifications& notifications = _network->Notifications();
    const std::string unit = _config.InterstitialAdUnitId();
    _networkEvents += notifications.InterstitialLoaded.Subscribe([] { Engine::Log::Info("OnInterstitialLoadedEvent"); });
    // A further failure comes back to this handler, so loading is retried with a pause of 3 s
    // between attempts for as long as it fails.
    _networkEvents += notifications.InterstitialLoadFailed.Subscribe([this, unit](int /*errorCode*/) {
        Engine::Log::Info("OnInterstitialFailedEvent");
        Later(ReloadSeconds, [this, unit] { _network->LoadInterstitial(unit); });
    });
    _networkEvents += notifications.InterstitialDisplayed.Subscribe([this] {
        Engine::Log::Info("OnInterstitialDisplayedEvent");
        _userAction = UserAction::watched;
    });
    _networkEvents += notifications.InterstitialDisplayFailed.Subscribe([this, unit](int /*errorCode*/) {
        Engine::Log::Info("InterstitialFailedToDisplayEvent");
        _network->LoadInterstitial(unit);
        // The caller waits for this request to end before the game goes on:
        // an interstitial that could not be shown is over, as if it had closed.
        RunInterstitialResult();
    });
    _networkEvents += notifications.InterstitialClicked.Subscribe([this, unit] {
        Engine::Log::Info("OnInterstitialClickEvent");
        _userAction = UserAction::clicked;
        RunInterstitialResult();
        _network->LoadInterstitial(unit);
    });
    _networkEvents += notifications.InterstitialHidden.Subscribe([this, unit] {
        Engine::Log::Info("OnInterstitialDismissedEvent");
        RunInterstitialResult();
        _userAction = UserAction::undefined;
        _network->LoadInterstitial(unit);
    });
}

void AdsManager::SubscribeRewarded() {
    AdsNetworkNotifications& notifications = _network->Notifications();
    const std::string unit = _config.RewardedAdUnitId();
    _networkEvents += notifications.RewardedLoadFailed.Subscribe(
        [this, unit](int /*errorCode*/) { Later(ReloadSeconds, [this, unit] { _network->LoadRewardedAd(unit); }); });
    _networkEvents += notifications.RewardedDisplayFailed.Subscribe([this](int errorCode) {
        Engine::Log::Info(fmt::format("Rewarded video failed to display: error {}", errorCode));
        // The caller waits for an answer: a video that could not be shown grants nothing, now.
        OnRewardedOver(false);
    });
    _networkEvents += notifications.RewardedDisplayed.Subscribe([this] { _userAction = UserAction::watched; });
    _networkEvents += notifications.RewardedClicked.Subscribe([this] { _userAction = UserAction::clicked; });
    // Only noted here; the caller hears of it from OnRewardedOver, once the video has closed.
    _networkEvents += notifications.RewardEarned.Subscribe([this] { _receiveReward = true; });
    _networkEvents += notifications.RewardedHidden.Subscribe([this] { OnRewardedOver(true); });
}

bool AdsManager::IsAvailable() const {
    return _network->IsConnected() && _network->IsRewardedAdReady(_config.RewardedAdUnitId());
}

// Stops banners and interstitials, whose paths check the flag; rewarded videos do not look at it
// and stay available. A banner return already waiting ends in ShowBanner, which then shows
// nothing.
void AdsManager::DisableAds() {
    _isDisabled = true;
    _network->HideBanner(_config.BannerAdUnitId());
}

void AdsManager::ShowBanner(bool isShow, std::string_view /*source*/) {
    if (!isShow) {
        _network->HideBanner(_config.BannerAdUnitId());
        return;
    }
    // During a full-screen advertisement the banner stays hidden; it returns
    // by itself after the advertisement closed.
    if (_isDisabled || IsShowingFullScreen()) {
        return;
    }
    _network->ShowBanner(_config.BannerAdUnitId());
    // A banner may be asked for before one has loaded, but it is reported as watched only when one
    // is there.
    if (_isBannerAvailable) {
        Publish(std::make_shared<Analytics::AdsWatchedEvent>(AdsType::banner, "start", "watched", _network->IsConnected()));
    }
}

// The limit itself passes: with a stamp of 100, a request at 144 is refused and one at 145 is
// allowed.
bool AdsManager::CanShowInterstitial() {
    if (_isDisabled) {
        return false;
    }
    const double now = Now();
    const double stored = _preferences.GetFloat(InterstitialKey, 0.0F);
    Engine::Log::Info(fmt::format("TIME : {} {}  delta = {}", now, stored, now - stored));
    return now - stored >= InterstitialPeriodInSec;
}

// Each way out that shows nothing runs the callback before returning, since the caller waits for
// it. The pacing check comes before the readiness check, so a request made too early publishes no
// availability event.
void AdsManager::ShowInterstitial(std::function<void()> callback, std::string_view placement) {
    if (IsShowingFullScreen()) {
        Engine::Log::Warning("An interstitial was asked for while another advertisement is on screen; it is skipped");
        if (callback) {
            callback();
        }
        return;
    }
    if (!CanShowInterstitial()) {
        if (callback) {
            callback();
        }
        return;
    }
    Engine::Log::Info("0 Interstitial");
    const std::string where(placement);
    const bool isReady = _network->IsInterstitialReady(_config.InterstitialAdUnitId());
    Publish(std::make_shared<Analytics::AdsAvailableEvent>(isReady, AdsType::interstitial, where, _network->IsConnected()));
    if (!isReady) {
        if (callback) {
            callback();
        }
        return;
    }
    // Holds everything that must happen when the interstitial is over. It is stored before the
    // network is told to show, because the notification that runs it may come at any time after
    // that.
    _interstitialResult = [this, where, callback = std::move(callback)] {
        Engine::Log::Info("1 Interstitial");
        // Taking the action resets it as well, so it cannot be reported again for the next
        // advertisement. If nothing was displayed it is undefined and no watched event goes out.
        const UserAction action = std::exchange(_userAction, UserAction::undefined);
        SetFullScreen(FullScreen::None);
        if (action != UserAction::undefined) {
            Publish(std::make_shared<Analytics::AdsWatchedEvent>(AdsType::interstitial, where, UserActionName(action),
                                                                 _network->IsConnected()));
        }
        // The banner's return is scheduled before the callback runs. If the callback opens another
        // advertisement, HideBannerForFullScreen finds this return and cancels it.
        ReturnBannerLater();
        if (callback) {
            callback();
        }
    };
    Engine::Log::Info("3 Interstitial");
    // The period counts from the moment of showing, not of closing, and is used up even if the
    // display then fails.
    StoreInterstitialTime();
    HideBannerForFullScreen();
    Publish(std::make_shared<Analytics::AdsStartedEvent>(AdsType::interstitial, where, "start", _network->IsConnected()));
    // Set before the network call: a failure reported inside that call sets the state back to
    // None, and setting it afterwards would leave it stuck on Interstitial.
    SetFullScreen(FullScreen::Interstitial);
    _network->ShowInterstitial(_config.InterstitialAdUnitId());
}

// Emptying the slot also keeps a callback from running twice when a clicked notification is
// followed by a hidden one.
void AdsManager::RunInterstitialResult() {
    // Taken out first: the callback may ask for the next advertisement.
    if (auto result = std::exchange(_interstitialResult, nullptr)) {
        result();
    }
}

void AdsManager::ShowRewardVideo(std::function<void(bool)> resultCallback, std::string_view placement) {
    if (IsShowingFullScreen()) {
        Engine::Log::Warning("A rewarded video was asked for while another advertisement is on screen; nothing is granted");
        _rewardedUnavailable.Raise();
        if (resultCallback) {
            resultCallback(false);
        }
        return;
    }
    // Clears a reward left over from an earlier video, which would otherwise count as earned for
    // this one.
    _receiveReward = false;
    const std::string where(placement);
    const bool isReady = _network->IsRewardedAdReady(_config.RewardedAdUnitId());
    Publish(std::make_shared<Analytics::AdsAvailableEvent>(isReady, AdsType::rewarded, where, _network->IsConnected()));
    if (!isReady) {
        // Whoever asked waits for an answer: no video means no reward, now.
        _rewardedUnavailable.Raise();
        if (resultCallback) {
            resultCallback(false);
        }
        return;
    }
    // Kept apart from the caller's callback because it runs only for a video that was displayed,
    // while the callback is answered either way.
    _rewardResult = [this, where] {
        ResetInterstitialClock();
        const UserAction action = std::exchange(_userAction, UserAction::undefined);
        if (action != UserAction::undefined) {
            Publish(
                std::make_shared<Analytics::AdsWatchedEvent>(AdsType::rewarded, where, UserActionName(action), _network->IsConnected()));
        }
    };
    HideBannerForFullScreen();
    _receiveRewardCallback = std::move(resultCallback);
    Publish(std::make_shared<Analytics::AdsStartedEvent>(AdsType::rewarded, where, "start", _network->IsConnected()));
    // The clock is reset here and again on closing. For a video shown at 100 and closed at 130,
    // interstitials are held back until 175.
    ResetInterstitialClock();
    SetFullScreen(FullScreen::Rewarded);
    _network->ShowRewardedAd(_config.RewardedAdUnitId());
}

void AdsManager::OnRewardedOver(bool isDisplayed) {
    if (_fullScreen != FullScreen::Rewarded) {
        // Nothing of ours was on screen: only the next video is prepared.
        _network->LoadRewardedAd(_config.RewardedAdUnitId());
        return;
    }
    // A video that never showed reports nothing watched and grants nothing.
    if (auto result = std::exchange(_rewardResult, nullptr); result && isDisplayed) {
        result();
    }
    _userAction = UserAction::undefined;
    SetFullScreen(FullScreen::None);
    // Both are needed: the video was displayed and the network reported the reward. A video closed
    // early therefore gives false.
    const bool isEarned = isDisplayed && std::exchange(_receiveReward, false);
    _network->LoadRewardedAd(_config.RewardedAdUnitId());
    ReturnBannerLater();
    if (!isDisplayed) {
        _rewardedUnavailable.Raise();
    }
    // The callback comes last, when the state is None and the slots are empty, so it may ask for
    // another video straight away.
    if (auto callback = std::exchange(_receiveRewardCallback, nullptr)) {
        callback(isEarned);
    }
}

// Publishes only when the screen goes from free to taken or back; setting the same state again is
// silent. The field changes first, so a listener that asks IsShowingFullScreen gets the new
// answer.
void AdsManager::SetFullScreen(FullScreen shown) {
    const bool wasShowing = IsShowingFullScreen();
    _fullScreen = shown;
    if (IsShowingFullScreen() != wasShowing) {
        Publish(std::make_shared<Messages::FullScreenAdMessage>(IsShowingFullScreen()));
    }
}

void AdsManager::ResetInterstitialClock() {
    Engine::Log::Info("RESET INTERSTITIAL TIME");
    StoreInterstitialTime();
}

// The stamp must come from the same clock that CanShowInterstitial reads, because the two are
// subtracted. It is stored as a float to match the GetFloat there.
void AdsManager::StoreInterstitialTime() {
    _preferences.SetFloat(InterstitialKey, static_cast<float>(Now()));
    _preferences.Flush();
}

double AdsManager::Now() const {
    return GetTime().RealtimeSinceStartup();
}

void AdsManager::HideBannerForFullScreen() {
    // A banner on its way back from the previous advertisement must not come back over this one.
    if (Common::RoutineRunner* routines = _routines.Get()) {
        routines->StopRoutine(std::exchange(_bannerReturn, {}));
    }
    _network->HideBanner(_config.BannerAdUnitId());
}

// Goes through ShowBanner and not straight to the network, so that the disabled and full-screen
// checks are made when the wait ends, not when it begins.
void AdsManager::ReturnBannerLater() {
    _bannerReturn = Later(BannerReturnSeconds, [this] { ShowBanner(true, ""); });
}

// Without a runner, before Awake or once it is gone, the action is dropped and an empty handle
// returned. Only a caller that keeps the handle can cancel the wait.
Common::RoutineHandle AdsManager::Later(double seconds, std::function<void()> action) {
    Common::RoutineRunner* routines = _routines.Get();
    if (!routines) {
        return {};
    }
    return routines->StartRoutine(AfterRealSeconds(seconds, std::move(action)));
}

// Events raised before Initialize are dropped without a word. The publisher is held as a plain
// pointer, so it must stay alive while the manager can still publish.
void AdsManager::Publish(std::shared_ptr<Engine::IMessage> event) {
    if (_broadcaster) {
        _broadcaster->Publish(std::move(event));
    }
}

}  // namespace Tessera::Ads
