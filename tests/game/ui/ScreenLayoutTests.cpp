/*
 * Boots the whole game on a headless screen for each shape, brings up a window or a game by
 * message, key or click, waits for it to settle, then measures the drawn boxes in screen pixels.
 * Positions count up from the bottom left, so a larger Y is higher. ScreenLayoutTest runs each
 * shape at each text size, once through the menu and the games and once through the pop-ups;
 * RecorderLayoutTest looks only at the button that stops a recording. The screenshots are written
 * for viewing and are not compared with anything.
 */
#include "common/inventory/BaseConsumableItemConfig.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/flow/BaseGameFSMObject.h"
#include "game/gameplay/GameMode.h"
#include "game/messages/Messages.h"
#include "game/profile/IGameSettings.h"
#include "game/replay/IReplayService.h"
#include "game/services/DailyChallenge.h"
#include "game/ui/DailyResultUIModel.h"
#include "game/ui/WindowModels.h"
#include "game/ui/WindowTypes.h"
#include "game/view/FieldAreaView.h"
#include "game/view/IGameView.h"
#include "tests/game/ui/GameWindowsWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Pictures of the menu, the HUD in both modes and the continue question on
// a phone's design screen, a tall phone with a notch and a landscape window,
// for a person to look at; and the checks that matter on each: the board's
// top and bottom rows are on screen, the HUD sits above and below the board
// without covering it, and nothing is drawn where the notch is.

namespace Tessera::Tests {
namespace {

namespace Msg = Tessera::Messages;

// A window size in pixels, whether it has a notch, and a name that goes into test names and
// picture files.
struct Shape {
    int Width;
    int Height;
    bool IsNotched;
    std::string Name;
};

// A screen's shape at one of the player's text sizes.
struct Layout {
    Shape Screen;
    // In percent, as SetTextSizePercent takes it.
    int TextSize;
};

// Holds the running game and the checks shared by the layout tests. A fresh world is built for
// each test, so saves and open windows do not pass from one to the next.
class ScreenLayoutTest : public ::testing::TestWithParam<Layout> {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.IsStarted()) << "the headless platform did not start (its reason is on the log)";
        world.Boot();
        // The settings are reached through the booted game, so this has to follow Boot. The two
        // frames after it let the menu take up the new text size before anything is measured.
        world.Root().GameSettings().SetTextSizePercent(GetParam().TextSize);
        world.Frames(2);
    }

    static const Shape& Screen() { return GetParam().Screen; }
    // Holds both the shape and the text size, such as "450x800_text" and the percentage, so the
    // runs do not overwrite each other's pictures.
    static std::string Name() { return Screen().Name + "_text" + std::to_string(GetParam().TextSize); }

