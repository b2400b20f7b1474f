/*
 * Plays advertising and purchase scenes in a booted game and checks what comes of them: callbacks,
 * inventory counts, window messages and the pixels of a saved screenshot. Each test boots a world,
 * publishes messages on its bus, and looks up the card, banner or purchase sheet that the scene
 * then holds. Game time moves when a test runs frames or seconds, so a value read straight after a
 * publish shows what happened inside that call. A world has to be booted before its inventory or
 * views are looked up, and a view has to be looked up again after it was closed.
 */
#include "engine/assets/Resources.h"
#include "engine/render/PixelImage.h"
#include "engine/sdl/SdlImageDecoder.h"
#include "engine/ui/Button.h"
#include "game/flow/GameStageFsmObject.h"
#include "game/gameplay/GameMode.h"
#include "game/messages/Messages.h"
#include "game/profile/IUserProfile.h"
#include "game/services/HouseAdView.h"
#include "game/services/HouseAdsConfig.h"
#include "game/services/HouseBannerView.h"
#include "game/services/IAdsManager.h"
#include "game/services/LocalStoreBackend.h"
#include "game/services/LocalStoreConfirmView.h"
#include "tests/game/flow/PlayWorld.h"
#include "tests/support/AssetsFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

// The desktop stand-ins inside the running game, headless at 450 × 800: the
// house cards and banner, and the local store, as a player meets them.

namespace {

namespace Msg = Tessera::Messages;
using Tessera::Ads::AdsNetworkChoice;
using Tessera::Ads::HouseAdView;
using Tessera::Tests::PlayWorld;

struct Rgb {
    int R, G, B;
};

// Takes the low three bytes as red, green and blue and drops the top byte: 0x2E3650 becomes 46,
// 54, 80.
Rgb Split(std::uint32_t pixel) {
    return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF), static_cast<int>(pixel & 0xFF)};
}
// Each channel is compared by itself, so with the default tolerance an expected 46 accepts 34 to
// 58, both ends included.
bool IsNear(Rgb pixel, Rgb expected, int tolerance = 12) {
    return std::abs(pixel.R - expected.R) <= tolerance && std::abs(pixel.G - expected.G) <= tolerance &&
           std::abs(pixel.B - expected.B) <= tolerance;
}
// The accent of the house cards and the banner.
bool IsAccent(Rgb pixel) {
    // A band rather than one exact colour: green must lie from 141 to 199 while red is above 200
    // and blue below 90, which keeps white and grey pixels out.
    return pixel.R > 200 && pixel.G > 140 && pixel.G < 200 && pixel.B < 90;
}

// The world is constructed with the fixture but not booted, so that a test can choose its
// advertising network first.
struct HouseAds : ::testing::Test {
    PlayWorld world;
    Tessera::Tests::TempFolder pictures;

    // A fatal failure here makes GoogleTest skip the test body, so no test goes on with a world
    // that did not start.
    void SetUp() override { ASSERT_TRUE(world.IsStarted()); }
    void Boot(AdsNetworkChoice choice = AdsNetworkChoice::House) {
        FSM::Bootstrapper::Options options;
        // A fixed seed gives every boot through this helper the same random sequence to start
        // from.
        options.Root.FixedSeed = 7;
        options.Root.Services = FSM::DefaultGameServices(choice);
        world.Boot(options);
    }
    Common::IInventory& Inventory() { return world.Root().UserProfile().Inventory().Inventory(); }
    HouseAdView* Card() { return world.World().FindObjectOfType<HouseAdView>(); }
    // The argument lets the search return a banner that is switched off; the banner test reads its
    // inactive state through this lookup.
    Tessera::Ads::HouseBannerView* Banner() { return world.World().FindObjectOfType<Tessera::Ads::HouseBannerView>(true); }
    static void Click(Engine::GameObject& view, const char* path1, const char* path2) {
        // The path is walked one level at a time. A missing parent leaves the child null too, so
        // the one assertion covers both steps. Being fatal, it ends this helper, but the calling
        // test carries on after it.
        Engine::GameObject* parent = view.FindChild(path1);
        Engine::GameObject* child = parent ? parent->FindChild(path2) : nullptr;
        ASSERT_NE(child, nullptr) << path1 << "/" << path2;
        child->GetComponent<Engine::Button>()->Click();
    }

