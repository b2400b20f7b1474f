#include "common/inventory/BaseConsumableItemConfig.h"
#include "common/inventory/IInventory.h"
#include "engine/ui/Label.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/flow/GameRoot.h"
#include "game/profile/GameSettings.h"
#include "game/profile/IGameSettings.h"
#include "game/profile/IUserProfile.h"
#include "game/ui/WindowTypes.h"
#include "game/view/CellView.h"
#include "game/view/FieldAreaView.h"
#include "tests/game/ui/GameWindowsWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tessera::Tests {
namespace {

class SettingsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.IsStarted()) << "the headless platform did not start (its reason is on the log)";
        world.Boot();
    }

    std::string State(const std::string& row) { return world.Get(row).FindChild("State")->GetComponent<Engine::Label>()->Text(); }
    int Kept(const char* uid) { return world.Root().UserProfile().Inventory().Inventory().GetConsumableCount(uid); }

    GameWindowsWorld world{750, 1334};
};

TEST_F(SettingsWindow, EachRowSwitchesItsSettingSaysSoInWordsAndIsKeptWithTheProfile) {
    Profile::IGameSettings& settings = world.Root().GameSettings();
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
        const bool before = (settings.*test.IsOn)();
        EXPECT_EQ(State(test.Row), before ? "ON" : "OFF") << test.Row;
        world.Click(test.Row);
        world.Frame();
        EXPECT_EQ((settings.*test.IsOn)(), !before) << test.Row;
        EXPECT_EQ(Kept(test.Uid), before ? 0 : 1) << test.Row;
        EXPECT_EQ(State(test.Row), before ? "OFF" : "ON") << test.Row;
    }
    world.Screenshot("settings.png");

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
    world.PressBack();
    ASSERT_TRUE(world.IsOpen(UI::WindowTypes::PausePanel()));
    world.Seconds(0.5);
    world.Screenshot("pause_with_settings.png");
    world.Click("ButtonSettings");
    ASSERT_TRUE(world.IsOpen(UI::WindowTypes::Settings()));
    world.Seconds(0.5);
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
    const auto scoreScaleAfterAPoint = [this] {
        Common::IInventory& inventory = world.Root().UserProfile().Inventory().Inventory();
        const std::string& score = world.Root().GamePlayConfig().ScoreConsumable()->Uid();
        inventory.UpdateConsumables({{score, inventory.GetConsumableCount(score) + 1}});
        world.Seconds(0.1);
        const float scale = world.Get("TextScore").GetTransform().LocalScale().X;
        world.Seconds(0.5);
        return scale;
    };
    EXPECT_GT(scoreScaleAfterAPoint(), 1.05F) << "a new score pulses";

    world.PressBack();
    world.Seconds(0.5);
    world.Click("ButtonSettings");
    world.Seconds(0.5);
    world.Click("Setting_ReducedMotion");
    ASSERT_TRUE(world.Root().GameSettings().IsReducedMotion());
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
    ASSERT_FALSE(pieces().empty());
    for (const View::CellView* view : pieces()) {
        EXPECT_EQ(view->ShownMark(), nullptr);
        EXPECT_FALSE(view->IsOutlineShown());
    }
    world.PressBack();
    world.Seconds(0.5);
    world.Click("ButtonSettings");
    world.Seconds(0.5);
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

}  // namespace
}  // namespace Tessera::Tests