    // Where the board's cell is drawn.
    PixelBox Cell(View::FieldAreaView& area, int row, int column) {
        // GetPos gives the middle of the cell in world units. Half the cell spacing, turned into
        // pixels, is added on each side, and the horizontal spacing serves for the height as well,
        // taking cells as square. With a spacing of 1 and 80 pixels per unit, the box reaches 40
        // pixels each way.
        const Engine::Vector2 centre = world.ToScreen(area.GetPos(row, column));
        const float half = area.SpaceX() * world.PixelsPerUnit() / 2.0F;
        return {centre.X - half, centre.Y - half, centre.X + half, centre.Y + half};
    }
    // Rows outside the safe area hold nothing but the background.
    void ExpectNotchBandsEmpty(const std::string& what) {
        const Engine::Rect safe = world.GetScreen().SafeArea();
        const Engine::PixelImage pixels = world.Pixels();
        // The corner pixel is the reference colour. It lies in the top band when there is one, so
        // the bands must be of this one colour throughout to pass.
        const std::uint32_t background = pixels.At(0, 0);
        // The safe area is measured from the bottom but image rows run from the top, hence the
        // subtraction. On a screen 2340 tall with a safe area from 98 to 2214, the top band is 126
        // rows and the bottom one 98.
        const int top = static_cast<int>(static_cast<float>(Screen().Height) - (safe.Y + safe.Height));
        const int bottom = static_cast<int>(safe.Y);
        int drawn = 0;
        for (int y = 0; y < pixels.Height; ++y) {
            // Skips the safe rows. In the example above, rows 0 to 125 and 2242 to 2339 are looked
            // at. Without insets at the top and bottom both bands are zero, every row is skipped
            // and the check passes.
            if (y >= top && y < pixels.Height - bottom) {
                continue;
            }
            for (int x = 0; x < pixels.Width; ++x) {
                drawn += pixels.At(x, y) != background ? 1 : 0;
            }
        }
        EXPECT_EQ(drawn, 0) << what;
    }
    // Starts a game by message rather than by a menu button, so no question about a saved game
    // comes between. The result is null when the game did not reach a playing state, which callers
    // must check before using it.
    FSM::BaseGameFSMObject* Play(const GamePlay::IGameMode& mode) {
        world.Bus().Publish<Msg::StartGameMessage>(true, mode);
        world.Seconds(0.5);
        return world.Root().Fsm().CurrentStateAs<FSM::BaseGameFSMObject>();
    }
    // Expects a running game with its HUD up. A failed ASSERT in here leaves only this helper: the
    // test is marked as failed but goes on with its next step.
    void CheckHud(FSM::BaseGameFSMObject& state, const std::string& what) {
        auto* area = dynamic_cast<View::FieldAreaView*>(state.GameView()->FieldAreaView());
        ASSERT_NE(area, nullptr);
        const Engine::Rect safe = world.GetScreen().SafeArea();
        // The first and the last cell are opposite corners of the board, so having both inside the
        // safe area also covers its left and right edges.
        const PixelBox top = Cell(*area, 0, 0);
        const PixelBox bottom = Cell(*area, area->Rows() - 1, area->Columns() - 1);
        GameWindowsWorld::ExpectInside(top, safe, what + ": the board's top row");
        GameWindowsWorld::ExpectInside(bottom, safe, what + ": the board's bottom row, where lines enter");
        for (const char* name : {"ButtonPause", "TimerPanel", "Tool_Froze", "Tool_Remove3Line", "Value20"}) {
            GameWindowsWorld::ExpectInside(world.Box(world.Get(name)), safe, what + ": " + name);
        }
        // Above the board, and below it: the HUD never covers a cell.
        EXPECT_GE(world.Box(world.Get("ButtonPause")).Bottom, top.Top - 1.0F) << what;
        // One pixel is allowed for rounding: with the board's top edge at 1000, a panel whose
        // lower edge is at 999 passes and one at 998 fails.
        EXPECT_GE(world.Box(world.Get("TimerPanel")).Bottom, top.Top - 1.0F) << what;
        EXPECT_LE(world.Box(world.Get("Tool_Froze")).Top, bottom.Bottom + 1.0F) << what;
        // The advertising banner along the bottom covers no booster, caption included.
        const Engine::GameObject* strip = world.Find("Strip");
        ASSERT_NE(strip, nullptr) << what << ": the house banner is up";
        for (const char* name : {"Tool_Froze", "Tool_Remove3Line"}) {
            EXPECT_GE(world.Box(world.Get(name)).Bottom, world.Box(*strip).Top - 1.0F) << what << ": " << name << " above the banner";
        }
        // Read from the whole picture, so it also catches parts that are not named in the lists
        // above.
        ExpectNotchBandsEmpty(what);
        world.ExpectTextsWhole(what);
    }

    // Built from the test's parameter, which gtest makes available before the fixture is
    // constructed.
    GameWindowsWorld world{Screen().Width, Screen().Height, Screen().IsNotched};
};

