/*
 * Plays through the game's windows with key presses and checks where the focus ring sits and what
 * the confirming key does. The tests push key events into the world's input, step frames, and then
 * look at the focus components, the ring objects, the rendered pixels and the messages recorded
 * from the bus. One test walks a table of windows in a single world, one plays a stage from the
 * menu to its loss and back, and one covers the tutorial, which treats the arrows differently.
 */
#include "engine/input/Input.h"
#include "engine/render/PixelImage.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/flow/GameStageFsmObject.h"
#include "game/flow/MainMenuFSMObject.h"
#include "game/gameplay/GameMode.h"
#include "game/locale/LocaleService.h"
#include "game/messages/Messages.h"
#include "game/profile/IGameSettings.h"
#include "game/tutorial/ITutorialService.h"
#include "game/ui/WindowFocus.h"
#include "game/ui/WindowModels.h"
#include "game/ui/WindowTypes.h"
#include "game/view/IGameView.h"
#include "tests/game/flow/SessionClock.h"
#include "tests/game/ui/GameWindowsWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Every window used without a pointer: the arrows move a ring between its
// buttons and the confirming key presses the ringed one.

namespace Tessera::Tests {
namespace {

namespace Msg = Tessera::Messages;
using Engine::KeyCode;
using namespace UI::WindowTypes;

class WindowFocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.IsStarted()) << "the headless platform did not start (its reason is on the log)";
        world.Boot();
        // Created after the boot, so messages published while the game starts are not counted.
        recorder = std::make_unique<MessageRecorder>(world.Bus());
        recorder->Record<Msg::GameOverMessage>().Record<Msg::AdsSkipMessage>();
    }

    // Key down and key up go into separate frames, so the game sees the key held and then
    // released. Two calls with the same key therefore count as two presses.
    void Press(KeyCode key) {
        world.Input().PushKeyDown(key);
        world.Frame();
        world.Input().PushKeyUp(key);
        world.Frame();
    }
    // The ringed button of the window on top: "" when none.
    std::string Focused() {
        // Searches the tree under each root object. The first focus component that reports a
        // button gives the answer, so this relies on covered windows reporting none.
        std::vector<UI::WindowFocus*> focuses;
        for (std::size_t i = 0; i < world.World().RootCount(); ++i) {
            world.World().Root(i).GetComponentsInChildren<UI::WindowFocus>(focuses);
        }
        for (const UI::WindowFocus* focus : focuses) {
            if (const Engine::Button* button = focus->Focused()) {
                return button->GetGameObject().Name();
            }
        }
        return "";
    }
    // Whether the ring is shown around the named button.
    bool IsRingOn(const std::string& name) {
        // The ring is a child of the button it surrounds. A ring that was never created and one
        // hidden by itself or by an inactive parent both count as not shown.
        Engine::GameObject* ring = world.Get(name).FindChild(UI::WindowFocus::RingName);
        return ring && ring->IsActiveInHierarchy();
    }
    void Open(std::shared_ptr<const Common::BaseWindowModel> model) {
        world.Bus().Publish<Msg::UIOpenWindowMessage>(std::move(model));
        world.Seconds(0.4);
    }

    GameWindowsWorld world{750, 1334};
    std::unique_ptr<MessageRecorder> recorder;
};

