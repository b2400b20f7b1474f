/*
 * Drives the main menu of a booted game and checks what its buttons show, do and publish. Clicks
 * go in through the world; the outcome is read from the open windows, labels and sprites, the
 * inventory, the state machine, or the messages a recorder picks off the bus. Where a case needs
 * the tutorial, the recorder or kept games, it sets them on a fake and then calls ReopenMenu,
 * which puts in a menu controller built over the fakes. The fake has to be set first, since the
 * buttons are checked as the reopened menu lays them out.
 */
#include "engine/sdl/SdlClipboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/flow/BaseGameFSMObject.h"
#include "game/flow/GameDailyFsmObject.h"
#include "game/flow/GameEndlessFsmObject.h"
#include "game/flow/MainMenuFSMObject.h"
#include "game/gameplay/GameMode.h"
#include "game/messages/Messages.h"
#include "game/profile/GameSettings.h"
#include "game/profile/IUserProfile.h"
#include "game/replay/IReplayService.h"
#include "game/ui/UIHudView.h"
#include "game/ui/UIMainMenuController.h"
#include "game/ui/WindowTypes.h"
#include "tests/game/flow/PlayWorld.h"
#include "tests/game/ui/FakeTutorial.h"
#include "tests/game/ui/GameWindowsWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Tessera::Tests {
namespace {

namespace Msg = Tessera::Messages;
using UI::WindowTypes::ContinueGame;
using UI::WindowTypes::Game;
using UI::WindowTypes::MainMenu;

// A replay service without files or playback. Tests set Active and Recent to choose which buttons
// the menu offers, and read Recording to learn that its record button was pressed.
class FakeReplay final : public Replay::IReplayService {
public:
    bool IsActive() const override { return Active; }
    bool IsRecord() const override { return Recording; }
    void StartRecord() override { Recording = true; }
    void StopRecord() override { Recording = false; }
    bool Play(const std::filesystem::path&) override { return false; }
    // The proposed seed passes through unchanged, as no recorded run is there to dictate another.
    std::uint64_t SessionSeed(std::uint64_t proposed) override { return proposed; }
    Engine::Event<>& PlaybackFinished() override { return finished; }
    std::vector<std::filesystem::path> GetSaves() const override { return {}; }
    std::vector<Replay::KeptGame> GetRecentGames() const override { return Recent; }
    // Derived from Recent, so the answer and the list cannot disagree.
    bool HasKeptGames() const override { return !Recent.empty(); }
    bool IsPlaying() const override { return false; }
    bool Active = false;
    std::vector<Replay::KeptGame> Recent;
    // Only gives PlaybackFinished something to return; no test here raises it.
    Engine::Event<> finished;
    bool Recording = false;
};

// The booted game on a phone's design screen, its menu rebuilt over fakes
// where a case needs the tutorial or the recorder switched on.
class MainMenuWindowTest : public ::testing::Test {
protected:
    // Leaves the menu open in a booted game; if a fatal check fails, gtest skips the test body.
    void SetUp() override {
        ASSERT_TRUE(world.IsStarted()) << "the headless platform did not start (its reason is on the log)";
        world.Boot();
        ASSERT_TRUE(world.IsOpen(MainMenu()));
        // Possible only after the boot, because the inventory belongs to the booted game's
        // profile. That is why the member is an optional.
        settings.emplace(Inventory(), world.Bus());
        settings->Initialize();
    }

    // Opens the menu again with these services in place of the game's.
    void ReopenMenu() {
        // The new controller is added before the close and open messages go out, so the menu that
        // comes up is the one built over the fakes. The profile and the aggregator are still the
        // game's own.
        world.Windows().AddWindow(std::make_shared<UI::UIMainMenuController>(world.Root().UIAggregator(), replay, *settings, tutorial,
                                                                             world.Root().UserProfile(), true));
        world.Bus().Publish<Msg::UICloseWindowMessage>(MainMenu(), Common::WindowResult::Yes);
        world.Bus().Publish<Msg::UIOpenWindowMessage>(std::make_shared<Common::BaseWindowModel>(MainMenu()));
        // Gives the new menu time to be built before a test looks for its buttons.
        world.Frames(2);
    }
    // The same inventory the settings work on, so a switch flipped in the menu can be read back
    // here as a count.
    Common::IInventory& Inventory() { return world.Root().UserProfile().Inventory().Inventory(); }