    // The frame as a player sees it, also written where a person can look at it.
    Engine::PixelImage Screenshot(const std::string& name) {
        std::filesystem::path folder = pictures.Path();
        // An empty variable counts as unset, and the pictures then go to the fixture's temporary
        // folder.
        if (const char* chosen = std::getenv("TESSERA_SCREENSHOT_DIR"); chosen && *chosen) {
            folder = chosen;
        }
        std::filesystem::create_directories(folder);
        const auto file = folder / name;
        // The redraw is requested before the frame runs, so that the saved picture shows the state
        // the test has just set up. The game moves on by that one frame as well.
        world.Presentation().RequestRedraw();
        world.Frame();
        EXPECT_TRUE(world.Presentation().SaveScreenshot(file)) << file;
        std::cout << "screenshot: " << file.string() << "\n";
        // The picture is read back from the file and decoded, so the pixel checks cover what was
        // really written. The checks in here are EXPECTs because a fatal assertion cannot be used
        // in a function that returns a value.
        std::ifstream stream(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << stream.rdbuf();
        Engine::PixelImage image;
        EXPECT_TRUE(Engine::SdlImageDecoder().DecodeImage(bytes.str(), image));
        return image;
    }
};

TEST_F(HouseAds, ARewardedCardCountsDownAndGrantsOnlyWhenWatchedToTheEnd) {
    Boot();
    // Starting from zero makes the later counts of 0 and 1 speak for the reward alone.
    Inventory().UpdateConsumables({{"Froze", 0}});
    world.Bus().Publish<Msg::InsufficientResourcesMessage>("Froze", 1, "get_Froze");
    // The card is looked up with no frame in between: it has to be in the scene by the time the
    // publish returns.
    HouseAdView* card = Card();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CountdownText(), "reward in 5 s");
    EXPECT_TRUE(card->IsCloseShown()) << "a rewarded video may be left at any time";
    world.Seconds(2.0);
    EXPECT_EQ(card->CountdownText(), "reward in 3 s");

    const Engine::PixelImage image = Screenshot("house_rewarded.png");
    // The pixel positions below are written for a screen 450 wide, so another width ends the test
    // here instead of failing in confusing ways.
    ASSERT_EQ(image.Width, 450);
    // The game behind is dimmed, the card stands in the middle, and its countdown is drawn in the accent.
    const Rgb corner = Split(image.At(4, 4));
    // The three channels together must stay under 144, an average below 48 of 255.
    EXPECT_LT(corner.R + corner.G + corner.B, 3 * 0x30) << "the screen behind the card is dimmed";
    EXPECT_TRUE(IsNear(Split(image.At(60, 337)), {0x2E, 0x36, 0x50})) << "the card fills the middle";
    // Counts accent pixels in a window of 250 by 40, which is 10,000 pixels. More than 100 of them
    // is enough to tell drawn text from none without depending on the exact glyphs.
    int accent = 0;
    for (int y = 575; y < 615; ++y) {
        for (int x = 100; x < 350; ++x) {
            accent += IsAccent(Split(image.At(x, y))) ? 1 : 0;
        }
    }
    EXPECT_GT(accent, 100) << "the countdown is on the card";

    Click(card->GetGameObject(), "Card", "Close");
    // The closed card is looked for after one more frame, not in the frame of the click.
    world.Frame();
    EXPECT_EQ(Card(), nullptr);
    EXPECT_EQ(Inventory().GetConsumableCount("Froze"), 0) << "closed before the end: nothing";

    world.Bus().Publish<Msg::InsufficientResourcesMessage>("Froze", 1, "get_Froze");
    card = Card();
    ASSERT_NE(card, nullptr) << "the next video was ready at once";
    // A tenth of a second beyond the five-second countdown, so the end does not hang on how the
    // frame steps add up.
    world.Seconds(5.1);
    EXPECT_TRUE(card->IsFinished());
    EXPECT_EQ(card->CountdownText(), "Reward earned: close to collect it");
    EXPECT_EQ(Inventory().GetConsumableCount("Froze"), 0) << "granted when the video closes";
    // The count was still 0 with the card finished but open, so the 1 below can come from closing
    // it.
    Click(card->GetGameObject(), "Card", "Close");
    world.Seconds(1.0);
    EXPECT_EQ(Inventory().GetConsumableCount("Froze"), 1);
}

