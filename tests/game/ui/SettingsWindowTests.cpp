/*
 * Drives the settings window through a headless game world, clicking its rows as a player would
 * and checking that each change reaches the settings object, the profile's inventory and the text
 * on the row. Later tests open the same window from the pause of a running game and look at the
 * score, the pieces and the labels to see the change arrive without a restart. The last,
 * parameterised test opens windows by bus message instead and compares their texts at 100 % and
 * 150 %. Clicks and messages are followed by simulated time or a frame where the result needs the
 * game to move on before it is read.
 */
#include "common/inventory/BaseConsumableItemConfig.h"
#include "common/inventory/IInventory.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Label.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/flow/GameRoot.h"
#include "game/gameplay/GameMode.h"
#include "game/messages/Messages.h"
#include "game/profile/GameSettings.h"
#include "game/profile/IGameSettings.h"
#include "game/profile/IUserProfile.h"
#include "game/ui/WindowModels.h"
#include "game/ui/WindowTypes.h"
#include "game/view/CellView.h"
#include "game/view/FieldAreaView.h"
#include "tests/game/ui/GameWindowsWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tessera::Tests {
namespace {

// Shared by the tests that work on one freshly booted world in its default language; the large
// text tests build their own because they boot with a language.
class SettingsWindow : public ::testing::Test {
protected:
    // Boot relies on a started platform. A fatal failure in SetUp makes gtest skip the test body,
    // so no test clicks into a world that never came up.
    void SetUp() override {
        ASSERT_TRUE(world.IsStarted()) << "the headless platform did not start (its reason is on the log)";
        world.Boot();
    }

    // Reads the words the player sees on a row, from the label on its child "State", not the
    // setting behind them. The row must be in the world and have that child.
    std::string State(const std::string& row) { return world.Get(row).FindChild("State")->GetComponent<Engine::Label>()->Text(); }
    // The profile keeps a setting as a consumable count in its inventory: 0 or 1 for a switch, the
    // percentage itself for the text size.
    int Kept(const char* uid) { return world.Root().UserProfile().Inventory().Inventory().GetConsumableCount(uid); }

