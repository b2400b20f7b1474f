#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/IAnnouncer.h"
#include "engine/platform/IVibrator.h"
#include "game/flow/GameEndlessFsmObject.h"
#include "game/flow/GameRoot.h"
#include "game/gameplay/GameMode.h"
#include "game/locale/LocaleService.h"
#include "game/messages/Messages.h"
#include "game/profile/IGameSettings.h"
#include "game/services/PlayAnnouncer.h"
#include "game/services/PlayVibration.h"
#include "game/view/IGameView.h"
#include "tests/game/flow/SessionClock.h"
#include "tests/game/ui/GameWindowsWorld.h"
#include "tests/support/AssetsFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A merge and a new line are felt, and only while the vibration switch is on.

namespace Tessera::Tests {
namespace {

class SilentAnnouncer final : public Engine::IAnnouncer {
public:
    void Announce(std::string_view /*text*/) override {}
    void DescribeGrid(const Engine::AccessibleGrid& /*grid*/) override {}
    void DescribeButtons(const std::vector<std::string>& /*names*/) override {}
    int TakePressedButton() override { return -1; }
    bool IsMirroringButtons() const override { return false; }
};

class RecordingVibrator final : public Engine::IVibrator {
public:
    void Vibrate(int milliseconds) override { Asked.push_back(milliseconds); }
    std::vector<int> Asked;
};

class PlayVibrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.IsStarted()) << "the headless platform did not start (its reason is on the log)";
        world.Boot();
    }
    GameWindowsWorld world{750, 1334};
};

// The announcer's events as the play state sends them: a merge, a countdown
// running down and starting again (a line came), the game's end and the next
// game's first countdown (no line).
TEST_F(PlayVibrationTest, AMergeAndANewLineAskForAVibrationOnlyWhileTheSwitchIsOn) {
    Profile::IGameSettings& settings = world.Root().GameSettings();
    const Engine::Resources assets(AssetsFolder());
    const Locale::LocaleService locale(assets, "English");
    for (const bool isOn : {true, false}) {
        SCOPED_TRACE(isOn);
        settings.SetIsVibrationOn(isOn);
        SilentAnnouncer announcer;
        RecordingVibrator vibrator;
        Services::PlayVibration vibration(vibrator, settings);
        Services::PlayAnnouncer play(announcer, locale, &vibration);
        play.LineIn(10.0F);
        play.Merged(5);
        play.LineIn(6.0F);
        play.LineIn(0.1F);
        play.LineIn(10.0F);  // a new countdown: the line came
        play.GameOver(100);
        play.LineIn(10.0F);  // the next game's first
        const std::vector<int> felt{Services::PlayVibration::MergeMilliseconds, Services::PlayVibration::LineMilliseconds};
        EXPECT_EQ(vibrator.Asked, isOn ? felt : std::vector<int>{});
    }
}

// The game itself: a line in a running game reaches the platform's vibrator
// (on the desktop it says once that it has none) only with the switch on.
TEST_F(PlayVibrationTest, TheGameAsksThePlatformForAVibrationOnANewLineOnlyWithTheSwitchOn) {
    const auto asked = [](const Engine::LogCapture& log) {
        int count = 0;
        for (const auto& line : log.Lines()) {
            count += line.Text.rfind("Vibration: ", 0) == 0 ? 1 : 0;
        }
        return count;
    };
    world.Bus().Publish<Messages::StartGameMessage>(true, GamePlay::GameMode::Endless());
    world.Seconds(1.0);
    auto* game = world.Root().Fsm().CurrentStateAs<FSM::GameEndlessFsmObject>();
    ASSERT_NE(game, nullptr);
    for (const bool isOn : {false, true}) {
        SCOPED_TRACE(isOn);
        world.Root().GameSettings().SetIsVibrationOn(isOn);
        Engine::LogCapture log;
        Tessera::Tests::SpawnNow(*game);
        world.Seconds(1.0);
        EXPECT_EQ(asked(log), isOn ? 1 : 0);
    }
}

// A new game's first countdown is no line arriving, however the last game
// ended: restarted from the pause window (the same play screen, the line
// clock starting over) or left for the menu and begun again. Only the new
// board's own merges are felt.
TEST_F(PlayVibrationTest, ANewGameStartsWithoutABuzz) {
    world.Root().GameSettings().SetIsVibrationOn(true);
    struct Way {
        const char* Name;
        const char* Button;
    };
    for (const Way& way : {Way{"restart", "ButtonRestart"}, Way{"home and play", "ButtonHome"}}) {
        SCOPED_TRACE(way.Name);
        world.Bus().Publish<Messages::StartGameMessage>(true, GamePlay::GameMode::Endless());
        world.Seconds(3.0);  // the line clock runs down a while
        ASSERT_NE(world.Root().Fsm().CurrentStateAs<FSM::GameEndlessFsmObject>(), nullptr);
        world.PressBack();
        world.Seconds(0.5);
        const int before = world.Vibrator().AskedCount();
        Engine::LogCapture log;
        world.Click(way.Button);
        if (std::string(way.Button) == "ButtonHome") {
            world.Seconds(0.5);
            world.Bus().Publish<Messages::StartGameMessage>(true, GamePlay::GameMode::Endless());
        }
        world.Seconds(1.0);
        ASSERT_NE(world.Root().Fsm().CurrentStateAs<FSM::GameEndlessFsmObject>(), nullptr);
        // The new board's own merges are felt (and said); nothing else.
        int merges = 0;
        for (const auto& line : log.Lines()) {
            merges += line.Text.rfind("Announce: ", 0) == 0 && line.Text.find(" make a ") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(world.Vibrator().AskedCount() - before, merges);
        world.PressBack();
        world.Seconds(0.5);
        world.Click("ButtonHome");
        world.Seconds(0.5);
    }
}

}  // namespace
}  // namespace Tessera::Tests