// Walks through one session in order: menu, stage, pause, endless, daily and the continue
// question. Each game is left by its home button before the next begins, and the last step depends
// on the endless game left on the way.
TEST_P(ScreenLayoutTest, EveryScreenFitsTheWindowAndTheSafeArea) {
    const std::string shape = Name();
    // Taken once for the whole walk, as the window keeps its size throughout.
    const Engine::Rect safe = world.GetScreen().SafeArea();
    for (const char* name :
         {"Title", "BestScores", "ButtonPlayStage", "ButtonPlayEndless", "ButtonPlayDaily", "ButtonDailyCalendar", "ButtonsPanel"}) {
        GameWindowsWorld::ExpectInside(world.Box(world.Get(name)), safe, shape + " menu: " + name);
    }
    ExpectNotchBandsEmpty(shape + " menu");
    world.ExpectTextsWhole(shape + " menu");
    world.Screenshot("menu_" + shape + ".png");

    // The pointer belongs to the current state of the game, so it is used only until the home
    // button leaves that state.
    FSM::BaseGameFSMObject* stage = Play(GamePlay::GameMode::Stage());
    ASSERT_NE(stage, nullptr);
    CheckHud(*stage, shape + " stage");
    world.Screenshot("hud_stage_" + shape + ".png");
    // The back key pauses; the pause window fits as well, and its home button leaves.
    world.PressBack();
    ASSERT_TRUE(world.IsOpen(UI::WindowTypes::PausePanel()));
    // Gives the pause window time to arrive before its controls are measured.
    world.Seconds(0.4);
    for (const char* name : {"Panel", "ButtonResume", "ButtonRestart", "ButtonHome", "ButtonSound", "ButtonMusic"}) {
        GameWindowsWorld::ExpectInside(world.Box(world.Get(name)), safe, shape + " pause: " + name);
    }
    ExpectNotchBandsEmpty(shape + " pause");
    world.ExpectTextsWhole(shape + " pause");
    world.Screenshot("pause_" + shape + ".png");
    world.Click("ButtonHome");

    FSM::BaseGameFSMObject* endless = Play(GamePlay::GameMode::Endless());
    ASSERT_NE(endless, nullptr);
    CheckHud(*endless, shape + " endless");
    world.Screenshot("hud_endless_" + shape + ".png");
    world.PressBack();
    world.Click("ButtonHome");

    // The day's game shows what the try counts for where the endless best would be.
    FSM::BaseGameFSMObject* daily = Play(GamePlay::GameMode::Daily());
    ASSERT_NE(daily, nullptr);
    CheckHud(*daily, shape + " daily");
    GameWindowsWorld::ExpectInside(world.Box(world.Get("Note")), safe, shape + " daily: the try's line");
    // The day is read from the same service that the HUD uses, so the expected text holds on
    // whatever day the test runs. The world is fresh and this is the day's first try, hence
    // "ranked".
    EXPECT_EQ(world.Get("Note").GetComponent<Engine::Label>()->Text(), "Daily " + world.Root().DailyChallenge().Day().Text() + " · ranked");
    EXPECT_EQ(world.Find("BestRow"), nullptr) << "the line takes the best row's place";
    world.Screenshot("hud_daily_" + shape + ".png");
    world.PressBack();
    world.Click("ButtonHome");

    // This time the menu's own button is pressed. The endless game was left unfinished by its home
    // button, so the menu asks whether to continue it instead of starting a new one.
    world.Click("ButtonPlayEndless");
    ASSERT_TRUE(world.IsOpen(UI::WindowTypes::ContinueGame()));
    for (const char* name : {"Panel", "ButtonYes", "ButtonCancel", "ButtonClose"}) {
        GameWindowsWorld::ExpectInside(world.Box(world.Get(name)), safe, shape + " continue: " + name);
    }
    world.ExpectTextsWhole(shape + " continue");
    world.Screenshot("continue_" + shape + ".png");
}

