/*
 * Runs the game headless with its game window built over fake advertising and a fake tutorial, and
 * checks what the HUD shows and which messages its buttons publish. SetUp boots the world and adds
 * the window; Start then opens a game in the wanted mode and stores the window's controller. After
 * that a test changes the profile, the fakes or the clock, or publishes messages, and reads
 * labels, fill amounts and pixels back. Start has to come before Hud and Tool, because the
 * controller is null until then.
 */
#include "common/inventory/BaseConsumableItemConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/configs/LevelsConfig.h"
#include "game/flow/GameEndlessFsmObject.h"
#include "game/flow/GameStageFsmObject.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/PlaySession.h"
#include "game/messages/Messages.h"
#include "game/profile/IUserProfile.h"
#include "game/replay/IReplayService.h"
#include "game/services/IAdsManager.h"
#include "game/ui/GameWindowTemplates.h"
#include "game/ui/IToolsBase.h"
#include "game/ui/KeyHint.h"
#include "game/ui/UIGameController.h"
#include "game/ui/UIGameView.h"
#include "game/ui/UIHudView.h"
#include "game/ui/WindowTypes.h"
#include "game/view/IGameView.h"
#include "tests/game/flow/PlayWorld.h"
#include "tests/game/ui/FakeTutorial.h"
#include "tests/game/ui/GameWindowsWorld.h"
#include "tests/support/AssetsFolder.h"

#include <gtest/gtest.h>

namespace Tessera::Tests {
namespace {

namespace Msg = Tessera::Messages;

// Advertising with a single switch, IsReady, which tells whether a video could be shown. Nothing
// here raises the events, and the callbacks handed to the show methods are dropped without being
// called, so no reward is ever granted through this fake.
class FakeAds final : public Ads::IAdsManager {
public:
    Engine::Event<>& AdsInitialized() override { return _event; }
    Engine::Event<>& BannerLoaded() override { return _event; }
    Engine::Event<>& BannerLoadFailed() override { return _event; }
    Engine::Event<>& RewardedUnavailable() override { return _rewardedUnavailable; }
    bool IsDisabled() const override { return false; }
    void DisableAds() override {}
    bool IsAvailable() const override { return IsReady; }
    void Initialize(Engine::IMessagePublisher&) override {}
    void ShowBanner(bool, std::string_view) override {}
    void ShowRewardVideo(std::function<void(bool)>, std::string_view) override {}
    void ShowInterstitial(std::function<void()>, std::string_view) override {}
    bool CanShowInterstitial() override { return false; }
    bool IsReady = false;

private:
    Engine::Event<> _event;
    Engine::Event<> _rewardedUnavailable;
};

// A game under way with the game window built over fakes for the
// advertising and the tutorial, so each case chooses whether a video is
// ready and whether the tutorial runs.
class HudWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test's body, so no case runs against
        // a world that did not start.
        ASSERT_TRUE(world.IsStarted()) << "the headless platform did not start (its reason is on the log)";
        world.Boot();
        // This must follow Boot, since most of the controller's arguments come from the root that
        // Boot creates. Only the advertising, the tutorial and the levels are the fixture's own.
        world.Windows().AddWindow(std::make_shared<UI::UIGameController>(world.Root().UIAggregator(), world.Root().ReplayManager(),
                                                                         Profile(), ads, tutorial, world.Root().GamePlayConfig(), levels,
                                                                         world.Root().GameSettings()));
    }
    // T is the state the caller expects the game to be in after the start; it does not choose the
    // mode, so the two arguments have to agree. The wait gives the state and its window time to
    // open. ASSERT cannot be used in a function that returns a value, hence the EXPECT on the
    // controller.
    template <class T>
    T* Start(const GamePlay::IGameMode& mode) {
        world.Bus().Publish<Msg::StartGameMessage>(true, mode);
        world.Seconds(0.3);
        controller = dynamic_cast<UI::UIGameController*>(world.Windows().GetActiveWindow(UI::WindowTypes::Game()));
        EXPECT_NE(controller, nullptr);
        return world.Root().Fsm().CurrentStateAs<T>();
    }
    Profile::IUserProfile& Profile() { return world.Root().UserProfile(); }
    UI::UIHudView& Hud() { return *controller->Hud(); }
    // An unknown uid records a failure and then falls back to the first tool, because a reference
    // has to be returned. Empty entries are skipped during the search.
    UI::IToolsBase& Tool(const std::string& uid) {
        for (const auto& tool : Hud().Tools()) {
            if (tool.Get() && tool.Get()->Uid() == uid) {
                return *tool.Get();
            }
        }
        ADD_FAILURE() << uid;
        return *Hud().Tools().front().Get();
    }
    // Get finds active objects only, so reading a label this way also requires that it is shown,
    // and the first active object of that name wins.
    std::string Text(const std::string& name) { return world.Get(name).GetComponent<Engine::Label>()->Text(); }
    float Fill(const std::string& barName) { return world.Get(barName).FindChild("Fill")->GetComponent<Engine::Image>()->FillAmount(); }

