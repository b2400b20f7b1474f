/*
 * Checks how a session's clocks, boosters and drags work together as time is stepped. The tests
 * count the lines asked for against the game time that has passed: a pause stops all clocks, a
 * freeze keeps lines away until it ends, and a held block puts off a line that is due. Boosters
 * are paid for from the profile's stock, and a missing one ends in a request instead.
 */
#include "game/gameplay/PlaySession.h"

#include "tests/game/gameplay/PlaySessionFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using Tessera::GamePlay::PauseReason;
using Tessera::GamePlay::PlayAction;
using Tessera::GamePlay::PlayRequest;
using Tessera::GamePlay::PlaySession;

namespace Tessera::Tests {

namespace {

// A board with moves left, so that no line comes early for want of one.
const std::vector<std::string> Playable = {
    ". . . .", ". . . .", ". . . .", ". . . .", ". . . .", "5 5 . .",
};

}  // namespace

TEST_F(PlaySessionFixture, ALineComesEachPeriodOfGameTimeAndNotBefore) {
    Start(Playable);
    // Two periods pass in this test, so two entries are queued; a third request would fail on the
    // empty script.
    Line();
    Line();

    // 499 steps, one short of the 10 s period, so the next single step has to bring the line.
    Run(9.98);
    EXPECT_EQ(LinesCome(), 0U);
    Run(0.02);
    EXPECT_EQ(LinesCome(), 1U) << "the period is over";
    // Compared exactly, because the clock is expected to start afresh and not to keep a remainder.
    EXPECT_EQ(session->SpawnClock(), 0.0) << "the clock counts the next period from naught";
    Run(10.0);
    EXPECT_EQ(LinesCome(), 2U);
}

// Each reason, with each other one: held, it stops the lines, the freeze and
// the countdown; the other's hold and release change nothing; only its own
// release lets them run again, from where they stood.
TEST_F(PlaySessionFixture, EachPauseReasonStopsEveryClockAndOnlyItsOwnReleaseResumesThem) {
    constexpr PauseReason AllReasons[] = {PauseReason::PauseWindow, PauseReason::RateUs, PauseReason::Background, PauseReason::FullScreenAd,
                                          PauseReason::MessageWindow};
    for (const PauseReason reason : AllReasons) {
        for (const PauseReason other : AllReasons) {
            if (other == reason) {
                continue;
            }
            // Clears what the pair before left behind, as old entries or calls would spoil the
            // counts below. The subscriptions go before the session they listen to.
            requests.clear();
            subscriptions.clear();
            session.reset();
            script->clear();
            calls->clear();
            countdowns = 0;
            const auto names = ::testing::Message() << "reason " << static_cast<int>(reason) << ", other " << static_cast<int>(other);
            Start(Playable);
            // The profile is not reset between pairs, but each round uses up the one freeze it
            // gives.
            Give("Froze", 1);
            ASSERT_TRUE(session->Apply(PlayAction::UseBooster("Froze"))) << names;
            // Uses 5 s of the 15 s freeze, which leaves 10 s for the part after the release.
            Run(5.0);
            const double frozenFor = 5.0;

            session->Pauses().Hold(reason);
            // Read after the hold, so only notices sent during the pause would count against it.
            const int heard = countdowns;
            // Longer than both the 10 s of freeze left and the 10 s spawn period, so a clock that
            // still ran would show. The script is empty as well, so a line asked for now would
            // fail the test.
            Run(20.0);
            EXPECT_TRUE(session->IsFrozen()) << names << ": the freeze stands";
            EXPECT_EQ(countdowns, heard) << names << ": the countdown stands";
            // A tolerance is needed because the time is a sum of 250 steps of 0.02, which binary
            // fractions cannot hold exactly.
            EXPECT_NEAR(session->GameTime(), frozenFor, 1e-6) << names << ": game time stands";

            session->Pauses().Hold(other);
            session->Pauses().Release(other);
            Run(20.0);
            EXPECT_TRUE(session->IsFrozen()) << names << ": another cause came and went";
            EXPECT_EQ(countdowns, heard) << names;

            session->Pauses().Release(reason);
            // With 5 s used before the pause, 9.98 s more reaches 14.98 s, one step short of the
            // end of the freeze.
            Run(9.98);
            EXPECT_TRUE(session->IsFrozen()) << names << ": the freeze runs on from where it stood";
            Run(0.02);
            EXPECT_FALSE(session->IsFrozen()) << names << ": 15 s of game time after it began";
            EXPECT_GT(countdowns, heard) << names;

            // Queued only now that the freeze is over. The line takes a full 10 s from here, so
            // the frozen time did not count towards its period.
            Line();
            Run(9.98);
            EXPECT_EQ(LinesCome(), 0U) << names << ": the lines counted from their own naught";
            Run(0.02);
            EXPECT_EQ(LinesCome(), 1U) << names;
        }
    }
}

TEST_F(PlaySessionFixture, ABoosterOutOfStockIsAskedForAndOneInStockIsTakenFromIt) {
    Start(Playable);
    EXPECT_FALSE(session->Apply(PlayAction::UseBooster("Froze")));
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests.front().Type, PlayRequest::Kind::BoosterWanted);
    EXPECT_EQ(requests.front().Uid, "Froze");
    EXPECT_FALSE(session->IsFrozen());