TEST_F(HouseAds, AnInterstitialOffersItsCloseAfterThreeSecondsAndThenLetsTheGameGoOn) {
    Boot();
    // One second more than the 45 s that have to pass in a run before the first interstitial.
    world.Seconds(46.0);
    int answers = 0;
    world.Bus().Publish<Msg::InterstitialMessage>("HOME_BUTTON", [&answers] { ++answers; });
    HouseAdView* card = Card();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->IsCloseShown());
    // The 2.9 s here and the 0.2 s below bracket the three-second mark: no close button at 2.9 s,
    // a close button at 3.1 s.
    world.Seconds(2.9);
    EXPECT_FALSE(card->IsCloseShown());
    EXPECT_EQ(answers, 0) << "the game waits while the card is up";
    // With 0.1 s left the text still says 1, so the remaining time is rounded up to whole seconds.
    EXPECT_EQ(card->CountdownText(), "close in 1 s");
    world.Seconds(0.2);
    ASSERT_TRUE(card->IsCloseShown());
    EXPECT_EQ(card->CountdownText(), "") << "once the close button shows, no count is left to announce";
    const Engine::PixelImage image = Screenshot("house_interstitial_closable.png");
    // The same window of pixels in which the rewarded card shows its countdown, so zero here means
    // the text is gone and not that the wrong place was searched.
    int accent = 0;
    for (int y = 575; y < 615; ++y) {
        for (int x = 100; x < 350; ++x) {
            accent += IsAccent(Split(image.At(x, y))) ? 1 : 0;
        }
    }
    EXPECT_EQ(accent, 0) << "nothing is drawn where the count stood";
    Click(card->GetGameObject(), "Card", "Close");
    // The callback has run inside the click, before another frame; the card itself is checked a
    // frame later.
    EXPECT_EQ(answers, 1);
    world.Frame();
    EXPECT_EQ(Card(), nullptr);
}

TEST_F(HouseAds, TheBannerSitsAtTheBottomUnderTheBoardAndStepsAsideForAVideo) {
    Boot();
    ASSERT_NE(world.StartNewGame<FSM::GameStageFsmObject>(Tessera::GamePlay::GameMode::Stage()), nullptr);
    world.Seconds(1.0);
    ASSERT_NE(Banner(), nullptr);
    ASSERT_TRUE(Banner()->GetGameObject().IsActiveInHierarchy());
    // The expected height is read from the same configuration file the game ships with, so
    // changing it there does not break this test.
    const float height = Tessera::Ads::HouseAdsConfig::Load(Engine::Resources(Tessera::Tests::AssetsFolder())).BannerHeight();
    EXPECT_FLOAT_EQ(Banner()->Height(), height);

    const Engine::PixelImage image = Screenshot("house_banner.png");
    // The configured design units at this screen's scale of 0.6.
    const int rows = static_cast<int>(height * 0.6F);
    // One sample near each edge of the strip, and below the loop one just above it. For a height
    // of 100 units, rows is 60: on a screen 800 high the accent must be at rows 795 and 745 and
    // absent at row 734.
    for (const int y : {image.Height - 5, image.Height - rows + 5}) {
        EXPECT_TRUE(IsAccent(Split(image.At(8, y)))) << "the strip at row " << y;
    }
    EXPECT_FALSE(IsAccent(Split(image.At(8, image.Height - rows - 6)))) << "and no higher";

    world.Bus().Publish<Msg::InsufficientResourcesMessage>("Froze", 1, "get_Froze");
    EXPECT_FALSE(Banner()->GetGameObject().IsActiveInHierarchy()) << "no banner during a full-screen advertisement";
    Click(Card()->GetGameObject(), "Card", "Close");
    // 1.9 s and then 0.2 s bracket the two seconds after closing: still hidden at 1.9 s, back at
    // 2.1 s.
    world.Seconds(1.9);
    EXPECT_FALSE(Banner()->GetGameObject().IsActiveInHierarchy());
    world.Seconds(0.2);
    EXPECT_TRUE(Banner()->GetGameObject().IsActiveInHierarchy()) << "back two seconds after";
}