    GameWindowsWorld world{750, 1334};
    // The levels are loaded through these resources in the next initializer, so this member has to
    // stay above them.
    Engine::Resources assets{AssetsFolder()};
    std::shared_ptr<const Configs::LevelsConfig> levels =
        std::make_shared<const Configs::LevelsConfig>(Configs::LevelsConfig::Load(assets));
    FakeAds ads;
    FakeTutorial tutorial;
    UI::UIGameController* controller = nullptr;
};

TEST_F(HudWindowTest, ABoosterCanBeUsedWhenHeldOrWhenAVideoCanEarnItAndTheButtonChangesAtMostOnceASecond) {
    Start<FSM::GameEndlessFsmObject>(GamePlay::GameMode::Endless());
    struct Case {
        int Count;
        bool IsAdReady;
        bool IsEnabled;
    };
    // The answers run enabled, enabled, disabled, enabled, so the last two cases each need the
    // button to change. With nothing held, the ready video alone decides.
    for (const Case& c : {Case{3, false, true}, Case{0, true, true}, Case{0, false, false}, Case{1, false, true}}) {
        Profile().Inventory().Inventory().UpdateConsumables({{UI::FreezeToolUid, c.Count}});
        ads.IsReady = c.IsAdReady;
        // Slightly more than the one second between refreshes, so at least one refresh falls
        // between the change and the check.
        world.Seconds(1.1);
        EXPECT_EQ(Tool(UI::FreezeToolUid).IsToolEnabled(), c.IsEnabled) << c.Count << " " << c.IsAdReady;
    }
    // Losing the booster shows at the next refresh, within a second; getting it back right after waits a whole second.
    const auto framesUntil = [this](bool isEnabled) {
        // The limit of 200 frames ends the loop when the button never changes; the returned count
        // then breaks the bounds below instead of hanging the test.
        int frames = 0;
        while (Tool(UI::FreezeToolUid).IsToolEnabled() != isEnabled && frames < 200) {
            world.Frame();
            ++frames;
        }
        return frames;
    };
    // The last case left no video ready, so a count of zero is enough to disable the tool.
    Profile().Inventory().Inventory().UpdateConsumables({{UI::FreezeToolUid, 0}});
    // No frame has run since the update: the count's text follows the profile immediately, and
    // only the button waits for the refresh.
    EXPECT_EQ(world.Get("Tool_Froze").FindChild("Count")->FindChild("Text")->GetComponent<Engine::Label>()->Text(), "0");
    EXPECT_LE(framesUntil(false), 62);
    Profile().Inventory().Inventory().UpdateConsumables({{UI::FreezeToolUid, 1}});
    const int frames = framesUntil(true);
    // The loss may fall anywhere within a refresh interval, so it had only an upper bound. The
    // return comes right after a change and has to wait the full second, about 60 frames, which
    // gives it a lower bound too.
    EXPECT_GE(frames, 59);
    EXPECT_LE(frames, 62);
}

