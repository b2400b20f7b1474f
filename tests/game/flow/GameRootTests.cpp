/*
 * Starts the game in a test world, often with fake services, and checks what start-up builds, in
 * which order, and how the running game answers its bus. WithFakes prepares options whose
 * factories note their calls in the fixture; a test may write a save first, then boots the world
 * with those options, and only then can use the pointers to the fakes. Start-up is tried in one
 * go, spread over frames, and refused half-way. The other tests mostly publish a message or use
 * the back key, then look at the inventory, the fakes, the windows or the application.
 */
#include "common/timers/TimersManager.h"
#include "common/windows/UIAggregator.h"
#include "common/windows/UIManager.h"
#include "engine/core/IMessagePublisher.h"
#include "engine/core/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "game/audio/IAudioManager.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/flow/GameFSM.h"
#include "game/flow/GameRoot.h"
#include "game/flow/MainMenuFSMObject.h"
#include "game/flow/MainMenuModel.h"
#include "game/messages/Messages.h"
#include "game/profile/IGameSettings.h"
#include "game/profile/IUserProfile.h"
#include "game/profile/LocalStorage.h"
#include "game/replay/IReplayService.h"
#include "game/services/IAdsManager.h"
#include "game/services/IAnalytics.h"
#include "game/services/ILocalNotifications.h"
#include "game/services/IRateUsManager.h"
#include "game/services/IStorePage.h"
#include "game/services/LocalNotificationService.h"
#include "game/ui/WindowTypes.h"
#include "tests/common/windows/WindowTestSupport.h"
#include "tests/game/flow/PlayWorld.h"
#include "tests/game/ui/FakeTutorial.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace Msg = Tessera::Messages;
using Tessera::Tests::PlayWorld;

// Advertising that records what it is asked; a rewarded video earns its
// reward when IsRewardEarned says so.
class FakeAds final : public Engine::Component, public Tessera::Ads::IAdsManager {
public:
    // The fake raises none of its four events itself; they are there so that the game has
    // something to subscribe to.
    Engine::Event<>& AdsInitialized() override { return _adsInitialized; }
    Engine::Event<>& BannerLoaded() override { return _bannerLoaded; }
    Engine::Event<>& BannerLoadFailed() override { return _bannerLoadFailed; }
    Engine::Event<>& RewardedUnavailable() override { return _rewardedUnavailable; }
    bool IsDisabled() const override { return _isDisabled; }
    void DisableAds() override { _isDisabled = true; }
    bool IsAvailable() const override { return true; }
    void Initialize(Engine::IMessagePublisher& publisher) override { Publisher = &publisher; }
    // The flag is ignored, so Banners holds the source of each request, whether it was to show or
    // to hide.
    void ShowBanner(bool /*isShow*/, std::string_view source) override { Banners.emplace_back(source); }
    // Answers before returning, so a test can publish a request and check the inventory on the
    // next line without running a frame.
    void ShowRewardVideo(std::function<void(bool)> resultCallback, std::string_view placement) override {
        Videos.emplace_back(placement);
        resultCallback(IsRewardEarned);
    }
    // An empty callback is allowed and skipped; a given one runs at once, as if the interstitial
    // were already over.
    void ShowInterstitial(std::function<void()> callback, std::string_view placement) override {
        Interstitials.emplace_back(placement);
        if (callback) {
            callback();
        }
    }
    bool CanShowInterstitial() override { return true; }

    Engine::IMessagePublisher* Publisher = nullptr;
    std::vector<std::string> Banners;
    std::vector<std::string> Videos;
    std::vector<std::string> Interstitials;
    // Read anew at each call, so a test can change the outcome between two videos.
    bool IsRewardEarned = true;

private:
    Engine::Event<> _adsInitialized;
    Engine::Event<> _bannerLoaded;
    Engine::Event<> _bannerLoadFailed;
    Engine::Event<> _rewardedUnavailable;
    bool _isDisabled = false;
};