    GameWindowsWorld world{750, 1334};
};

TEST_F(SettingsWindow, EachRowSwitchesItsSettingSaysSoInWordsAndIsKeptWithTheProfile) {
    Profile::IGameSettings& settings = world.Root().GameSettings();
    // Ties a row to the inventory uid it is kept under and to the getter that reports it. The
    // getter is a pointer to member, so one loop can check all the switches; a new switch needs
    // just one more entry.
    struct Case {
        const char* Row;
        const char* Uid;
        bool (Profile::IGameSettings::*IsOn)() const;
    };
    const Case cases[] = {
        {"Setting_Sound", Profile::GameSettings::SoundOn, &Profile::IGameSettings::IsSoundOn},
        {"Setting_Music", Profile::GameSettings::MusicOn, &Profile::IGameSettings::IsMusicOn},
        {"Setting_ReducedMotion", Profile::GameSettings::ReducedMotion, &Profile::IGameSettings::IsReducedMotion},
        {"Setting_RelaxedPace", Profile::GameSettings::RelaxedPace, &Profile::IGameSettings::IsRelaxedPace},
        {"Setting_Vibration", Profile::GameSettings::VibrationOn, &Profile::IGameSettings::IsVibrationOn},
        {"Setting_PieceMarks", Profile::GameSettings::PieceMarks, &Profile::IGameSettings::IsPieceMarks},
        {"Setting_HighContrast", Profile::GameSettings::HighContrast, &Profile::IGameSettings::IsHighContrast},
    };
    world.Click("ButtonSettings");
    ASSERT_TRUE(world.IsOpen(UI::WindowTypes::Settings()));
    world.Seconds(0.5);
    for (const Case& test : cases) {
        // The starting value is read, not assumed, so the loop holds whatever the default is. A
        // switch that starts on must go from "ON" to "OFF", its getter from true to false, and its
        // kept count must end at 0.
        const bool before = (settings.*test.IsOn)();
        EXPECT_EQ(State(test.Row), before ? "ON" : "OFF") << test.Row;
        world.Click(test.Row);
        world.Frame();
        EXPECT_EQ((settings.*test.IsOn)(), !before) << test.Row;
        // Checked apart from the getter, because a setting changed just in memory would pass the
        // line above and still be missing from the profile.
        EXPECT_EQ(Kept(test.Uid), before ? 0 : 1) << test.Row;
        EXPECT_EQ(State(test.Row), before ? "OFF" : "ON") << test.Row;
    }
    world.Screenshot("settings.png");

    // The language window opens on top of the settings. The first back press must close that one
    // alone and the second the settings, so the order of these checks is part of what is tested.
    world.Click("Setting_Language");
    EXPECT_TRUE(world.IsOpen(UI::WindowTypes::Language()));
    world.PressBack();
    EXPECT_FALSE(world.IsOpen(UI::WindowTypes::Language()));
    EXPECT_TRUE(world.IsOpen(UI::WindowTypes::Settings()));
    world.PressBack();
    EXPECT_FALSE(world.IsOpen(UI::WindowTypes::Settings()));
}

TEST_F(SettingsWindow, ThePauseOpensItAndShowsASoundSwitchedThere) {
    world.Click("ButtonPlayStage");
    world.Seconds(0.5);
    // During a game the back key opens the pause, which has its own settings button.
    world.PressBack();
    ASSERT_TRUE(world.IsOpen(UI::WindowTypes::PausePanel()));
    world.Seconds(0.5);
    world.Screenshot("pause_with_settings.png");
    world.Click("ButtonSettings");
    ASSERT_TRUE(world.IsOpen(UI::WindowTypes::Settings()));
    world.Seconds(0.5);
    // Remembered before the click so that the check asks for a change and does not depend on the
    // default.
    const bool wasOn = world.Root().GameSettings().IsSoundOn();
    world.Click("Setting_Sound");
    world.Frame();
    EXPECT_NE(world.Root().GameSettings().IsSoundOn(), wasOn);
    world.Screenshot("settings_from_pause.png");
    world.PressBack();
    EXPECT_FALSE(world.IsOpen(UI::WindowTypes::Settings()));
    EXPECT_TRUE(world.IsOpen(UI::WindowTypes::PausePanel())) << "the pause is still there to resume";
}

// Reduced motion switched on during a game reaches the game at once: a new
// score is shown without its pulse, and the board is told (its own tests show what it leaves out).
TEST_F(SettingsWindow, ReducedMotionSwitchedDuringAGameStopsTheScorePulseAtOnce) {
    world.Click("ButtonPlayStage");
    world.Seconds(0.5);
    // Adds one point straight to the score's count in the inventory, so no move has to be played,
    // and returns the scale of the score text 0.1 s later, while a pulse would still be running.
    // It then lets another 0.5 s pass before returning, so that one pulse does not run into the
    // next measurement.
    const auto scoreScaleAfterAPoint = [this] {
        Common::IInventory& inventory = world.Root().UserProfile().Inventory().Inventory();
        const std::string& score = world.Root().GamePlayConfig().ScoreConsumable()->Uid();
        inventory.UpdateConsumables({{score, inventory.GetConsumableCount(score) + 1}});
        world.Seconds(0.1);
        const float scale = world.Get("TextScore").GetTransform().LocalScale().X;
        world.Seconds(0.5);
        return scale;
    };
    // Proves that the pulse can be seen at the moment of sampling. Without this, the check for a
    // scale of 1 at the end would also pass if the score never pulsed at all.
    EXPECT_GT(scoreScaleAfterAPoint(), 1.05F) << "a new score pulses";

    world.PressBack();
    world.Seconds(0.5);
    world.Click("ButtonSettings");
    world.Seconds(0.5);
    world.Click("Setting_ReducedMotion");
    // The click toggles, so this also catches a default of on, where the click would have switched
    // reduced motion off and made the rest meaningless.
    ASSERT_TRUE(world.Root().GameSettings().IsReducedMotion());
    // Back closes the settings and uncovers the pause, whose resume button then returns to the
    // same game. The windows have to be left in this order.
    world.PressBack();
    world.Click("ButtonResume");
    world.Seconds(0.5);
    ASSERT_FALSE(world.IsOpen(UI::WindowTypes::PausePanel()));
    EXPECT_FLOAT_EQ(scoreScaleAfterAPoint(), 1.0F) << "with reduced motion it does not";
    world.Screenshot("game_reduced_motion.png");
}

// The board's look is switched from the pause and reaches the board in play
// at once: every piece carries its shape, every piece is outlined and the cells are the dark ones.
TEST_F(SettingsWindow, ShapesAndHighContrastSwitchedDuringAGameRedrawTheBoardAtOnce) {
    world.Click("ButtonPlayStage");
    world.Seconds(0.5);
    // Collects the piece views from the board's cell parent anew on each call, so the checks after
    // the switch look at what is on the board then and not at pointers from before. Children
    // without a CellView are skipped, and a missing board gives an empty list.
    const auto pieces = [this] {
        std::vector<const View::CellView*> views;
        const auto* area = world.Get("FieldAreaView").GetComponent<View::FieldAreaView>();
        const Engine::GameObject* cells = area ? area->ParentForCells() : nullptr;
        for (std::size_t i = 0; cells && i < cells->ChildCount(); ++i) {
            if (const auto* view = cells->Child(i).GetComponent<View::CellView>()) {
                views.push_back(view);
            }
        }
        return views;
    };
    // A loop over no pieces would pass without checking anything, so the board must have some
    // first.
    ASSERT_FALSE(pieces().empty());
    // The plain look is the starting point: without it, marks and outlines found later would not
    // prove that the two switches brought them.
    for (const View::CellView* view : pieces()) {
        EXPECT_EQ(view->ShownMark(), nullptr);
        EXPECT_FALSE(view->IsOutlineShown());
    }
    world.PressBack();
    world.Seconds(0.5);
    world.Click("ButtonSettings");
    world.Seconds(0.5);
    // Both switches are clicked in one visit, so the board has to take up two changes made while
    // it was paused.
    world.Click("Setting_PieceMarks");
    world.Click("Setting_HighContrast");
    world.PressBack();
    world.Click("ButtonResume");
    world.Seconds(0.5);
    ASSERT_FALSE(world.IsOpen(UI::WindowTypes::PausePanel()));
    for (const View::CellView* view : pieces()) {
        EXPECT_NE(view->ShownMark(), nullptr) << view->Uid();
        EXPECT_TRUE(view->IsOutlineShown()) << view->Uid();
    }
    EXPECT_TRUE(world.Get("FieldAreaView").GetComponent<View::FieldAreaView>()->IsHighContrast());
    world.Screenshot("game_marks_high_contrast.png");
}

// The text size row steps 100, 125, 150 % and back, says which, is kept with
// the profile, and every text follows at once.
TEST_F(SettingsWindow, TheTextSizeRowStepsThroughTheSizesAndEveryTextFollows) {
    const Profile::IGameSettings& settings = world.Root().GameSettings();
    world.Click("ButtonSettings");
    world.Seconds(0.5);
    // The steps below are counted from 100 %, so the start is checked first.
    EXPECT_EQ(State("Setting_TextSize"), "100%");
    // Bound once and measured after each step. The window stays open throughout, so this one label
    // has to follow the size by itself, without being opened again.
    const Engine::Label& header = *world.Get("Header").GetComponent<Engine::Label>();
    const int designed = header.Measure()->FontSize;
    // The values follow the row's own order from 100: the first click gives 125, the second 150
    // and the third wraps round to 100.
    for (const int size : {125, 150, 100}) {
        world.Click("Setting_TextSize");
        world.Frame();
        EXPECT_EQ(settings.TextSizePercent(), size);
        EXPECT_EQ(Kept(Profile::GameSettings::TextSize), size);
        EXPECT_EQ(State("Setting_TextSize"), std::to_string(size) + "%");
        // The renderer works with a factor, not a percentage: 125 must arrive as 1.25.
        EXPECT_FLOAT_EQ(Engine::RenderWorld::Of(world.World())->TextScale(), static_cast<float>(size) / 100.0F);
        // Back at 100 the header must have exactly its first font size, so nothing may add up over
        // the steps. In between, larger is enough, since the layout decides how far a text can
        // grow.
        if (size == 100) {
            EXPECT_EQ(header.Measure()->FontSize, designed) << "the open window's header back at its size";
        } else {
            EXPECT_GT(header.Measure()->FontSize, designed) << "the open window's header at " << size;
        }
    }
}

// At 150 % in English and in German (whose words run longest), each window
// is laid out for the larger text: its texts are larger than at 100 %, and
// every one is whole and inside the screen's safe area.
class LargeTextWindows : public ::testing::TestWithParam<const char*> {};

TEST_P(LargeTextWindows, EveryWindowShowsItsTextsLargerAndWhole) {
    GameWindowsWorld world{750, 1334};
    ASSERT_TRUE(world.IsStarted());
    world.Boot(Ads::AdsNetworkChoice::House, GetParam());
    const std::string language = GetParam();
    // The name goes into failure messages and screenshot names. The model both opens the window
    // and, through its type, tells which window to check and close.
    struct Window {
        const char* Name;
        std::shared_ptr<const Common::BaseWindowModel> Model;
    };
    // Each model is shared and published twice, once for either text size, so both measurements
    // show the same content.
    const Window windows[] = {
        {"settings", std::make_shared<::UI::Model::SettingsUIModel>()},
        {"pause", std::make_shared<::UI::Model::PauseUIModel>()},
        {"game_over", std::make_shared<::UI::Model::GameOverUIModel>(GamePlay::GameMode::Stage(), 3, 40, 120)},
        {"message", std::make_shared<::UI::Model::MessageWindowModel>(
                        "quit_title", "quit_text",
                        std::vector<::UI::Model::MessageWindowModel::ButtonData>{{"quit_yes", nullptr}, {"quit_no", nullptr}})},
    };
    // Every text's shown size, added up: one that could not grow would hold the sum back.
    const auto shownSizes = [&world] {
        // The search starts at the roots of the world, not at the window, so what lies behind the
        // window can be part of the sum. That is the same at both sizes and does not upset the
        // comparison.
        std::vector<Engine::Label*> labels;
        for (std::size_t i = 0; i < world.World().RootCount(); ++i) {
            world.World().Root(i).GetComponentsInChildren<Engine::Label>(labels);
        }
        int sum = 0;
        for (const Engine::Label* label : labels) {
            // A label that is switched off or has no layout adds 0, so hidden texts cannot change
            // the sum.
            const auto layout = label->IsActiveAndEnabled() ? label->Measure() : std::nullopt;
            sum += layout ? layout->FontSize : 0;
        }
        return sum;
    };
    const auto open = [&world](const Window& window) {
        world.Bus().Publish<Messages::UIOpenWindowMessage>(window.Model);
        world.Seconds(0.5);
        EXPECT_TRUE(world.IsOpen(window.Model->TypeWindow())) << window.Name;
    };
    // The wait lets the window go before the next one opens; otherwise its texts could still be
    // counted in the next sum.
    const auto close = [&world](const Window& window) {
        world.Bus().Publish<Messages::UICloseWindowMessage>(window.Model->TypeWindow(), Common::WindowResult::Undefined);
        world.Seconds(0.2);
    };
    for (const Window& window : windows) {
        const std::string what = language + " " + window.Name;
        // Set back on each pass, because the pass before left it at 150.
        world.Root().GameSettings().SetTextSizePercent(100);
        open(window);
        // The measure for the larger text: if the sizes add up to 200 here, they must reach at
        // least 240 at 150 %. The window is closed before the size changes, so the second sum
        // comes from a window opened at the new size.
        const int designed = shownSizes();
        close(window);
        world.Root().GameSettings().SetTextSizePercent(150);
        open(window);
        // A panel widens less than it heightens (the screen is narrow), so a
        // long word on a narrow button grows less: a fifth on the whole, at least.
        EXPECT_GE(static_cast<float>(shownSizes()), 1.2F * static_cast<float>(designed)) << what;
        // Must run while the window is still open. The sum alone would not show a text that grew
        // but was cut off.
        world.ExpectTextsWhole(what);
        world.Screenshot(std::string(window.Name) + "_text150_" + language + ".png");
        close(window);
    }
}

// The language serves as the boot parameter and as the end of the test's name, where gtest accepts
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, LargeTextWindows, ::testing::Values("English", "German"),
                         [](const ::testing::TestParamInfo<const char*>& language) { return std::string(language.param); });

}  // namespace
}  // namespace Tessera::Tests
