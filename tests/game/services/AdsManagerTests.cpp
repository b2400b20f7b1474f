/*
 * Drives the advertising manager with a scripted network and time stepped by hand, and checks what
 * the caller, the network and the message bus see of it. A test makes a request through ads,
 * raises the network's answers itself (displayed, clicked, earned, hidden or failed) and moves
 * time with Run. Before a test body starts, the world has already initialized the manager and run
 * one step, so network.calls holds the start-up requests and the wait for the first interstitial
 * is counting. Waits are probed just short of their limit and just past it, such as 1.9 s and 2.1
 * s for two seconds.
 */
#include "tests/game/services/AdsWorld.h"

#include <gtest/gtest.h>

namespace {

using Tessera::Tests::AdsWorld;
using Strings = std::vector<std::string>;

// world must stay the first member: the two references are bound from pointers that its
// constructor fills in, and members are initialized in the order they are declared.
struct AdsManagerTest : ::testing::Test {
    AdsWorld world;
    Tessera::Tests::ScriptedAdsNetwork& network = *world.network;
    Tessera::Ads::AdsManager& ads = *world.ads;
};

// The list is compared whole, so the order counts too: key, SDK start, banner, interstitial,
// rewarded video. The key and the banner id are the ones AdsWorld puts in the configuration.
TEST_F(AdsManagerTest, InitializeStartsTheSdkAndPreparesEveryUnitWithItsId) {
    EXPECT_EQ(network.calls, (Strings{"SetSdkKey " + std::string(86, 'k'), "InitializeSdk", "CreateBanner 00000000000000c3",
                                      "LoadInterstitial", "LoadRewardedAd"}));
    int initialized = 0;
    Engine::Subscription watch = ads.AdsInitialized().Subscribe([&] { ++initialized; });
    network.notifications.SdkInitialized.Raise();
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(world.log.Contains(Engine::LogLevel::Info, "OnSdkInitializedEvent"));
}

TEST_F(AdsManagerTest, ASecondInterstitialThirtySecondsAfterTheFirstCompletesAtOnceAndReportsNothing) {
    // The wait also applies after the start, where the interstitial clock is reset, so 46 s are
    // needed before even the first one may show.
    world.Run(46.0);
    EXPECT_FALSE(world.AnswersAtOnce("HOME_BUTTON")) << "the first one is shown and answers when it closes";
    EXPECT_EQ(network.Count("ShowInterstitial"), 1);
    network.notifications.InterstitialDisplayed.Raise();
    network.notifications.InterstitialHidden.Raise();
    EXPECT_EQ(world.events,
              (Strings{"video_ads_available interstitial HOME_BUTTON success", "video_ads_started interstitial HOME_BUTTON start",
                       "video_ads_watch interstitial HOME_BUTTON watched"}));

    world.Run(30.0);
    // Cleared so that the check below sees just the refused request, which must publish no event
    // at all.
    world.events.clear();
    EXPECT_TRUE(world.AnswersAtOnce("RESTART_LEVEL"));
    EXPECT_EQ(network.Count("ShowInterstitial"), 1) << "nothing more was shown";
    EXPECT_TRUE(world.events.empty());

    // 30 + 15.5 = 45.5 s since the first one. This passes only if the refused request in between
    // did not restart the wait.
    world.Run(15.5);
    EXPECT_FALSE(world.AnswersAtOnce("RESTART_LEVEL")) << "45 s after the first one started, the next may come";
}

// The close restarts the wait. The video is requested at 50 s and closes at 60 s; a request at 100
// s is 40 s after the close and refused, one at 105.5 s is 45.5 s after it and shown.
TEST_F(AdsManagerTest, ARewardedVideoHoldsBackInterstitialsFor45SecondsAfterItClosed) {
    world.Run(50.0);
    EXPECT_TRUE(ads.CanShowInterstitial());
    ads.ShowRewardVideo([](bool) {}, "continue");
    world.Run(10.0);  // the video plays
    network.notifications.RewardedDisplayed.Raise();
    network.notifications.RewardedHidden.Raise();
    world.Run(40.0);
    EXPECT_TRUE(world.AnswersAtOnce("CONTINUE_LEVEL_UP")) << "50 s after it started but only 40 s after it closed";
    EXPECT_EQ(network.Count("ShowInterstitial"), 0);
    world.Run(5.5);
    EXPECT_FALSE(world.AnswersAtOnce("CONTINUE_LEVEL_UP"));
}

TEST_F(AdsManagerTest, AnInterstitialTimeFromAnEarlierRunIsOverwrittenAtStart) {
    // What a run long ago left behind, then a manager that starts now.
    world.preferences.SetFloat(Tessera::Ads::AdsManager::InterstitialKey, -1000.0F);
    // The second manager shares the preferences but has a network of its own, so its calls do not
    // mix with those of the fixture's manager. That one has already started and does not reset the
    // stored time again.
    Engine::GameObject& object = world.scene->CreateGameObject("NextRun");
    auto& next = object.AddComponent<Tessera::Ads::AdsManager>(std::make_unique<Tessera::Tests::ScriptedAdsNetwork>(), world.preferences,
                                                               Tessera::Ads::AdsConfig({}, {}, {}, {}));
    next.Initialize(world.bus);
    // These steps let the new manager start and store the present time. Had the old -1000 been
    // kept, more than 1000 s would seem to have passed and an interstitial would be allowed; with
    // the reset it is about 10 s.
    world.Run(10.0);
    EXPECT_FALSE(next.CanShowInterstitial());
    EXPECT_TRUE(world.log.Contains(Engine::LogLevel::Info, "  delta = "));
}

TEST_F(AdsManagerTest, ARewardedVideoGrantsOnceAndOnlyWhenWatchedToTheEnd) {
    // Whether the reward was earned decides the answer, and whether the video was clicked decides
    // the reported result. The first case shows them apart: nothing is granted, yet the event
    // still says watched.
    struct Case {
        bool IsEarned;
        bool IsClicked;
        std::vector<bool> Answers;
        const char* Watched;
    };
    for (const Case& item : {Case{false, false, {false}, "video_ads_watch rewarded get_Froze watched"},
                             Case{true, false, {true}, "video_ads_watch rewarded get_Froze watched"},
                             Case{true, true, {true}, "video_ads_watch rewarded get_Froze clicked"}}) {
        // A new world for each case, so the events and the load count start afresh.
        AdsWorld fresh;
        std::vector<bool> answers;
        // Answers are collected in a list and not in a flag, so that a second call of the callback
        // would show.
        fresh.ads->ShowRewardVideo([&answers](bool isSuccess) { answers.push_back(isSuccess); }, "get_Froze");
        EXPECT_TRUE(answers.empty()) << "nothing is answered while the video plays";
        auto& notifications = fresh.network->notifications;
        notifications.RewardedDisplayed.Raise();
        if (item.IsClicked) {
            notifications.RewardedClicked.Raise();
        }
        if (item.IsEarned) {
            notifications.RewardEarned.Raise();
        }
        notifications.RewardedHidden.Raise();
        notifications.RewardedHidden.Raise();  // a network that repeats itself
        EXPECT_EQ(answers, item.Answers) << item.IsEarned;
        EXPECT_EQ(fresh.events,
                  (Strings{"video_ads_available rewarded get_Froze success", "video_ads_started rewarded get_Froze start", item.Watched}));
        // One load at initialization and one for each of the two Hidden notices. The repeated
        // notice prepares a video again but brings no second answer or event.
        EXPECT_EQ(fresh.network->Count("LoadRewardedAd"), 3) << "the next video is prepared after each close";
    }
}

// A network with nothing to show, and one whose advertisements load but do not
// display: every request still ends, at once, and nothing is granted.
TEST_F(AdsManagerTest, RequestsThatCannotBeShownEndAtOnce) {
    // The first round is refused inside the call; in the second the request stays open until the
    // network reports that the display failed.
    for (const bool isLoaded : {false, true}) {
        AdsWorld fresh;
        fresh.network->isInterstitialReady = isLoaded;
        fresh.network->isRewardedReady = isLoaded;
        // Gets past the 45 s wait, so that the interstitial is turned down for what the network
        // does and not for the time.
        fresh.Run(46.0);
        std::vector<bool> answers;
        bool isOver = false;
        fresh.ads->ShowInterstitial([&isOver] { isOver = true; }, "HOME_BUTTON");
        if (isLoaded) {
            EXPECT_FALSE(isOver);
            fresh.network->notifications.InterstitialDisplayFailed.Raise(-23);
        }
        EXPECT_TRUE(isOver) << "loaded: " << isLoaded;
        // The failed interstitial must be over by now, since a video asked for during another
        // advertisement is answered false at once and would never reach the network.
        fresh.ads->ShowRewardVideo([&answers](bool isSuccess) { answers.push_back(isSuccess); }, "continue");
        if (isLoaded) {
            EXPECT_TRUE(answers.empty());
            fresh.network->notifications.RewardedDisplayFailed.Raise(-23);
        }
        EXPECT_EQ(answers, std::vector<bool>{false}) << "loaded: " << isLoaded;
        EXPECT_FALSE(fresh.ads->IsShowingFullScreen());
        for (const auto& event : fresh.events) {
            EXPECT_EQ(event.find("video_ads_watch"), std::string::npos) << event;
        }
        if (!isLoaded) {
            EXPECT_EQ(fresh.events, (Strings{"video_ads_available interstitial HOME_BUTTON not_available",
                                             "video_ads_available rewarded continue not_available"}));
        }
    }
}

TEST_F(AdsManagerTest, TheBannerIsHiddenDuringAFullScreenAdvertisementAndBackTwoSecondsAfter) {
    network.notifications.BannerLoaded.Raise();
    ads.ShowBanner(true, "start");
    ASSERT_TRUE(network.isBannerShown);
    ads.ShowRewardVideo([](bool) {}, "get_Froze");
    // Hidden by the request itself, before the network reports the video as displayed.
    EXPECT_FALSE(network.isBannerShown);
    ads.ShowBanner(true, "start");
    EXPECT_FALSE(network.isBannerShown) << "not over a full-screen advertisement";
    network.notifications.RewardedDisplayed.Raise();
    network.notifications.RewardedHidden.Raise();
    world.Run(1.9);
    EXPECT_FALSE(network.isBannerShown);
    world.Run(0.2);
    EXPECT_TRUE(network.isBannerShown);

    // A second advertisement inside the two seconds keeps the banner away until it is over too.
    world.WatchVideo("get_Froze", true);
    world.Run(1.0);
    // The first video closed 1 s ago. After the next 1.5 s its two seconds are long over, at 2.5
    // s, so a timer left running from it would bring the banner back over this video.
    ads.ShowRewardVideo([](bool) {}, "get_Remove3Line");
    world.Run(1.5);
    EXPECT_FALSE(network.isBannerShown);
    network.notifications.RewardedHidden.Raise();
    world.Run(2.1);
    EXPECT_TRUE(network.isBannerShown);
}

// An interstitial asked for after that still calls back at once, so a caller waiting for it can go
// on.
TEST_F(AdsManagerTest, AfterAdsAreTurnedOffNoInterstitialOrBannerIsShownButVideosStillPlay) {
    network.notifications.BannerLoaded.Raise();
    ads.ShowBanner(true, "start");
    ads.DisableAds();
    EXPECT_FALSE(network.isBannerShown);
    // Longer than the 45 s wait, so the refusals below come from the switch and not from the time.
    world.Run(60.0);
    world.events.clear();
    EXPECT_FALSE(ads.CanShowInterstitial());
    EXPECT_TRUE(world.AnswersAtOnce("HOME_BUTTON"));
    ads.ShowBanner(true, "start");
    EXPECT_EQ(world.WatchVideo("get_Froze", true), std::vector<bool>{true});
    // Past the two seconds after which the banner would otherwise return. This also covers the
    // ShowBanner request made before the video.
    world.Run(3.0);
    EXPECT_FALSE(network.isBannerShown) << "the banner does not come back after the video";
    EXPECT_EQ(network.Count("ShowInterstitial"), 0);
    EXPECT_EQ(world.events, (Strings{"video_ads_available rewarded get_Froze success", "video_ads_started rewarded get_Froze start",
                                     "video_ads_watch rewarded get_Froze watched"}));
}

TEST_F(AdsManagerTest, ARequestWhileAnAdvertisementIsOnScreenIsAnsweredAtOnceAndTheFirstStillEndsOnce) {
    std::vector<bool> first;
    ads.ShowRewardVideo([&first](bool isSuccess) { first.push_back(isSuccess); }, "continue");
    std::vector<bool> second;
    ads.ShowRewardVideo([&second](bool isSuccess) { second.push_back(isSuccess); }, "get_Froze");
    EXPECT_EQ(second, std::vector<bool>{false}) << "answered inside the call";
    // By now the interstitial wait has run out, so the request below is answered at once because
    // the video is still on screen.
    world.Run(50.0);
    EXPECT_TRUE(world.AnswersAtOnce("HOME_BUTTON"));
    EXPECT_EQ(network.Count("ShowRewardedAd"), 1);
    // The refused second request must not have replaced the first one's callback: the reward still
    // goes to first, and just once.
    network.notifications.RewardEarned.Raise();
    network.notifications.RewardedHidden.Raise();
    EXPECT_EQ(first, std::vector<bool>{true});
}

// Unlike a rewarded video, which answers when it closes, a clicked interstitial answers on the
// click. The close that follows must neither call back again nor add a watched event after the
// clicked one.
TEST_F(AdsManagerTest, AClickedInterstitialAnswersOnTheClickAndReportsClicked) {
    world.Run(46.0);
    int answers = 0;
    ads.ShowInterstitial([&answers] { ++answers; }, "ad_on_level_up");
    network.notifications.InterstitialDisplayed.Raise();
    network.notifications.InterstitialClicked.Raise();
    EXPECT_EQ(answers, 1);
    network.notifications.InterstitialHidden.Raise();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(world.events.back(), "video_ads_watch interstitial ad_on_level_up clicked");
}

TEST_F(AdsManagerTest, FailedLoadsAreRetriedThreeSecondsLater) {
    // Drops the start-up calls, which include a first load of both kinds, so that the retries
    // stand alone.
    network.calls.clear();
    network.notifications.InterstitialLoadFailed.Raise(204);
    network.notifications.RewardedLoadFailed.Raise(204);
    world.Run(2.9);
    EXPECT_TRUE(network.calls.empty());
    world.Run(0.2);
    EXPECT_EQ(network.calls, (Strings{"LoadInterstitial", "LoadRewardedAd"}));
}

// The event follows from the load alone: ShowBanner is not called here, and the placement is
// reported as "start" all the same.
TEST_F(AdsManagerTest, TheBannerReportsItselfWatchedTwoSecondsAfterItLoaded) {
    std::vector<int> changes;
    Engine::Subscription loaded = ads.BannerLoaded().Subscribe([&] { changes.push_back(1); });
    Engine::Subscription failed = ads.BannerLoadFailed().Subscribe([&] { changes.push_back(0); });
    network.notifications.BannerLoaded.Raise();
    EXPECT_TRUE(ads.IsBannerAvailable());
    world.Run(1.9);
    EXPECT_TRUE(world.events.empty());
    world.Run(0.2);
    EXPECT_EQ(world.events, Strings{"video_ads_watch banner start watched"});
    network.notifications.BannerLoadFailed.Raise(3);
    EXPECT_FALSE(ads.IsBannerAvailable());
    // 1 stands for a load and 0 for a failure, so the list checks that each notice was passed on
    // once and in order.
    EXPECT_EQ(changes, (std::vector<int>{1, 0}));
}

}  // namespace