// Analytics that counts the pauses it hears on the receiver it was built with.
class FakeAnalytics final : public Tessera::Analytics::IAnalytics {
public:
    // The counter belongs to the fixture and is reached by reference, so a test can read it
    // although the game owns this object.
    explicit FakeAnalytics(Engine::IMessageReceiver& receiver, int& pauses)
        : _pauses(receiver.Receive<Msg::ApplicationPauseMessage>([&pauses](const Msg::ApplicationPauseMessage&) { ++pauses; })) {}
    void SendEvent(const Tessera::Analytics::BaseAnalyticsEvent& /*event*/) override {}

private:
    Engine::Subscription _pauses;
};

// Silence that notes the music switch it was initialised with.
class FakeAudio final : public Tessera::Audio::IAudioManager {
public:
    FakeAudio(Tessera::Profile::IGameSettings& settings, std::vector<bool>& musicAtInitialize)
        : _settings(settings), _musicAtInitialize(musicAtInitialize) {}
    // Reads the switch at this moment and not in the constructor, so the noted value shows whether
    // the saved settings were in place by then. Each call adds an entry, which would also reveal a
    // second initialisation.
    void Initialize() override { _musicAtInitialize.push_back(_settings.IsMusicOn()); }

private:
    Tessera::Profile::IGameSettings& _settings;
    std::vector<bool>& _musicAtInitialize;
};

// The game with fakes in place of advertising, analytics, audio and the
// tutorial; every factory call is journaled by its service's name.
struct GameRootFixture : ::testing::Test {
    PlayWorld world;
    std::vector<std::string> made;
    // This pointer and the tutorial's are null until their factories run during start-up. Neither
    // owns its object: the advertising is a component of a scene object, and the tutorial is
    // handed to the game.
    FakeAds* ads = nullptr;
    Tessera::Tests::FakeTutorial* tutorial = nullptr;
    int analyticsPauses = 0;
    std::vector<bool> musicAtInitialize;

    void SetUp() override { ASSERT_TRUE(world.IsStarted()); }