// Without advertising, or with advertising that never displays, every
// request ends in the frame it was made and nothing appears.
TEST_F(HouseAds, WithoutWorkingAdvertisingEveryRequestEndsAtOnce) {
    for (const AdsNetworkChoice choice : {AdsNetworkChoice::None, AdsNetworkChoice::Fail}) {
        // Each choice gets a world of its own, so nothing from the first network reaches the
        // second; the fixture's world stays unbooted here.
        PlayWorld fresh;
        FSM::Bootstrapper::Options options;
        options.Root.Services = FSM::DefaultGameServices(choice);
        fresh.Boot(options);
        // Waiting past the 45 s pace means the interstitial below is not held back merely for
        // coming too early.
        fresh.Seconds(46.0);
        Tessera::Ads::IAdsManager& ads = fresh.Root().AdsManager();
        EXPECT_EQ(ads.IsAvailable(), choice == AdsNetworkChoice::Fail) << "a failing network still loads";
        std::vector<bool> rewards;
        int interstitials = 0;
        ads.ShowRewardVideo([&rewards](bool isSuccess) { rewards.push_back(isSuccess); }, "continue");
        fresh.Bus().Publish<Msg::InterstitialMessage>("RESTART_LEVEL", [&interstitials] { ++interstitials; });
        // Exactly one answer, and it is a refusal. Both requests are checked before the next frame
        // runs, which is what ending at once means here.
        EXPECT_EQ(rewards, std::vector<bool>{false});
        EXPECT_EQ(interstitials, 1);
        fresh.Frame();
        EXPECT_EQ(fresh.World().FindObjectOfType<HouseAdView>(), nullptr);
        auto* banner = fresh.World().FindObjectOfType<Tessera::Ads::HouseBannerView>();
        EXPECT_TRUE(banner == nullptr || !banner->GetGameObject().IsActiveInHierarchy());
    }
}

// Cancels a purchase, then buys, then boots a second world that receives nothing but the receipts
// file.
TEST_F(HouseAds, BuyingRemoveAdsTurnsAdvertisingOffForGoodAlsoAfterARestart) {
    Boot();
    world.Bus().Publish<Msg::PurchaseMessage>("noads");
    auto* confirmation = world.World().FindObjectOfType<Tessera::LocalStoreConfirmView>();
    ASSERT_NE(confirmation, nullptr);
    const Engine::PixelImage image = Screenshot("store_confirm.png");
    EXPECT_TRUE(IsNear(Split(image.At(40, 400)), {0x2E, 0x36, 0x50})) << "the confirmation panel is up";

    Click(confirmation->GetGameObject(), "Panel", "Cancel");
    world.Frame();
    EXPECT_FALSE(world.Root().AdsManager().IsDisabled()) << "cancelled: nothing bought";
    // Cancelling must leave no receipt behind, because a receipt alone is enough to switch
    // advertising off in the restarted world below.
    EXPECT_FALSE(std::filesystem::exists(world.DataPath() / Tessera::LocalStoreBackend::ReceiptsFile));

    world.Bus().Publish<Msg::PurchaseMessage>("noads");
    confirmation = world.World().FindObjectOfType<Tessera::LocalStoreConfirmView>();
    ASSERT_NE(confirmation, nullptr);
    Click(confirmation->GetGameObject(), "Panel", "Buy");
    world.Frame();
    EXPECT_TRUE(world.Root().AdsManager().IsDisabled()) << "granted at once, though the store started moments ago";
    // The purchase leaves two inventory entries whose names differ only in case, and each must be
    // counted once.
    EXPECT_EQ(Inventory().GetConsumableCount("NoAds"), 1);
    EXPECT_EQ(Inventory().GetConsumableCount("noads"), 1);
    auto* banner = Banner();
    EXPECT_TRUE(banner == nullptr || !banner->GetGameObject().IsActiveInHierarchy());

    // A restart that kept only the store's receipt: the store reports the product owned.
    PlayWorld restarted;
    // Copied before the boot, into a separate data folder. No saved profile comes along, so the
    // disabled state and the NoAds item must be rebuilt from the receipt.
    std::filesystem::copy_file(world.DataPath() / Tessera::LocalStoreBackend::ReceiptsFile,
                               restarted.DataPath() / Tessera::LocalStoreBackend::ReceiptsFile);
    restarted.Boot();
    // Well past the 45 s pace, so a refused interstitial below cannot be put down to the pace.
    restarted.Seconds(60.0);
    Tessera::Ads::IAdsManager& ads = restarted.Root().AdsManager();
    EXPECT_TRUE(ads.IsDisabled());
    EXPECT_FALSE(ads.CanShowInterstitial());
    EXPECT_EQ(restarted.Root().UserProfile().Inventory().Inventory().GetConsumableCount("NoAds"), 1);
    int answers = 0;
    restarted.Bus().Publish<Msg::InterstitialMessage>("HOME_BUTTON", [&answers] { ++answers; });
    // The caller is still answered, once and at once; otherwise game flow that waits for the
    // callback would hang after the purchase.
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(restarted.World().FindObjectOfType<HouseAdView>(), nullptr);
    auto* restartedBanner = restarted.World().FindObjectOfType<Tessera::Ads::HouseBannerView>();
    EXPECT_TRUE(restartedBanner == nullptr || !restartedBanner->GetGameObject().IsActiveInHierarchy());
}