// The cases share one world and depend on their order: the language window is opened from the
// settings window that the case before leaves open, and the quit question first closes those
// settings. Moving or removing a case can break the ones after it.
TEST_F(WindowFocusTest, EveryWindowIsUsedByArrowsAndTheConfirmingKey) {
    // One window's walk: how to open it, where the ring starts, which arrows to press, the button
    // the ring must end on, and what must hold once that button has been pressed.
    struct WindowCase {
        const char* Window;
        std::function<void()> OpenIt;
        // The first ring, then the ring after each arrow.
        const char* First;
        std::vector<KeyCode> Arrows;
        const char* Pressed;
        std::function<void()> ExpectPressed;
    };
    Profile::IGameSettings& settings = world.Root().GameSettings();
    const WindowCase cases[] = {
        {"game over",
         [&] { Open(std::make_shared<::UI::Model::GameOverUIModel>(GamePlay::GameMode::Stage(), 1, 10, 100)); },
         "ButtonRestart",
         {KeyCode::Down},
         "ButtonHome",
         [&] {
             EXPECT_FALSE(world.IsOpen(GameOver()));
             ASSERT_EQ(recorder->All<Msg::GameOverMessage>().size(), 1U);
             EXPECT_FALSE(recorder->Last<Msg::GameOverMessage>()->IsRestart());
         }},
        {"continue offer",
         [&] {
             Open(std::make_shared<::UI::Model::UIAdsModel>(GamePlay::GameMode::Endless()));
             world.Seconds(5.0);  // the way past it shows after a while
         },
         "ButtonContinue",
         {KeyCode::Down},
         "ButtonSkip",
         [&] {
             EXPECT_FALSE(world.IsOpen(AdsPanel()));
             EXPECT_EQ(recorder->All<Msg::AdsSkipMessage>().size(), 1U);
         }},
        {"settings",
         [&] {
             world.Click("ButtonSettings");
             world.Seconds(0.4);
         },
         "Setting_Sound",
         {KeyCode::Down, KeyCode::Down, KeyCode::Up, KeyCode::Up},
         "Setting_Sound",
         [&] {
             EXPECT_FALSE(settings.IsSoundOn());
             // The settings stay open after the press, and the language case needs them. Its two
             // downs and two ups also show that the ring comes back to where it started.
             EXPECT_TRUE(world.IsOpen(Settings()));
         }},
        {"language",
         [&] {
             world.Click("Setting_Language");
             world.Seconds(0.4);
         },
         "Language_EN",
         {KeyCode::Down},
         "Language_DE",
         [&] {
             // The game runs in German from here on. The last case still works because buttons are
             // found by object name, not by caption.
             EXPECT_EQ(world.Root().LocaleService().CurrentLanguage(), "German");
             EXPECT_FALSE(world.IsOpen(Language()));
         }},
        {"menu's quit question",
         [&] {
             // The settings are closed by message to bring the menu back on top; only there does
             // the back key raise the quit question.
             world.Bus().Publish<Msg::UICloseWindowMessage>(Settings(), Common::WindowResult::Undefined);
             world.Seconds(0.4);
             world.PressBack();
             world.Seconds(0.4);
         },
         "",
         {KeyCode::Right},
         "Button_1",
         [&] { EXPECT_FALSE(world.IsOpen(Message())); }},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.Window);
        // Cleared so that the expected count of one message covers this case alone.
        recorder->Clear();
        c.OpenIt();
        // Holds the starting ring and then one entry for each arrow. Only the first and the last
        // are compared, so a wrong step in between shows only if it changes the end.
        std::vector<std::string> rings{Focused()};
        for (const KeyCode arrow : c.Arrows) {
            Press(arrow);
            rings.push_back(Focused());
        }
        // An empty First skips the check of the starting ring, as the quit question does.
        if (c.First[0] != '\0') {
            EXPECT_EQ(rings.front(), c.First);
        }
        // Stops the test here, because confirming another button would leave the following cases
        // in the wrong window.
        ASSERT_EQ(rings.back(), c.Pressed);
        EXPECT_TRUE(IsRingOn(c.Pressed)) << "the ring is drawn around the focused button";
        Press(KeyCode::Return);
        world.Seconds(0.4);
        c.ExpectPressed();
    }
}

// Yellow pixels of the ring along the row through the button's centre, just outside its left edge.
int RingPixelsLeftOf(GameWindowsWorld& world, const std::string& name) {
    const Engine::PixelImage pixels = world.Pixels();
    const PixelBox box = world.Box(world.Get(name));
    // Box heights are measured from the bottom and image rows from the top, hence the flip: in an
    // image 1334 high, a button from 600 to 700 has its centre in row 684.
    const int y = pixels.Height - static_cast<int>((box.Bottom + box.Top) / 2.0F);
    int count = 0;
    for (int x = static_cast<int>(box.Left) - 24; x < static_cast<int>(box.Left); ++x) {
        const std::uint32_t pixel = pixels.At(x, y);
        const int red = static_cast<int>((pixel >> 16) & 0xFF);
        const int green = static_cast<int>((pixel >> 8) & 0xFF);
        const int blue = static_cast<int>(pixel & 0xFF);
        // Yellow is high red and green with low blue. 255, 210, 30 counts, while white fails on
        // its blue.
        count += red > 220 && green > 180 && blue < 110 ? 1 : 0;
    }
    return count;
}