    // InAppManager, ReplayManager, StorePage, RateUsManager and LocalNotifications keep their
    // default factory, which is captured as make before the assignment puts the journaling wrapper
    // in its place. Advertising, tutorial, analytics and audio are replaced by fakes. The lambdas
    // hold the fixture's address, so the options must not be used after the fixture is gone.
    FSM::Bootstrapper::Options WithFakes() {
        FSM::Bootstrapper::Options options;
        FSM::GameServices& services = options.Root.Services;
        services.InAppManager = [this, make = services.InAppManager](Engine::GameObject& object, const Engine::Runtime& runtime) {
            made.emplace_back("InAppManager");
            return make(object, runtime);
        };
        services.ReplayManager = [this, make = services.ReplayManager](Engine::MessageBus& bus, Tessera::Profile::IUserProfile& profile,
                                                                       Common::IRoutineRunner& routines, const Engine::Runtime& runtime) {
            made.emplace_back("ReplayManager");
            return make(bus, profile, routines, runtime);
        };
        services.AdsManager = [this](Engine::GameObject& object, const Engine::Runtime&) -> Engine::Handle<Tessera::Ads::IAdsManager> {
            made.emplace_back("AdsManager");
            // The scene object owns the component; the fixture keeps only its address, and the
            // game receives a handle.
            ads = &object.AddComponent<FakeAds>();
            return ads->GetHandle<FakeAds>();
        };
        services.TutorialManager = [this](const Engine::Runtime&, const Tessera::Configs::IGamePlayConfig&, Tessera::Profile::IUserProfile&,
                                          Engine::MessageBus&,
                                          Tessera::Storages::PreferencesStorage&) -> std::unique_ptr<Tessera::Tutorial::ITutorialService> {
            made.emplace_back("TutorialManager");
            auto fake = std::make_unique<Tessera::Tests::FakeTutorial>();
            // The raw pointer is taken before the return moves ownership to the caller.
            tutorial = fake.get();
            return fake;
        };
        services.Analytics = [this](Engine::IMessageReceiver& receiver, Common::IApplication&, const Engine::Runtime&) {
            made.emplace_back("Analytics");
            return std::make_unique<FakeAnalytics>(receiver, analyticsPauses);
        };
        services.AudioManager = [this](Common::RoutineRunner&, Common::ResourcesManager&, Tessera::Profile::IGameSettings& settings,
                                       Engine::IMessageReceiver&, const Engine::Runtime&) {
            made.emplace_back("AudioManager");
            return std::make_unique<FakeAudio>(settings, musicAtInitialize);
        };
        services.StorePage = [this, make = services.StorePage] {
            made.emplace_back("StorePage");
            return make();
        };
        services.RateUsManager = [this, make = services.RateUsManager](Engine::MessageBus& bus, Tessera::Profile::IUserProfile& profile,
                                                                       const Tessera::Configs::IGamePlayConfig& config,
                                                                       Tessera::Ads::IAdsManager& advertising) {
            made.emplace_back("RateUsManager");
            // FakeAds has two base classes, so its address as an IAdsManager can differ from its
            // address as a FakeAds; the cast makes both sides name the same base. The check also
            // relies on the AdsManager factory having run earlier.
            EXPECT_EQ(&advertising, static_cast<Tessera::Ads::IAdsManager*>(ads)) << "the rate-us flow asks the advertising in use";
            return make(bus, profile, config, advertising);
        };
        services.LocalNotifications = [this, make = services.LocalNotifications](const Engine::Runtime& runtime) {
            made.emplace_back("LocalNotifications");
            return make(runtime);
        };
        return options;
    }

    // Writes a save that the game reads at start-up, so it has to be called before Boot. The
    // argument is JSON text kept as a string field of an outer object, and LocalStorage then
    // encodes the text of that object.
    void Save(const char* consumables) {
        Common::JsonValue data = Common::JsonValue::object();
        data["Consumables"] = consumables;
        std::filesystem::create_directories(world.DataPath());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the caller boots the game.
        std::ofstream(world.DataPath() / "save", std::ios::binary) << Tessera::Storages::LocalStorage::Encode(Common::Json::Encode(data));
    }

    // Usable only after Boot, since it goes through the game's root.
    Common::IInventory& Inventory() { return world.Root().UserProfile().Inventory().Inventory(); }
};

