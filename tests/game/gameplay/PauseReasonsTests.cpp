/*
 * Checks that time stands still while at least one pause reason is held, and that listeners are
 * told only when that state changes. Each test holds and releases reasons on a PauseReasons of its
 * own while Clocks collects the notices, so both the state and the number of notices are compared.
 * Reasons behave as a set and not as a counter.
 */
#include "game/gameplay/PauseReasons.h"

#include <gtest/gtest.h>

#include <vector>

using Tessera::GamePlay::PauseReason;
using Tessera::GamePlay::PauseReasons;

namespace {

// Written out by hand: a new reason is covered by the loops below only once it is added here.
constexpr PauseReason AllReasons[] = {PauseReason::PauseWindow, PauseReason::RateUs, PauseReason::Background, PauseReason::FullScreenAd,
                                      PauseReason::MessageWindow};

// What the clocks heard, in order: true for stop, false for run.
struct Clocks {
    // The callback captures this, so the object has to stay where it was built.
    explicit Clocks(PauseReasons& reasons)
        : _subscription(reasons.StoppedChanged().Subscribe([this](bool isStopped) { Heard.push_back(isStopped); })) {}
    std::vector<bool> Heard;

private:
    // Declared after Heard, so the subscription ends before the vector its callback writes to is
    // destroyed.
    Engine::Subscription _subscription;
};

}  // namespace

// Every reason against every other: held, it stops time; the other's hold and
// release change nothing; only its own release lets time run again.
TEST(PauseReasonsTests, EachReasonStopsTimeAndOnlyItsOwnReleaseResumesIt) {
    for (const PauseReason reason : AllReasons) {
        for (const PauseReason other : AllReasons) {
            if (other == reason) {
                continue;
            }
            // Five reasons give 20 ordered pairs, and each gets fresh objects so that no hold or
            // notice carries over.
            PauseReasons reasons;
            Clocks clocks(reasons);
            const auto names = ::testing::Message() << "reason " << static_cast<int>(reason) << ", other " << static_cast<int>(other);

            reasons.Hold(reason);
            EXPECT_TRUE(reasons.IsStopped()) << names;
            EXPECT_EQ(clocks.Heard, std::vector<bool>{true}) << names;

            reasons.Release(other);
            EXPECT_TRUE(reasons.IsStopped()) << names << ": a release of what was not held";
            reasons.Hold(other);
            reasons.Release(other);
            EXPECT_TRUE(reasons.IsStopped()) << names << ": another cause came and went";
            EXPECT_EQ(clocks.Heard, std::vector<bool>{true}) << names << ": the clocks were stopped once";

            reasons.Release(reason);
            EXPECT_FALSE(reasons.IsStopped()) << names;
            EXPECT_EQ(clocks.Heard, (std::vector<bool>{true, false})) << names;
        }
    }
}

TEST(PauseReasonsTests, AReasonHeldTwiceIsReleasedOnce) {
    PauseReasons reasons;
    Clocks clocks(reasons);
    reasons.Hold(PauseReason::Background);
    reasons.Hold(PauseReason::Background);
    EXPECT_TRUE(reasons.IsHeld(PauseReason::Background));
    reasons.Release(PauseReason::Background);
    // The second Hold added no depth, so a single release is enough.
    EXPECT_FALSE(reasons.IsStopped());
    // Nothing is held any more, so this release must not send a second false.
    reasons.Release(PauseReason::Background);
    EXPECT_EQ(clocks.Heard, (std::vector<bool>{true, false})) << "no change, no word";
}

TEST(PauseReasonsTests, TimeRunsAgainOnlyWhenTheLastOfSeveralReasonsIsReleased) {
    PauseReasons reasons;
    Clocks clocks(reasons);
    for (const PauseReason reason : AllReasons) {
        reasons.Hold(reason);
    }
    for (const PauseReason reason : AllReasons) {
        // Checked before each release, so the last pass shows that one remaining reason is enough
        // to stop time.
        EXPECT_TRUE(reasons.IsStopped());
        reasons.Release(reason);
        EXPECT_FALSE(reasons.IsHeld(reason));
    }
    EXPECT_FALSE(reasons.IsStopped());
    EXPECT_EQ(clocks.Heard, (std::vector<bool>{true, false}));
}