    GameWindowsWorld world{750, 1334};
    FakeTutorial tutorial;
    FakeReplay replay;
    std::optional<Profile::GameSettings> settings;
};

// Both states run in one world, tutorial first, so the second pass also shows that the ordinary
// buttons come back.
TEST_F(MainMenuWindowTest, TheTutorialShowsOnlyItsOwnButton) {
    for (const bool isActive : {true, false}) {
        tutorial.IsActive = isActive;
        ReopenMenu();
        // Find gives null for a button that is not shown, which makes each of these lines check
        // presence and absence alike.
        EXPECT_EQ(world.Find("ButtonPlayTutorial") != nullptr, isActive);
        EXPECT_EQ(world.Find("ButtonPlayStage") != nullptr, !isActive);
        EXPECT_EQ(world.Find("ButtonPlayEndless") != nullptr, !isActive);
        EXPECT_EQ(world.Find("ButtonPlayDaily") != nullptr, !isActive);
        EXPECT_EQ(world.Find("ButtonDailyCalendar") != nullptr, !isActive);
        EXPECT_EQ(world.Find("ButtonsPanel") != nullptr, !isActive);
    }
}

// The calendar opens over the menu, so the back key must close the calendar alone and leave the
// menu open for the second half.
TEST_F(MainMenuWindowTest, TheDailyButtonPlaysTheDaysChallengeAndItsCalendarOpensOverTheMenu) {
    world.Click("ButtonDailyCalendar");
    world.Seconds(0.5);
    EXPECT_TRUE(world.IsOpen(UI::WindowTypes::DailyCalendar()));
    world.PressBack();
    world.Seconds(0.3);
    EXPECT_FALSE(world.IsOpen(UI::WindowTypes::DailyCalendar()));
    EXPECT_TRUE(world.IsOpen(MainMenu()));

    world.Click("ButtonPlayDaily");
    world.Seconds(0.5);
    // The cast gives null when the current state is of another type, so this tells the daily game
    // from the other modes.
    EXPECT_NE(world.Root().Fsm().CurrentStateAs<FSM::GameDailyFsmObject>(), nullptr);
}

// The two keys differ only in their spelling, and a count on either is enough to switch the button
// off. The first row comes back at the end to show that the button can also be switched on again.
TEST_F(MainMenuWindowTest, EitherNoAdsCountDisablesTheNoAdsButtonWithoutReopening) {
    struct Case {
        int NoAds;
        int LegacyNoAds;
        bool IsActive;
    };
    for (const Case& c : {Case{0, 0, true}, Case{1, 0, false}, Case{0, 1, false}, Case{1, 1, false}, Case{0, 0, true}}) {
        Inventory().UpdateConsumables({{"NoAds", c.NoAds}, {"noads", c.LegacyNoAds}});
        // A single frame and no ReopenMenu: the open menu has to notice the new counts by itself.
        world.Frame();
        auto* button = world.Get("ButtonNoAds").GetComponent<Engine::Button>();
        EXPECT_EQ(button->IsInteractable(), c.IsActive) << c.NoAds << " " << c.LegacyNoAds;
        auto* face = world.Get("ButtonNoAds").FindChild("Icon")->GetComponent<Engine::Image>();
        // The icon changes along with the button: its sprite has NoAds in its name only while the
        // button can be pressed.
        EXPECT_EQ(face->GetSprite()->Name().find("NoAds") != std::string::npos, c.IsActive);
    }
}

// Reopened first so that the buttons act on this test's own settings object, whose state is read
// directly.
TEST_F(MainMenuWindowTest, SoundToggledTwiceRestoresTheSettingAndTheImage) {
    ReopenMenu();
    // The starting state is read rather than assumed, so the test holds whichever way the sound is
    // set at first.
    const bool before = settings->IsSoundOn();
    auto* face = world.Get("ButtonSound").FindChild("Icon")->GetComponent<Engine::Image>();
    const auto beforeFace = face->GetSprite();
    world.Click("ButtonSound");
    EXPECT_EQ(settings->IsSoundOn(), !before);
    // The switch is stored as a count, 1 for on and 0 for off. If the sound was on before, the
    // click must leave 0.
    EXPECT_EQ(Inventory().GetConsumableCount("SoundOn"), before ? 0 : 1);
    EXPECT_NE(face->GetSprite(), beforeFace);
    world.Click("ButtonSound");
    EXPECT_EQ(settings->IsSoundOn(), before);
    EXPECT_EQ(face->GetSprite(), beforeFace);
    // Music is its own switch.
    const bool music = settings->IsMusicOn();
    world.Click("ButtonMusic");
    EXPECT_EQ(settings->IsMusicOn(), !music);
    EXPECT_EQ(settings->IsSoundOn(), before);
}

// Checks the messages that the clicks publish, rather than what becomes of them.
TEST_F(MainMenuWindowTest, TheButtonsSayWhatThePlayerChose) {
    MessageRecorder recorder(world.Bus());
    // Only these three types are recorded, so the counts below are not disturbed by other traffic
    // on the bus.
    recorder.Record<Msg::PurchaseMessage>().Record<Msg::SystemStartTutotialClickMessage>().Record<Msg::ButtonPlayClickMessage>();
    world.Click("ButtonNoAds");
    ASSERT_EQ(recorder.All<Msg::PurchaseMessage>().size(), 1U);
    EXPECT_TRUE(recorder.Last<Msg::PurchaseMessage>()->Uid().empty());
    // The store asks before it sells; declining leaves the menu as it was.
    ASSERT_NE(world.Find("Cancel"), nullptr) << "the store's confirmation is up";
    // The confirmation has to go before the next button of the menu is clicked.
    world.Click("Cancel");
    EXPECT_EQ(world.Find("Cancel"), nullptr);
    // Emptied so that the count of two and the index 0 below refer to the info button alone.
    recorder.Clear();
    world.Click("ButtonInfo");
    // One click sends two messages: the tutorial request first, then a play click for the stage
    // mode.
    ASSERT_EQ(recorder.Messages().size(), 2U);
    EXPECT_EQ(recorder.IndexOfFirst<Msg::SystemStartTutotialClickMessage>(), 0U);
    // Compares addresses, since a mode is one shared object and not a value to be copied.
    EXPECT_EQ(&recorder.Last<Msg::ButtonPlayClickMessage>()->Mode(), &GamePlay::GameMode::Stage());
    EXPECT_FALSE(recorder.Last<Msg::ButtonPlayClickMessage>()->ForceStart());
}

// Open run is always there; the recorder's two buttons follow it only while the recorder is on.
TEST_F(MainMenuWindowTest, TheRecorderAddsItsTwoButtonsOnlyWhenActive) {
    // The recorder is on in the second pass, and the clicks after the loop depend on that: they
    // need all three buttons in the row.
    for (const bool isActive : {false, true}) {
        replay.Active = isActive;
        ReopenMenu();
        std::vector<std::string> captions;
        if (Engine::GameObject* extra = world.Find("ExtraButtons")) {
            for (std::size_t i = 0; i < extra->ChildCount(); ++i) {
                captions.push_back(extra->Child(i).GetComponentInChildren<Engine::Label>()->Text());
            }
        }
        EXPECT_EQ(captions,
                  isActive ? (std::vector<std::string>{"Open run", "Record", "Show Rec."}) : std::vector<std::string>{"Open run"});
        // However many there are, the row stands centred inside the safe area.
        Engine::GameObject& row = world.Get("ExtraButtons");
        // Both start far outside the screen, so the first button replaces them and the later ones
        // can only widen the span.
        float left = 1e9F;
        float right = -1e9F;
        for (std::size_t i = 0; i < row.ChildCount(); ++i) {
            const auto box = world.Box(row.Child(i));
            // The captions were gathered from the same children in the same order, so index i
            // names the button being checked.
            world.ExpectInside(box, world.GetScreen().SafeArea(), captions[i]);
            left = std::min(left, box.Left);
            right = std::max(right, box.Right);
        }
        // The middle of the whole row is compared with the middle of the screen, to within 2
        // units. On a screen 750 wide, a row from 100 to 650 has its middle at 375 and passes.
        EXPECT_NEAR((left + right) / 2.0F, static_cast<float>(world.GetScreen().Width()) / 2.0F, 2.0F);
    }
    MessageRecorder recorder(world.Bus());
    recorder.Record<Msg::UIOpenWindowMessage>().Record<Msg::OpenRunClickMessage>();
    // These buttons are reached by their place in the row: 0 opens a run, 1 records, 2 shows the
    // recordings.
    world.Click(world.ScreenCentre(world.Get("ExtraButtons").Child(1)));
    EXPECT_TRUE(replay.Recording);
    // With nothing on the clipboard, the run refused says so in a message, which the back key closes.
    Engine::SdlClipboard().SetText("");
    world.Click(world.ScreenCentre(world.Get("ExtraButtons").Child(0)));
    EXPECT_EQ(recorder.All<Msg::OpenRunClickMessage>().size(), 1U);
    ASSERT_NE(recorder.Last<Msg::UIOpenWindowMessage>(), nullptr);
    EXPECT_EQ(recorder.Last<Msg::UIOpenWindowMessage>()->Model()->TypeWindow(), UI::WindowTypes::Message());
    // The message must be closed before the last button is clicked, as it stands over the menu.
    world.PressBack();
    world.Seconds(0.5);
    world.Click(world.ScreenCentre(world.Get("ExtraButtons").Child(2)));
    ASSERT_NE(recorder.Last<Msg::UIOpenWindowMessage>(), nullptr);
    // The message window was recorded as well, so the type of the last one is what shows that the
    // replay list was asked for.
    EXPECT_EQ(recorder.Last<Msg::UIOpenWindowMessage>()->Model()->TypeWindow(), UI::WindowTypes::Replay());
}

TEST_F(MainMenuWindowTest, ThePlayersLastGamesAddAReplaysButtonThatOpensTheirList) {
    // Reads the row afresh on each call and gives an empty list when there is no row at all.
    const auto captions = [&] {
        std::vector<std::string> shown;
        if (Engine::GameObject* extra = world.Find("ExtraButtons")) {
            for (std::size_t i = 0; i < extra->ChildCount(); ++i) {
                shown.push_back(extra->Child(i).GetComponentInChildren<Engine::Label>()->Text());
            }
        }
        return shown;
    };
    ReopenMenu();
    EXPECT_EQ(captions(), std::vector<std::string>{"Open run"}) << "no game kept yet";
    // The test writes no such file: the fake merely lists the entry, and a list that is not empty
    // is enough to bring up the button.
    replay.Recent = {{world.DataPath() / "last-000001.replay", 120, 60.0, ""}};
    ReopenMenu();
    ASSERT_EQ(captions(), (std::vector<std::string>{"Open run", "Replays"}));
    MessageRecorder recorder(world.Bus());
    recorder.Record<Msg::UIOpenWindowMessage>();
    // The recorder is off here, so place 1 holds Replays; with the recorder on it would hold
    // Record.
    world.Click(world.ScreenCentre(world.Get("ExtraButtons").Child(1)));
    ASSERT_NE(recorder.Last<Msg::UIOpenWindowMessage>(), nullptr);
    EXPECT_EQ(recorder.Last<Msg::UIOpenWindowMessage>()->Model()->TypeWindow(), UI::WindowTypes::Replay());
}

// The two scores differ, so a label showing the other mode's score would be caught. They are set
// before the menu is reopened, which then has to show them.
TEST_F(MainMenuWindowTest, TheMenuShowsTheBestScoreOfEachMode) {
    world.Root().UserProfile().Info().SetBestScore(GamePlay::GameMode::Stage(), 1234);
    world.Root().UserProfile().Info().SetBestScore(GamePlay::GameMode::Endless(), 98765);
    ReopenMenu();
    EXPECT_EQ(world.Get("BestStage").GetComponent<Engine::Label>()->Text(), "1234");
    EXPECT_EQ(world.Get("BestEndless").GetComponent<Engine::Label>()->Text(), "98765");
}

// Menu, a game, back to the menu, and the continue question both ways, at the level of windows.
TEST_F(MainMenuWindowTest, PlayBackAndContinueRoundTrip) {
    // Plays an endless game, leaves it for the menu, and then answers the continue question in all
    // three ways: closed, yes, and cancel.
    world.Click("ButtonPlayEndless");
    world.Seconds(0.3);
    EXPECT_FALSE(world.IsOpen(MainMenu()));
    ASSERT_TRUE(world.IsOpen(Game()));
    ASSERT_NE(world.Find("UIHudView"), nullptr);
    // The HUD alone does not tell the mode; this panel marks the endless one.
    EXPECT_NE(world.Find("EndlessPanel"), nullptr);

    // The back key pauses; home from the pause keeps the game.
    world.PressBack();
    ASSERT_TRUE(world.IsOpen(UI::WindowTypes::PausePanel()));
    world.Click("ButtonHome");
    EXPECT_FALSE(world.IsOpen(Game()));
    EXPECT_EQ(world.Find("UIHudView"), nullptr);
    ASSERT_TRUE(world.IsOpen(MainMenu()));

    // The game was kept: the play button asks first, and the close button leaves the question unanswered.
    world.Click("ButtonPlayEndless");
    ASSERT_TRUE(world.IsOpen(ContinueGame()));
    // Closing is not the same as cancelling: it starts nothing and leaves the kept game as it was,
    // so the same question can be asked again below.
    world.Click("ButtonClose");
    EXPECT_FALSE(world.IsOpen(ContinueGame()));
    EXPECT_TRUE(world.IsOpen(MainMenu()));

    // Created only now, after the first game has started, so that the single start counted below
    // is the continued one.
    MessageRecorder recorder(world.Bus());
    recorder.Record<Msg::StartGameMessage>();
    world.Click("ButtonPlayEndless");
    world.Click("ButtonYes");
    world.Seconds(0.3);
    ASSERT_EQ(recorder.All<Msg::StartGameMessage>().size(), 1U);
    // Yes must carry on the kept game, and both the message and the model of the running state
    // have to say so.
    EXPECT_FALSE(recorder.Last<Msg::StartGameMessage>()->IsNewGame());
    EXPECT_FALSE(world.IsOpen(ContinueGame()));
    EXPECT_TRUE(world.IsOpen(Game()));
    auto* state = world.Root().Fsm().CurrentStateAs<FSM::GameEndlessFsmObject>();
    ASSERT_NE(state, nullptr);
    EXPECT_FALSE(state->Model()->IsNewGame());

    // Leaves the continued game through pause and home, which keeps it and brings the question up
    // once more.
    world.PressBack();
    world.Click("ButtonHome");
    world.Click("ButtonPlayEndless");
    // Cancel turns the kept game down and starts a new one. The recorder was not cleared, so it is
    // the last start message that matters.
    world.Click("ButtonCancel");
    world.Seconds(0.3);
    EXPECT_TRUE(recorder.Last<Msg::StartGameMessage>()->IsNewGame());
    EXPECT_FALSE(world.IsOpen(ContinueGame()));
    EXPECT_TRUE(world.IsOpen(Game()));
}

}  // namespace
}  // namespace Tessera::Tests