TEST_F(GameRootFixture, StartUpMakesEachServiceOnceInItsOrderAndWiresItBeforeTheMainMenu) {
    Save(R"({"Froze":4,"MusicOn":0})");
    world.Boot(WithFakes());
    FSM::GameRoot& root = world.Root();
    ASSERT_TRUE(root.IsRunning());
    // The whole list is compared, so a service that is left out, made twice or made out of turn
    // fails here.
    EXPECT_EQ(made, (std::vector<std::string>{"InAppManager", "AdsManager", "ReplayManager", "TutorialManager", "Analytics", "AudioManager",
                                              "StorePage", "RateUsManager", "LocalNotifications"}));

    // The profile was read from the data folder before the audio and the tutorial were initialised.
    EXPECT_EQ(Inventory().GetConsumableCount("Froze"), 4);
    EXPECT_EQ(musicAtInitialize, std::vector<bool>{false}) << "the audio starts with the saved music switch, once";
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->InitializeCount, 1);
    // The periodic save runs on the timers (entered at their next tick).
    world.Seconds(0.1);
    EXPECT_NE(root.TimersManager().GetTimer({Common::TimerType::SaveUser, 0}), nullptr);
    // Tomorrow's reminder is kept in the data folder, the only one scheduled.
    const auto reminders = Common::Json::Decode(world.Data().ReadText(Tessera::LocalNotificationService::FileName).value_or(""));
    ASSERT_TRUE(reminders && reminders->is_array() && reminders->size() == 1U);
    EXPECT_EQ((*reminders)[0]["Id"], 1);
    EXPECT_EQ((*reminders)[0]["Title"], "Can you solve it?");
    // A day is 24 * 60 * 60 = 86400 seconds, counted from the world's start time, with one second
    // of slack either way.
    EXPECT_NEAR((*reminders)[0]["DueUnixSeconds"].get<double>(), PlayWorld::StartUnixSeconds + 24 * 60 * 60, 1.0);

    // Advertising publishes on the game's bus and showed the start banner.
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->Publisher, static_cast<Engine::IMessagePublisher*>(&world.Bus()));
    EXPECT_EQ(ads->Banners, std::vector<std::string>{"start"});
    // The application's pause reaches the bus, where analytics hears it.
    world.App().NotifyPause(true);
    EXPECT_EQ(analyticsPauses, 1);

    // The window manager answers the bus.
    ASSERT_TRUE(root.UIManager().IsRegistered(Tessera::UI::WindowTypes::Loader()));
    world.Bus().Publish<Msg::UIOpenWindowMessage>(std::make_shared<Common::BaseWindowModel>(Tessera::UI::WindowTypes::Loader()));
    EXPECT_NE(root.UIManager().GetActiveWindow(Tessera::UI::WindowTypes::Loader()), nullptr);

    // Last, the main menu, with a model that starts games with the advertising in use.
    const auto* menu = root.Fsm().CurrentStateAs<FSM::MainMenuFSMObject>();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->Model(), nullptr);
    EXPECT_EQ(&menu->Model()->AdsManager(), static_cast<Tessera::Ads::IAdsManager*>(ads));
    // Each name is looked for among all root objects of the scene, so their order does not matter.
    for (const char* name : {"InAppManager", "App", "AdsManager", "UIRoot"}) {
        bool isFound = false;
        for (std::size_t i = 0; i < world.World().RootCount(); ++i) {
            isFound = isFound || world.World().Root(i).Name() == name;
        }
        EXPECT_TRUE(isFound) << name;
    }
}

// A factory that returns a null pointer must end start-up with an error in the log, a quit request
// and exit code 1, and must leave the root uninitialised.
TEST_F(GameRootFixture, AServiceFactoryThatMakesNothingStopsStartUpBeforeTheMainMenu) {
    FSM::Bootstrapper::Options options = WithFakes();
    // Takes the place of the journaling factory set by WithFakes, so this call adds no "Analytics"
    // entry to the list.
    options.Root.Services.Analytics = [](Engine::IMessageReceiver&, Common::IApplication&, const Engine::Runtime&) {
        return std::unique_ptr<Tessera::Analytics::IAnalytics>();
    };
    Engine::LogCapture log;
    world.Boot(std::move(options));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "The game cannot start: no analytics"));
    EXPECT_FALSE(world.Root().IsInitialized());
    EXPECT_TRUE(world.App().IsQuitRequested());
    EXPECT_EQ(world.App().ExitCode(), 1);
}