TEST_F(HudWindowTest, TheTimerBarRefillsAtOnceAndDrainsSmoothly) {
    auto* state = Start<FSM::GameEndlessFsmObject>(GamePlay::GameMode::Endless());
    ASSERT_NE(state, nullptr);
    // The session's own ticks stop with its game time; the test tells the time.
    state->Session()->Pauses().Hold(GamePlay::PauseReason::PauseWindow);
    const float period = world.Root().GamePlayConfig().TimeSpawnLines();
    // The first number is the time already spent out of the period, so 0 means a full bar.
    world.Bus().Publish<Msg::GamePlayTimerMessage>(0.0F, period);
    world.Frame();
    EXPECT_NEAR(Fill("TimerBar"), 1.0F, 0.02F);
    // Less time left than shown: it drains towards it, not at once.
    world.Bus().Publish<Msg::GamePlayTimerMessage>(period * 0.8F, period);
    world.Frame();
    const float early = Fill("TimerBar");
    // With 0.8 of the period spent, the bar heads for 1 - 0.8 = 0.2. One frame barely moves it,
    // and a second later it is lower but still on its way, so jumping to the target fails the
    // first check.
    EXPECT_GT(early, 0.9F);
    world.Seconds(1.0);
    const float later = Fill("TimerBar");
    EXPECT_LT(later, early);
    EXPECT_GT(later, 0.2F);
    // More time left than shown (a line came): full at once.
    world.Bus().Publish<Msg::GamePlayTimerMessage>(0.0F, period);
    // No frame runs between the message and this check, so the refill has to happen while the
    // message is handled.
    EXPECT_NEAR(Fill("TimerBar"), 1.0F, 1e-5F);
}

TEST_F(HudWindowTest, TheStagePanelShowsTheScoreAgainstTheLevelsTarget) {
    Start<FSM::GameStageFsmObject>(GamePlay::GameMode::Stage());
    EXPECT_EQ(world.Find("EndlessPanel"), nullptr);
    ASSERT_NE(world.Find("StagePanel"), nullptr);
    const auto& config = world.Root().GamePlayConfig();
    Profile().Inventory().Inventory().UpdateConsumables({{config.LevelConsumable()->Uid(), 2}, {config.ScoreConsumable()->Uid(), 150}});
    world.Frame();
    // The target belongs to the current level, 2, and the label for the next level is that number
    // plus one.
    EXPECT_EQ(Text("TextScore"), "150/" + std::to_string(levels->GetScoreByLevel(2)));
    EXPECT_EQ(Text("CurrentLevel"), "2");
    EXPECT_EQ(Text("NextLevel"), "3");
    // The view itself, with the round numbers of a target of 1000.
    Hud().SetScore(150, 1000);
    EXPECT_EQ(Text("TextScore"), "150/1000");
    // The bar is filled by the share of the target reached: 150 / 1000 = 0.15.
    EXPECT_NEAR(Fill("ScoreBar"), 0.15F, 1e-5F);
    // A zero target leaves what is shown.
    Hud().SetScore(7, 0);
    EXPECT_EQ(Text("TextScore"), "150/1000");
    // The text shrinks to fit the largest scores.
    Hud().SetScore(12345, 99999);
    world.Frame();
    auto* label = world.Get("TextScore").GetComponent<Engine::Label>();
    // Being strictly below the maximum proves that the text did shrink, and the next check holds
    // it to the label's minimum size.
    EXPECT_LT(label->ShownFontSize(), static_cast<float>(label->MaxFontSize()));
    EXPECT_GE(label->ShownFontSize(), static_cast<float>(label->MinFontSize()));
}

TEST_F(HudWindowTest, EndlessShowsTheScoreAndTheBestInsteadOfTheStagePanel) {
    // The record is stored before the game starts, so the panel has to read it from the profile
    // when it opens.
    Profile().Info().SetBestScore(GamePlay::GameMode::Endless(), 4321);
    Start<FSM::GameEndlessFsmObject>(GamePlay::GameMode::Endless());
    EXPECT_EQ(world.Find("StagePanel"), nullptr);
    ASSERT_NE(world.Find("EndlessPanel"), nullptr);
    EXPECT_EQ(Text("EndlessBestScore"), "4321");
    // A new record is the best at once.
    Profile().Inventory().Inventory().UpdateConsumables({{world.Root().GamePlayConfig().ScoreConsumable()->Uid(), 5000}});
    // The score of 5000 passes the stored 4321, and both labels are read without a frame in
    // between, so they must follow the inventory's change directly.
    EXPECT_EQ(Text("EndlessScore"), "5000");
    EXPECT_EQ(Text("EndlessBestScore"), "5000");
}