    Give("Froze", 2);
    EXPECT_TRUE(session->Apply(PlayAction::UseBooster("Froze")));
    EXPECT_TRUE(session->IsFrozen());
    EXPECT_EQ(Count("Froze"), 1);
    // One freeze is still in stock, so the refusal comes from the freeze already running.
    EXPECT_FALSE(session->Apply(PlayAction::UseBooster("Froze"))) << "frozen already";
    EXPECT_EQ(Count("Froze"), 1) << "nothing taken for it";

    tutorial.IsActive = true;
    // Stock is given first, so a lack of it cannot explain the refusal.
    Give("Remove3Line", 1);
    EXPECT_FALSE(session->Apply(PlayAction::UseBooster("Remove3Line"))) << "no booster during the tutorial";
    EXPECT_EQ(Count("Remove3Line"), 1);
}

}  // namespace Tessera::Tests

namespace Tessera::Tests {

// A drag in board points: the block follows the finger cell by cell, and a
// line that came due while it was held waits for the drop, then comes.
TEST_F(PlaySessionFixture, ALineDueDuringAHoldComesOnlyOnceTheBlockIsDropped) {
    Start(Playable);
    // Only one entry, although the hold lasts 15 s: the waiting line must not be joined by a
    // second.
    Line();
    using Model::Field::BoardPoint;
    // Takes the right-hand 5 of the bottom row, with the block and the finger at the same point.
    ASSERT_TRUE(session->Apply(PlayAction::Capture(grid.GetIndex(1, 5), BoardPoint{1.0F, 5.0F}, BoardPoint{1.0F, 5.0F})));
    EXPECT_TRUE(session->Apply(PlayAction::MoveTo(BoardPoint{3.0F, 5.0F})));
    ASSERT_TRUE(session->GameField().Field().GetCell(grid.GetIndex(3, 5)));
    EXPECT_EQ(session->GameField().Field().GetCell(grid.GetIndex(3, 5))->Value(), 5) << "the block went to the cell under the finger";

    Run(10.0);
    EXPECT_TRUE(session->IsSpawnHeldBack());
    EXPECT_EQ(LinesCome(), 0U) << "no line pushes the board up under the finger";
    // Half a period more, to show that time spent waiting does not count towards the next line.
    Run(5.0);
    EXPECT_EQ(LinesCome(), 0U);
    EXPECT_EQ(session->SpawnClock(), 0.0) << "the spawn clock stands while the line waits";

    EXPECT_TRUE(session->Apply(PlayAction::Drop(BoardPoint{3.0F, 5.0F})));
    // Ten steps let the drop finish. That is far less than a period, so the line that comes is the
    // one held back.
    Run(0.2);
    EXPECT_FALSE(session->Drag().IsHolding());
    EXPECT_EQ(LinesCome(), 1U) << "the drop let the line in";
    EXPECT_FALSE(session->Apply(PlayAction::Drop(BoardPoint{3.0F, 5.0F}))) << "nothing held";
}

}  // namespace Tessera::Tests