TEST_F(GameRootFixture, ASpreadStartUpMakesItsServicesOverManyFramesThenRunsAndOpensTheMenuAFrameApart) {
    FSM::Bootstrapper::Options options = WithFakes();
    // Reporting every frame as spent limits start-up to one step per frame, which makes the
    // spreading visible to the loop below.
    options.IsFrameSpent = [] { return true; };
    world.Boot(std::move(options));
    FSM::GameRoot& root = world.Root();
    EXPECT_FALSE(root.IsInitialized()) << "the first frame runs the first step only";
    // Boot has already run the first frame, so whatever that frame made is the starting count
    // here, and the frame counter begins at 1.
    std::size_t madeBefore = made.size();
    int framesThatMade = 0;
    int frames = 1;
    // The bound of 100 ends the loop if start-up never finishes; the assertion after it then
    // fails.
    for (; !root.IsRunning() && frames < 100; ++frames) {
        const bool wasInitialized = root.IsInitialized();
        world.Frame();
        // The reminders' step makes the rate-us flow and the notifications together.
        EXPECT_LE(made.size(), madeBefore + 2) << "frame " << frames << " made " << made.back();
        framesThatMade += made.size() > madeBefore ? 1 : 0;
        madeBefore = made.size();
        // Reads as an implication: if the root was initialised before this frame, it must be
        // running after it. On the frames before that, the check passes by itself.
        EXPECT_TRUE(!wasInitialized || root.IsRunning()) << "the game runs the frame after the last step";
    }
    ASSERT_TRUE(root.IsRunning());
    EXPECT_GT(frames, 10);
    // Nine services, with the last two made together, give eight frames that make something. The
    // limit of seven leaves room for one of them to fall in the frame that Boot ran, which the
    // loop does not count.
    EXPECT_GE(framesThatMade, 7);
    EXPECT_EQ(made, (std::vector<std::string>{"InAppManager", "AdsManager", "ReplayManager", "TutorialManager", "Analytics", "AudioManager",
                                              "StorePage", "RateUsManager", "LocalNotifications"}));
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->InitializeCount, 1);
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->Banners, std::vector<std::string>{"start"});
    // The run's start (its music the longest part) and the menu's first frame are frames apart.
    EXPECT_FALSE(root.IsMenuOpened());
    EXPECT_EQ(root.Fsm().CurrentStateAs<FSM::MainMenuFSMObject>(), nullptr);
    // A single further frame must be enough to go from running to the open menu.
    world.Frame();
    EXPECT_TRUE(root.IsMenuOpened());
    EXPECT_NE(root.Fsm().CurrentStateAs<FSM::MainMenuFSMObject>(), nullptr);
}

TEST_F(GameRootFixture, ARefusalInASpreadStartUpEndsItsSteps) {
    FSM::Bootstrapper::Options options = WithFakes();
    options.IsFrameSpent = [] { return true; };
    options.Root.Services.Analytics = [](Engine::IMessageReceiver&, Common::IApplication&, const Engine::Runtime&) {
        return std::unique_ptr<Tessera::Analytics::IAnalytics>();
    };
    Engine::LogCapture log;
    world.Boot(std::move(options));
    // Forty frames would give the later steps time to run if the refusal had not ended them.
    world.Frames(40);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "The game cannot start: no analytics"));
    // The list stops at the service before analytics, because the refusing factory adds no entry
    // of its own.
    EXPECT_EQ(made, (std::vector<std::string>{"InAppManager", "AdsManager", "ReplayManager", "TutorialManager"}))
        << "no step after the refusal";
    EXPECT_FALSE(world.Root().IsInitialized());
    EXPECT_FALSE(world.Root().IsRunning());
    EXPECT_TRUE(world.App().IsQuitRequested());
    EXPECT_EQ(world.App().ExitCode(), 1);
}

TEST_F(GameRootFixture, AdvertisingIsOffWhenEitherNoAdsCounterWasSavedAndOnOtherwise) {
    struct Case {
        const char* Consumables;
        bool IsDisabled;
    };
    for (const Case& item : {Case{R"({"NoAds":1})", true}, Case{R"({"noads":1})", true}, Case{R"({"Score":3})", false}}) {
        // A save is read at start-up, so each case needs a world of its own. The fixture's world
        // is not booted here, and Save is not used because it writes into that world's folder.
        PlayWorld fresh;
        std::filesystem::create_directories(fresh.DataPath());
        Common::JsonValue data = Common::JsonValue::object();
        data["Consumables"] = item.Consumables;
        std::ofstream(fresh.DataPath() / "save", std::ios::binary) << Tessera::Storages::LocalStorage::Encode(Common::Json::Encode(data));
        // Boots with the default services, so the switch is read from the game's own advertising
        // manager and not from FakeAds.
        fresh.Boot();
        EXPECT_EQ(fresh.Root().AdsManager().IsDisabled(), item.IsDisabled) << item.Consumables;
    }
}