// Every pop-up around a game, opened over the menu: its panel and each of
// its controls are drawn inside the safe area, once all of them are shown.
TEST_P(ScreenLayoutTest, EveryPopUpFitsTheSafeArea) {
    const std::string shape = Name();
    const auto& config = world.Root().GamePlayConfig();
    // Today's ranked try, played: the result shows its rank and streak.
    Services::DailyChallenge& daily = world.Root().DailyChallenge();
    // The try is begun before its score is reported, both on today's entry. The score 1234 is the
    // same one given to the result window's model below.
    daily.Records().BeginTry(daily.Today(), daily.Today(), false);
    daily.Records().Report(1234, true, false, "");
    // A window to open, with the controls that must be found in it. Name goes into messages and
    // picture files, and also picks out the level's end in the banner check.
    struct PopUp {
        const char* Name;
        std::shared_ptr<const Common::BaseWindowModel> Model;
        double Settle;  // seconds until every control has arrived
        std::initializer_list<const char*> Parts;
    };
    // An entry's Parts only refers to its list of names and does not own it. The lists live as
    // long as this array, so entries are passed on by reference and should not be kept beyond it.
    const PopUp popUps[] = {
        {"ads",
         std::make_shared<::UI::Model::UIAdsModel>(GamePlay::GameMode::Endless()),
         5.5,
         {"Panel", "TextTime", "Bar", "ButtonContinue", "ButtonSkip"}},
        {"game_over",
         std::make_shared<::UI::Model::GameOverUIModel>(GamePlay::GameMode::Stage(), 3, 40, 120),
         0.5,
         {"Panel", "TextLevel", "TextNextLevel", "TextProgress", "ButtonRestart", "ButtonHome"}},
        {"win",
         std::make_shared<::UI::Model::LevelUpUIModel>(GamePlay::GameMode::Stage(), 1, 2, Common::ConsumablePair{"Froze", 2}),
         5.5,
         {"Frame", "Cup", "FireLeft", "FireRight", "RewardIcon", "RewardCount", "ButtonX2", "ButtonResume"}},
        {"offer",
         std::make_shared<::UI::Model::UIOfferModel>(config.FrozeConsumable(), 1550),
         2.0,
         {"Panel", "Light", "Icon", "TextDes", "ButtonX2", "ButtonSkip"}},
        {"message",
         std::make_shared<::UI::Model::MessageWindowModel>(
             "quit_title", "quit_text",
             std::vector<::UI::Model::MessageWindowModel::ButtonData>{{"quit_yes", nullptr}, {"quit_no", nullptr}}),
         0.5,
         {"Panel", "Header", "Message", "Button_0", "Button_1", "ButtonClose"}},
        {"daily_result",
         std::make_shared<::UI::Model::DailyResultUIModel>(world.Root().DailyChallenge().Today(), Profile::DailyTryKind::Ranked, 1234,
                                                           Replay::ActionRecording{}),
         0.5,
         {"Panel", "Header", "TextKind", "TextScore", "TextRank", "TextBest", "TextStreak", "ButtonShare", "ButtonCalendar", "ButtonMenu"}},
        {"daily_calendar",
         std::make_shared<Common::BaseWindowModel>(UI::WindowTypes::DailyCalendar(), 0, false),
         0.5,
         {"Panel", "Header", "MonthBest", "MonthStreak", "Day_1", "Day_6", "Day_25", "Day_30", "ButtonClose"}},
        {"settings",
         std::make_shared<::UI::Model::SettingsUIModel>(),
         0.5,
         {"Panel", "Header", "Setting_Sound", "Setting_Music", "Setting_ReducedMotion", "Setting_RelaxedPace", "Setting_PieceMarks",
          "Setting_HighContrast", "Setting_TextSize", "Setting_Language", "ButtonClose"}},
    };
    for (const PopUp& popUp : popUps) {
        const std::string what = shape + " " + popUp.Name;
        world.Bus().Publish<Msg::UIOpenWindowMessage>(popUp.Model);
        // Controls that arrive late would be missed or measured on their way if this were too
        // short; a control added with a longer delay needs a longer Settle.
        world.Seconds(popUp.Settle);
        // Stops the whole test, since the checks that follow would otherwise measure the menu or
        // fail for want of the parts.
        ASSERT_TRUE(world.IsOpen(popUp.Model->TypeWindow())) << what;
        world.ExpectInSafeArea(popUp.Parts, what);
        ExpectNotchBandsEmpty(what);
        world.ExpectTextsWhole(what);
        // The banner along the bottom covers none of the panel (for the level's
        // end, framed by hand, its lowest button), however it grew.
        const Engine::GameObject* panel = world.Find(std::string(popUp.Name) == "win" ? "ButtonResume" : "Panel");
        const Engine::GameObject* strip = world.Find("Strip");
        ASSERT_NE(panel, nullptr) << what;
        ASSERT_NE(strip, nullptr) << what << ": the house banner is up";
        // Uses the same one pixel allowance as the HUD: the panel may touch the banner's upper
        // edge but not go below it by more than that.
        EXPECT_GE(world.Box(*panel).Bottom, world.Box(*strip).Top - 1.0F) << what << ": the panel above the banner";
        world.Screenshot(std::string(popUp.Name) + "_" + shape + ".png");
        // Closed before the next one opens, with a frame to finish. Several windows call their
        // parts "Panel" and "Header", so one left open could be found in place of the one under
        // test.
        world.Bus().Publish<Msg::UICloseWindowMessage>(popUp.Model->TypeWindow(), Common::WindowResult::Undefined);
        world.Frame();
    }
}

// With the recorder on, a game being recorded shows "Stop Rec." where it can
// be pressed: inside the safe area, clear of the banner, the HUD and the
// board; pressing it writes the recording at once.
class RecorderLayoutTest : public ::testing::TestWithParam<Shape> {
protected:
    // Two boxes overlap only if they share more than one pixel both across and up. With one box
    // ending at 200, another starting at 199 is merely touching, while one starting at 198
    // overlaps if their heights do too.
    static bool Overlap(const PixelBox& a, const PixelBox& b) {
        return a.Left < b.Right - 1.0F && b.Left < a.Right - 1.0F && a.Bottom < b.Top - 1.0F && b.Bottom < a.Top - 1.0F;
    }

    GameWindowsWorld world{GetParam().Width, GetParam().Height, GetParam().IsNotched};
};

