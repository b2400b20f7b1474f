/*
 * Boots the whole game for each test and drives the daily result window from outside: a bus
 * message opens it with a model of today's ranked run, buttons are clicked by object name, and the
 * outcome is read from labels, the clipboard, the day's records and recorded messages. The message
 * recorder starts listening after the boot and before any window opens, so the game over messages
 * it counts come from the test's own steps. World time is stepped explicitly after an action
 * before its result is checked.
 */
#include "game/ui/UIDailyResultController.h"

#include "engine/core/Subscription.h"
#include "engine/sdl/SdlClipboard.h"
#include "engine/ui/Label.h"
#include "game/messages/Messages.h"
#include "game/replay/ActionRecording.h"
#include "game/services/DailyChallenge.h"
#include "game/ui/DailyResultUIModel.h"
#include "game/ui/WindowTypes.h"
#include "tests/game/flow/PlayWorld.h"
#include "tests/game/ui/GameWindowsWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// The daily result over the menu: share hands the run to whoever shares
// runs, the calendar opens over it and shows the played days, and the home
// button (or the back key) ends the game for the menu.

namespace Tessera::Tests {
namespace {

namespace Msg = Tessera::Messages;

struct DailyResultFixture : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(world.IsStarted());
        world.Boot();
        world.Frames(2);
        recorder = std::make_unique<MessageRecorder>(world.Bus());
        recorder->Record<Msg::GameOverMessage>();
    }
    Services::DailyChallenge& Daily() { return world.Root().DailyChallenge(); }
    // The recording is moved into the model, so an empty optional reaches the window as a run
    // without one. A failed ASSERT here leaves only this helper; the calling test still goes on.
    void Open(std::optional<Replay::ActionRecording> recording) {
        world.Bus().Publish<Msg::UIOpenWindowMessage>(
            std::make_shared<::UI::Model::DailyResultUIModel>(Daily().Today(), Profile::DailyTryKind::Ranked, 77, std::move(recording)));
        world.Seconds(0.5);
        ASSERT_TRUE(world.IsOpen(UI::WindowTypes::DailyResult()));
    }
    std::string Text(const std::string& name) { return world.Get(name).GetComponent<Engine::Label>()->Text(); }

    // Declared before the recorder and therefore destroyed after it, because the recorder is built
    // on this world's bus.
    GameWindowsWorld world{750, 1334};
    std::unique_ptr<MessageRecorder> recorder;
};

TEST_F(DailyResultFixture, ShareHandsOverTheRunJustPlayed) {
    Replay::ActionRecording run;
    run.Seed = 4242;
    // Starts empty, so the comparison with 4242 also fails when the handler never runs.
    std::optional<std::uint64_t> shared;
    const Engine::Subscription hook = Daily().ShareRequested.Subscribe(
        [&shared](const Replay::ActionRecording& recording, const std::string&) { shared = recording.Seed; });
    Open(run);
    Engine::SdlClipboard clipboard;
    // Emptied first, so text left on the clipboard earlier cannot pass for the copied run.
    clipboard.SetText("");
    world.Click("ButtonShare");
    EXPECT_EQ(shared, 4242U);
    const std::optional<std::string> copied = clipboard.Text();
    ASSERT_TRUE(copied.has_value());
    // On an empty string substr(0, 1) gives "" instead of throwing, so a copy without content
    // fails the comparison cleanly.
    EXPECT_EQ(copied->substr(0, 1), "A") << "the game's run sharing copies the day's run as its code: " << *copied;
    EXPECT_TRUE(world.IsOpen(UI::WindowTypes::DailyResult())) << "sharing leaves the result open";
}

TEST_F(DailyResultFixture, WithoutARecordingThereIsNothingToShare) {
    Open(std::nullopt);
    EXPECT_EQ(world.Find("ButtonShare"), nullptr);
    // The calendar button shows that the window did build its buttons, so the missing share button
    // is not just an empty window.
    EXPECT_NE(world.Find("ButtonCalendar"), nullptr);
}

TEST_F(DailyResultFixture, TheCalendarShowsThePlayedDaysOverTheResultAndHomeEndsTheGame) {
    const GamePlay::DailyDate today = Daily().Today();
    // Three days in a row, oldest first: 150 two days ago, 90 yesterday and 77 today. Today's is
    // the lowest, which gives rank 3 of 3 and a streak of 3.
    for (const auto& [back, score] : {std::pair{2, 150}, std::pair{1, 90}, std::pair{0, 77}}) {
        Daily().Records().BeginTry(today.AddDays(-back), today.AddDays(-back), false);
        // The report names no day, so it has to follow the BeginTry of its own day.
        Daily().Records().Report(score, true, false, "");
    }
    Open(std::nullopt);
    EXPECT_EQ(Text("TextRank"), "Your rank: 3 of 3");
    EXPECT_EQ(Text("TextStreak"), "Days in a row: 3");

    world.Click("ButtonCalendar");
    world.Seconds(0.5);
    ASSERT_TRUE(world.IsOpen(UI::WindowTypes::DailyCalendar()));
    EXPECT_EQ(Text("MonthBest"), "Best of the month 150");
    EXPECT_EQ(Text("MonthStreak"), "Days in a row: 3");
    // Oldest first: today is the last of the thirty squares.
    const Engine::GameObject& last = world.Get("Day_30");
    EXPECT_EQ(last.FindChild("Score")->GetComponent<Engine::Label>()->Text(), "77");
    // Day, then month, without leading zeros: 5 March reads "5/3".
    EXPECT_EQ(last.FindChild("Date")->GetComponent<Engine::Label>()->Text(),
              std::to_string(today.Day()) + "/" + std::to_string(today.Month()));
    // With today in square 30, the 150 of two days ago is in square 28, and square 27 is the first
    // day without a try.
    EXPECT_EQ(world.Get("Day_28").FindChild("Score")->GetComponent<Engine::Label>()->Text(), "150");
    EXPECT_EQ(world.Get("Day_27").FindChild("Score")->GetComponent<Engine::Label>()->Text(), "-");

    // The back key closes the calendar, then the result, which ends the game for the menu.
    world.PressBack();
    world.Seconds(0.3);
    EXPECT_FALSE(world.IsOpen(UI::WindowTypes::DailyCalendar()));
    EXPECT_TRUE(world.IsOpen(UI::WindowTypes::DailyResult()));
    EXPECT_TRUE(recorder->All<Msg::GameOverMessage>().empty());
    world.PressBack();
    world.Seconds(0.3);
    EXPECT_FALSE(world.IsOpen(UI::WindowTypes::DailyResult()));
    // Exactly one message for the two back presses; the size is asserted first because front()
    // needs an element.
    ASSERT_EQ(recorder->All<Msg::GameOverMessage>().size(), 1U);
    EXPECT_FALSE(recorder->All<Msg::GameOverMessage>().front()->IsRestart());
}

}  // namespace
}  // namespace Tessera::Tests