TEST_F(GameRootFixture, ASuccessfulPurchaseGrantsBothNoAdsCountersInOneUpdate) {
    world.Boot();
    // Each message adds one inner list, so the outer size counts the updates and each inner list
    // shows what one update held.
    std::vector<std::vector<Common::ConsumablePair>> updates;
    Engine::Subscription watch = world.Bus().Receive<Msg::UpdateConsumablesMessage>(
        [&](const Msg::UpdateConsumablesMessage& message) { updates.push_back(message.ConsumableData()); });
    // The failed purchase comes first, to show that it sends no update and leaves advertising on.
    world.Bus().Publish<Msg::PurchaseResultMessage>(false, Msg::StoreProduct{});
    EXPECT_TRUE(updates.empty());
    EXPECT_FALSE(world.Root().AdsManager().IsDisabled());
    world.Bus().Publish<Msg::PurchaseResultMessage>(true, [] {
        Msg::StoreProduct product;
        product.Id = "noads";
        return product;
    }());
    // One outer entry holding two pairs means that both counters were raised by the same message.
    EXPECT_EQ(updates, (std::vector<std::vector<Common::ConsumablePair>>{{{"NoAds", 1}, {"noads", 1}}}));
    EXPECT_TRUE(world.Root().AdsManager().IsDisabled());
}

TEST_F(GameRootFixture, TheInfoButtonReplaysTheTutorialAndLeavesTheMarkThatItWasDone) {
    world.Boot(WithFakes());
    ASSERT_NE(tutorial, nullptr);
    const std::string uid = world.Root().GamePlayConfig().TutorialComplete()->Uid();
    // Sets the mark by hand, so the check after the replay shows that it was neither left cleared
    // nor counted twice.
    Inventory().UpdateConsumables({{uid, 1}});
    // Start-up may already have initialised the tutorial, so the count after the click is compared
    // with the one before it and not with a fixed number.
    const int initializations = tutorial->InitializeCount;
    world.Bus().Publish<Msg::SystemStartTutotialClickMessage>();
    EXPECT_EQ(Inventory().GetConsumableCount(uid), 1);
    EXPECT_EQ(tutorial->ReplayCount, 1);
    EXPECT_EQ(tutorial->InitializeCount, initializations);
}

TEST_F(GameRootFixture, ARewardedVideoAddsItsCountOnlyWhenTheRewardWasEarned) {
    world.Boot(WithFakes());
    Inventory().UpdateConsumables({{"Froze", 2}});
    ads->IsRewardEarned = false;
    // The unearned video leaves the count at 2, and the earned one below adds 3 to make 5. Both
    // requests still reach the advertising, so the placement is listed twice.
    world.Bus().Publish<Msg::InsufficientResourcesMessage>("Froze", 3, "get_Froze");
    EXPECT_EQ(Inventory().GetConsumableCount("Froze"), 2);
    ads->IsRewardEarned = true;
    world.Bus().Publish<Msg::InsufficientResourcesMessage>("Froze", 3, "get_Froze");
    EXPECT_EQ(Inventory().GetConsumableCount("Froze"), 5);
    EXPECT_EQ(ads->Videos, (std::vector<std::string>{"get_Froze", "get_Froze"}));
}

TEST_F(GameRootFixture, AnInterstitialRequestShowsOneUnderItsPlacementAndTheGameGoesOnAfterIt) {
    world.Boot(WithFakes());
    bool wasCalledBack = false;
    // The fake calls back within the request, so the flag is already set when Publish returns and
    // no frame is needed.
    world.Bus().Publish<Msg::InterstitialMessage>("HOME_BUTTON", [&] { wasCalledBack = true; });
    EXPECT_EQ(ads->Interstitials, std::vector<std::string>{"HOME_BUTTON"});
    EXPECT_TRUE(wasCalledBack);
}