TEST_F(HudWindowTest, TheHudButtonsPublishTheirMessagesAndPauseWaitsForTheTutorial) {
    Start<FSM::GameEndlessFsmObject>(GamePlay::GameMode::Endless());
    Profile().Inventory().Inventory().UpdateConsumables({{UI::FreezeToolUid, 2}});
    // Waits out a refresh, so that the freeze button is enabled by the two boosters before it is
    // clicked.
    world.Seconds(1.1);
    // Created after the start and the wait, so it holds only what the clicks below bring about.
    MessageRecorder recorder(world.Bus());
    recorder.Record<Msg::PauseMessage>().Record<Msg::UseBoosterRecord>().Record<Msg::AddBoosterMessage>();
    tutorial.IsActive = true;
    world.Click("ButtonPause");
    EXPECT_TRUE(recorder.Messages().empty());

    // The use button is reached through its own tool, since a search by name alone would return
    // the first one in the scene. The tutorial is still active here: it holds back the pause but
    // not the boosters.
    world.Click(world.ScreenCentre(*world.Get("Tool_Froze").FindChild("ButtonUse")));
    ASSERT_EQ(recorder.All<Msg::UseBoosterRecord>().size(), 1U);
    EXPECT_EQ(recorder.Last<Msg::UseBoosterRecord>()->Uid(), UI::FreezeToolUid);
    EXPECT_EQ(recorder.Last<Msg::UseBoosterRecord>()->Count(), 1);

    tutorial.IsActive = false;
    world.Click("ButtonPause");
    ASSERT_EQ(recorder.All<Msg::PauseMessage>().size(), 1U);
    EXPECT_TRUE(recorder.Last<Msg::PauseMessage>()->IsPause());
    world.PressBack();  // the pause window closes and play resumes

    // Last: the video it asks for covers the screen.
    world.Click(world.ScreenCentre(*world.Get("Tool_Remove3Line").FindChild("ButtonAdd")));
    ASSERT_EQ(recorder.All<Msg::AddBoosterMessage>().size(), 1U);
    EXPECT_EQ(recorder.Last<Msg::AddBoosterMessage>()->ConsumableUid(), UI::RemoveLinesToolUid);
}

TEST_F(HudWindowTest, TheFreezeShowsItsBarFrostAndCooldownAndTheMilestoneMergesAreCounted) {
    Start<FSM::GameEndlessFsmObject>(GamePlay::GameMode::Endless());
    EXPECT_EQ(world.Find("FrozenTimerPanel"), nullptr);
    // Another booster's message must not bring up the freeze panel. Find skips inactive objects,
    // so null here means hidden as well as absent.
    world.Bus().Publish<Msg::AppliedBoostMessage>(true, UI::RemoveLinesToolUid);
    EXPECT_EQ(world.Find("FrozenTimerPanel"), nullptr);

    world.Bus().Publish<Msg::AppliedBoostMessage>(true, UI::FreezeToolUid);
    EXPECT_NE(world.Find("FrozenTimerPanel"), nullptr);
    EXPECT_EQ(world.Find("TimerPanel"), nullptr);
    EXPECT_TRUE(controller->GameView()->IsFrostShown());
    auto* mask = world.Get("Tool_Froze").FindChild("ButtonUse")->FindChild("Mask")->GetComponent<Engine::Image>();
    EXPECT_NEAR(mask->FillAmount(), 1.0F, 1e-5F);
    const float froze = world.Root().GamePlayConfig().TimeFroze();
    // The mask empties in step with the freeze time: full at the start, about 0.5 at half time.
    world.Seconds(froze / 2.0);
    EXPECT_NEAR(mask->FillAmount(), 0.5F, 0.05F);
    world.Seconds(froze / 2.0 + 0.1);
    // The clock has run 0.1 seconds past the end, and the exact comparison requires the fill to
    // stop at zero.
    EXPECT_EQ(mask->FillAmount(), 0.0F);

    world.Bus().Publish<Msg::AppliedBoostMessage>(false, UI::FreezeToolUid);
    EXPECT_EQ(world.Find("FrozenTimerPanel"), nullptr);
    EXPECT_NE(world.Find("TimerPanel"), nullptr);
    EXPECT_FALSE(controller->GameView()->IsFrostShown());

    EXPECT_EQ(Text("Value20Count"), "0");
    // Each message adds one, and the label is read without running a frame.
    world.Bus().Publish<Msg::Merge20Message>();
    world.Bus().Publish<Msg::Merge20Message>();
    EXPECT_EQ(Text("Value20Count"), "2");
}