// Follows one recording from start to save, with the button's place checked against everything
// around it before it is pressed.
TEST_P(RecorderLayoutTest, StopRecordingIsOnScreenClearOfTheBannerHudAndBoardAndWritesTheRecording) {
    ASSERT_TRUE(world.IsStarted()) << "the headless platform did not start (its reason is on the log)";
    world.Boot(Ads::AdsNetworkChoice::House, {}, true);
    world.Frames(2);
    const std::string what = GetParam().Name;
    // Recording is switched on before the game starts, so the button is expected as soon as the
    // stage is up.
    world.Root().ReplayManager().StartRecord();
    world.Click("ButtonPlayStage");
    world.Seconds(1.0);
    auto* state = world.Root().Fsm().CurrentStateAs<FSM::BaseGameFSMObject>();
    ASSERT_NE(state, nullptr);
    auto* area = dynamic_cast<View::FieldAreaView*>(state->GameView()->FieldAreaView());
    // The board's corners are read from this view below, so the test cannot go on without it.
    ASSERT_NE(area, nullptr);
    Engine::GameObject* stop = world.Find("ButtonStopRecording");
    ASSERT_NE(stop, nullptr) << what;
    world.Screenshot("recording_" + what + ".png");

    const PixelBox button = world.Box(*stop);
    GameWindowsWorld::ExpectInside(button, world.GetScreen().SafeArea(), what + ": Stop Rec.");
    const Engine::GameObject* strip = world.Find("Strip");
    ASSERT_NE(strip, nullptr) << what << ": the house banner is up";
    EXPECT_FALSE(Overlap(button, world.Box(*strip))) << what << ": under the banner";
    for (const char* name : {"ButtonPause", "TimerPanel", "Tool_Froze", "Tool_Remove3Line", "Value20"}) {
        EXPECT_FALSE(Overlap(button, world.Box(world.Get(name)))) << what << ": over " << name;
    }
    const Engine::Vector2 topLeft = world.ToScreen(area->GetPos(0, 0));
    const Engine::Vector2 bottomRight = world.ToScreen(area->GetPos(area->Rows() - 1, area->Columns() - 1));
    const float half = area->SpaceX() * world.PixelsPerUnit() / 2.0F;
    // The whole board from two cell centres, widened by half a cell. Centres at (100, 900) and
    // (500, 100) with a half of 40 give a box from 60 to 540 across and from 60 to 940 up.
    const PixelBox board{topLeft.X - half, bottomRight.Y - half, bottomRight.X + half, topLeft.Y + half};
    EXPECT_FALSE(Overlap(button, board)) << what << ": over the board";

    // Pressed at the point where it is drawn, not by name.
    world.Click(world.ScreenCentre(*stop));
    EXPECT_FALSE(world.Root().ReplayManager().IsRecord()) << what;
    // The world began with no saves, so exactly one shows that the press wrote the recording, and
    // wrote it once.
    EXPECT_EQ(world.Root().ReplayManager().GetSaves().size(), 1U) << what;
    // Looked up again by name: the earlier pointer must not be used once the button is gone.
    EXPECT_EQ(world.Find("ButtonStopRecording"), nullptr) << what << ": gone once pressed";
}

// The shape's name becomes the test's name, so it must be unique in the list and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, RecorderLayoutTest,
                         ::testing::Values(Shape{450, 800, false, "450x800"}, Shape{1080, 1920, false, "1080x1920"},
                                           Shape{1080, 2340, true, "1080x2340_notch"}, Shape{1334, 750, false, "1334x750"}),
                         [](const ::testing::TestParamInfo<Shape>& shape) { return shape.param.Name; });

// Every shape at each text size the player can choose.
std::vector<Layout> Layouts() {
    std::vector<Layout> layouts;
    for (const Shape& shape :
         {Shape{750, 1334, false, "750x1334"}, Shape{450, 800, false, "450x800"}, Shape{1080, 1920, false, "1080x1920"},
          Shape{1080, 2340, true, "1080x2340_notch"}, Shape{1334, 750, false, "1334x750"}}) {
        // Reads the sizes from the settings interface, so a size added there is tested without a
        // change here. Each one adds a full run of both layout tests for every shape.
        for (const int size : Profile::IGameSettings::TextSizes) {
            layouts.push_back({shape, size});
        }
    }
    return layouts;
}

// Builds the same text as the fixture's Name, so a failed test and its pictures can be matched by
// name. The size is needed to keep names unique, as each shape appears once per size.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayoutTest, ::testing::ValuesIn(Layouts()), [](const ::testing::TestParamInfo<Layout>& layout) {
    return layout.param.Screen.Name + "_text" + std::to_string(layout.param.TextSize);
});

}  // namespace
}  // namespace Tessera::Tests