// The back key acts on the topmost thing on screen: the store's sheet answers
// Cancel, an advertisement closes once its close button shows and ignores the
// key before; the windows underneath never hear of it. With nothing over the
// board the key still reaches the game window, which pauses.
TEST_F(HouseAds, TheBackKeyActsOnTheSheetOnTopAndNeverOnTheWindowUnderneath) {
    Boot();
    // Created after the boot, so messages published while the game starts are not in the record.
    Tessera::Tests::MessageRecorder recorder(world.Bus());
    recorder.Record<Msg::UIOpenWindowMessage>().Record<Msg::PauseMessage>();
    // Press and release get a frame each, so the key is up again before the next press. One call
    // therefore moves the game on by two frames.
    const auto escape = [this] {
        world.Input().PushKeyDown(Engine::KeyCode::Escape);
        world.Frame();
        world.Input().PushKeyUp(Engine::KeyCode::Escape);
        world.Frame();
    };

    // The menu's store: the sheet is cancelled and "Quit?" does not open.
    world.Bus().Publish<Msg::PurchaseMessage>("noads");
    ASSERT_NE(world.World().FindObjectOfType<Tessera::LocalStoreConfirmView>(), nullptr);
    escape();
    EXPECT_EQ(world.World().FindObjectOfType<Tessera::LocalStoreConfirmView>(), nullptr) << "Escape is the sheet's Cancel";
    EXPECT_EQ(Inventory().GetConsumableCount("NoAds"), 0);
    EXPECT_TRUE(recorder.Messages().empty()) << "no window opened beneath the sheet";

    // The interstitials' pace lets the first come 45 s into the run.
    world.Seconds(46.0);
    world.Bus().Publish<Msg::StartGameMessage>(true, Tessera::GamePlay::GameMode::Stage());
    world.Seconds(0.5);
    // Windows opened by starting the game are forgotten here, so the later check for an empty
    // record speaks of the Escape presses.
    recorder.Clear();
    // An interstitial over the board: the key waits for its close button, then closes it.
    world.Bus().Publish<Msg::InterstitialMessage>("HOME_BUTTON", nullptr);
    ASSERT_NE(Card(), nullptr);
    escape();
    EXPECT_NE(Card(), nullptr) << "no close button yet: the key does nothing";
    world.Seconds(3.2);
    ASSERT_TRUE(Card()->IsCloseShown());
    escape();
    EXPECT_EQ(Card(), nullptr) << "Escape is the advertisement's Close";
    // A rewarded video: its close shows at once, and a video left early earns nothing.
    Inventory().UpdateConsumables({{"Froze", 0}});
    world.Bus().Publish<Msg::AddBoosterMessage>("Froze");
    ASSERT_NE(Card(), nullptr);
    escape();
    EXPECT_EQ(Card(), nullptr);
    // Leaves time for a reward to arrive late, as a real one is granted after the close and not
    // during it.
    world.Seconds(0.5);
    EXPECT_EQ(Inventory().GetConsumableCount("Froze"), 0);
    EXPECT_TRUE(recorder.Messages().empty()) << "the pause window never opened beneath an advertisement";

    // The same key now does reach the game window, which shows that the empty record above was not
    // due to a dead key or a deaf recorder.
    escape();
    ASSERT_EQ(recorder.All<Msg::PauseMessage>().size(), 1U) << "with nothing over the board, the game window pauses";
    EXPECT_TRUE(recorder.Last<Msg::PauseMessage>()->IsPause());
}

}  // namespace