// The boosters' keys beside them while keys are in use: the letters on the
// keyboard, the shoulders' names after a controller's button, gone again at a
// touch; on screen, inside the safe area and clear of the count and plus badges.
TEST_F(HudWindowTest, TheBoostersShowTheirKeysWhileKeysAreInUse) {
    Start<FSM::GameEndlessFsmObject>(GamePlay::GameMode::Endless());
    world.Seconds(1.1);
    // The hint is looked up through its tool because FindChild also returns it while it is hidden,
    // which the first check needs; Get would report a hidden object as missing.
    const auto hint = [&](const char* tool) { return world.Get(tool).FindChild(UI::KeyHint::HintName); };
    const auto text = [&](const char* tool) { return hint(tool)->FindChild("Text")->GetComponent<Engine::Label>()->Text(); };
    // The comparisons are strict, so boxes that merely touch do not overlap: one ending at x = 10
    // is clear of one starting at x = 10.
    const auto overlaps = [](const PixelBox& a, const PixelBox& b) {
        return a.Left < b.Right && b.Left < a.Right && a.Bottom < b.Top && b.Bottom < a.Top;
    };
    const char* tools[] = {"Tool_Froze", "Tool_Remove3Line"};
    for (const char* tool : tools) {
        EXPECT_FALSE(hint(tool)->IsActiveInHierarchy()) << tool << ": no keys yet, no key names";
    }

    // An arrow key is enough to bring up the names; neither booster's own key is pressed.
    world.Input().PushKeyDown(Engine::KeyCode::Left);
    world.Frame();
    world.Input().PushKeyUp(Engine::KeyCode::Left);
    world.Seconds(0.2);
    world.Screenshot("hud_key_hints.png");
    // Read once, after the hints have had time to appear, so both tools are checked against the
    // same picture.
    const Engine::PixelImage pixels = world.Pixels();
    const Engine::Rect safe = world.GetScreen().SafeArea();
    for (const char* tool : tools) {
        SCOPED_TRACE(tool);
        ASSERT_TRUE(hint(tool)->IsActiveInHierarchy());
        const PixelBox box = world.Box(*hint(tool));
        GameWindowsWorld::ExpectInside(box, safe, "the key's name");
        EXPECT_FALSE(overlaps(box, world.Box(*world.Get(tool).FindChild("Count")))) << "clear of the count";
        EXPECT_FALSE(overlaps(box, world.Box(*world.Get(tool).FindChild("ButtonAdd")))) << "clear of the plus";
        // The letter's accent-yellow pixels are drawn in the keycap.
        int lettered = 0;
        for (int y = static_cast<int>(box.Bottom); y < static_cast<int>(box.Top); ++y) {
            for (int x = static_cast<int>(box.Left); x < static_cast<int>(box.Right); ++x) {
                // The box counts rows from the bottom and the picture from the top. On a screen
                // 1334 pixels high, y = 0 is row 1333.
                const std::uint32_t pixel = pixels.At(x, pixels.Height - 1 - y);
                // Red is in bits 16 to 23, green in 8 to 15 and blue in the lowest eight. The
                // limit on blue keeps white out: 0xFFE080 counts, 0xFFFFFF does not.
                lettered += ((pixel >> 16) & 0xFF) > 220 && ((pixel >> 8) & 0xFF) > 200 && (pixel & 0xFF) < 170 ? 1 : 0;
            }
        }
        EXPECT_GT(lettered, 20) << "the key's letter is drawn";
    }
    EXPECT_EQ(text("Tool_Froze"), "F");
    EXPECT_EQ(text("Tool_Remove3Line"), "C");

    // A controller's d-pad, as SDL reports it: its shoulders are named.
    world.PressControllerButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    // The same labels change their text with the device last used. The helper runs a frame after
    // the press and another after the release, so no further wait is needed.
    EXPECT_EQ(text("Tool_Froze"), "LB");
    EXPECT_EQ(text("Tool_Remove3Line"), "RB");

    // Any pointer press would serve here; the pause button is simply something to click.
    world.Click(world.ScreenCentre(world.Get("ButtonPause")));
    EXPECT_FALSE(hint("Tool_Froze")->IsActiveInHierarchy()) << "a touch hides the keys";
}

}  // namespace
}  // namespace Tessera::Tests