TEST_F(WindowFocusTest, AGameFromTheMenuToItsLossAndBackByKeysOnly) {
    Press(KeyCode::Return);
    world.Seconds(0.5);
    // Null when the current state is of another type. The pointer is used again below to spawn
    // lines, so the test must not go on without it.
    auto* stage = world.Root().Fsm().CurrentStateAs<FSM::GameStageFsmObject>();
    ASSERT_NE(stage, nullptr) << "the menu's play button took the confirming key";

    // The pause, by the back key: its ring is drawn, and its resume is found by the arrows.
    Press(KeyCode::Escape);
    world.Seconds(0.4);
    ASSERT_TRUE(world.IsOpen(PausePanel()));
    EXPECT_EQ(Focused(), "ButtonResume");
    Press(KeyCode::Down);
    EXPECT_EQ(Focused(), "ButtonRestart");
    world.Seconds(0.2);
    world.Screenshot("window_focus_pause.png");
    EXPECT_GT(RingPixelsLeftOf(world, "ButtonRestart"), 3) << "the ring is drawn around the focused button";
    // Zero around the resume button shows that the ring moved and was not drawn a second time.
    EXPECT_EQ(RingPixelsLeftOf(world, "ButtonResume"), 0) << "and only there";
    Press(KeyCode::Up);
    Press(KeyCode::Return);
    world.Seconds(0.4);
    EXPECT_FALSE(world.IsOpen(PausePanel()));

    // Lines come until the board overflows; the continue offer's way past it, then the game over's home.
    for (int i = 0; i < 80 && !world.IsOpen(AdsPanel()); ++i) {
        Tessera::Tests::SpawnNow(*stage);
        world.Seconds(0.3);
    }
    ASSERT_TRUE(world.IsOpen(AdsPanel())) << "the game was lost";
    // The skip button shows only after a while, and before that the down arrow could not reach it.
    world.Seconds(5.0);
    Press(KeyCode::Down);
    EXPECT_EQ(Focused(), "ButtonSkip");
    // Space confirms here and Return elsewhere, so both keys are covered.
    Press(KeyCode::Space);
    world.Seconds(0.4);
    ASSERT_TRUE(world.IsOpen(GameOver()));
    Press(KeyCode::Down);
    EXPECT_EQ(Focused(), "ButtonHome");
    Press(KeyCode::Return);
    world.Seconds(0.4);
    EXPECT_NE(world.Root().Fsm().CurrentStateAs<FSM::MainMenuFSMObject>(), nullptr);
    EXPECT_TRUE(world.IsOpen(MainMenu()));
}

// The tutorial over the game leaves the arrows and Space to the guided
// moves: Tab takes the ring from Next to Skip all, and the confirming key skips.
TEST(WindowFocusTutorial, TabReachesSkipAllWhileTheArrowsStayTheBoards) {
    GameWindowsWorld world{750, 1334};
    ASSERT_TRUE(world.IsStarted());
    // Has to be set before Boot, which is why this test makes its own world: the fixture's is
    // already booted in SetUp.
    world.IsNewPlayer = true;
    world.Boot();
    const auto press = [&world](KeyCode key) {
        world.Input().PushKeyDown(key);
        world.Frame();
        world.Input().PushKeyUp(key);
        world.Frame();
    };
    press(KeyCode::Return);
    world.Seconds(1.0);
    ASSERT_TRUE(world.Root().TutorialManager().IsActiveTutorial());
    // The arrow is pressed before the first look at the ring, so the check below covers both where
    // it starts and that it stays.
    press(KeyCode::Left);
    const Engine::GameObject* onNext = world.Get("ButtonNext").FindChild(UI::WindowFocus::RingName);
    // The null check keeps a missing ring a plain test failure instead of a crash.
    EXPECT_TRUE(onNext && onNext->IsActiveInHierarchy()) << "the ring starts on Next, and an arrow does not move it here";
    press(KeyCode::Tab);
    Engine::GameObject* ring = world.Get("ButtonSkipAll").FindChild(UI::WindowFocus::RingName);
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->IsActiveInHierarchy());
    press(KeyCode::Return);
    world.Seconds(1.0);
    EXPECT_FALSE(world.Root().TutorialManager().IsActiveTutorial()) << "Skip all was pressed";
}

}  // namespace
}  // namespace Tessera::Tests