TEST_F(GameRootFixture, CloseApplicationQuitsWithItsExitCode) {
    world.Boot();
    // The code 3 differs from both the usual success code 0 and the start-up failure code 1, so
    // the check shows that the message's own code was passed on.
    world.Bus().Publish<Msg::CloseApplicationMessage>(3);
    EXPECT_TRUE(world.App().IsQuitRequested());
    EXPECT_EQ(world.App().ExitCode(), 3);
}

TEST_F(GameRootFixture, TheBackKeyClosesTheTopWindowThatOffersAClose) {
    // This template gives the test window a view with a wired close button, which is what lets the
    // back key close it.
    world.Templates().Register("prefabs/TestView", [](Engine::Scene& scene) -> Engine::GameObject& {
        auto& root = scene.CreateGameObject("TestView");
        auto& view = root.AddComponent<Tessera::Tests::TestView>();
        view.WireCloseButton(scene.CreateGameObject("CloseButton", &root));
        return root;
    });
    world.Boot();
    // A window built here stands for any window whose view has a close button.
    Common::UIManager& windows = world.Root().UIManager();
    // In the main menu it asks whether to quit; on that question it closes the question.
    EXPECT_TRUE(windows.OnEscapeClick());
    EXPECT_NE(windows.GetActiveWindow(Tessera::UI::WindowTypes::Message()), nullptr);
    EXPECT_TRUE(windows.OnEscapeClick());
    EXPECT_EQ(windows.GetActiveWindow(Tessera::UI::WindowTypes::Message()), nullptr);
    EXPECT_FALSE(world.App().IsQuitRequested());
    // The test keeps its own shared pointer, so Closes can still be read after the window has been
    // closed.
    auto window = std::make_shared<Tessera::Tests::TestWindow>(world.Root().UIAggregator(), "Test", false);
    windows.AddWindow(window);
    // The model carries the type "Test", the same name the window was made with, so the request
    // opens that window.
    world.Bus().Publish<Msg::UIOpenWindowMessage>(std::make_shared<Common::BaseWindowModel>(Common::WindowType("Test")));
    ASSERT_EQ(windows.GetTopWindow(), window.get());
    // This time the key goes through the input and not straight to OnEscapeClick, so the path from
    // the keyboard to the window manager is covered too.
    world.Input().PushKeyDown(Engine::KeyCode::Escape);
    world.Frame();
    world.Input().PushKeyUp(Engine::KeyCode::Escape);
    world.Frame();
    EXPECT_EQ(windows.GetActiveWindow(Common::WindowType("Test")), nullptr);
    // Exactly one close is expected: neither the frame after the press nor the release may close
    // the window again.
    EXPECT_EQ(window->Closes, 1);
}

// A web page cannot end itself: there the menu's back key must not offer a quit that leaves a dead page.
TEST_F(GameRootFixture, TheMenusBackKeyOffersNoQuitWhereThePlatformCannotQuit) {
    // Set before Boot, so that the menu starts under this setting.
    world.App().SetQuitOffered(false);
    world.Boot();
    Common::UIManager& windows = world.Root().UIManager();
    // False tells the caller that the key led to nothing: no question was opened, and the menu
    // itself stays.
    EXPECT_FALSE(windows.OnEscapeClick());
    EXPECT_EQ(windows.GetActiveWindow(Tessera::UI::WindowTypes::Message()), nullptr);
    EXPECT_NE(windows.GetActiveWindow(Tessera::UI::WindowTypes::MainMenu()), nullptr);
    EXPECT_FALSE(world.App().IsQuitRequested());
}

}  // namespace
