/*
 * Follows single tweens on a bare TweenManager, from creation to their end, with time passed in by
 * hand through Update. The fixture tweens one float and counts completions and kills, so a test
 * can tell a tween that finished from one that was stopped. The cases go through start and delay,
 * easing, loops, real time, pausing, killing and completing, and callbacks that throw or that
 * change tweens in the middle of an update. Capacity limits and the punch curve close the list.
 * The sums in the comments use frames of 0.02 s and, mostly, tweens of 0.1 s, five frames to a
 * tween.
 */
#include "engine/core/LogCapture.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::Ease;
using Engine::LogLevel;
using Engine::LoopType;
using Engine::TweenHandle;

// One float property and the frames to drive it, 0.02 s each unless told.
struct TweenFixture : ::testing::Test {
    Engine::TweenManager tweens;
    float value = 0.0F;
    int completed = 0;
    // OnKill runs at the end of a tween however it came about, so one that finishes by itself
    // raises both counters.
    int killed = 0;

    // The setters and callbacks reach the fixture through this, so successive tweens in one test
    // share the value and both counters.
    TweenHandle Linear(float end, double duration) {
        return tweens.To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnComplete([this] { ++completed; })
            .OnKill([this] { ++killed; });
    }

    void Step(int frames = 1, double delta = 0.02) {
        for (int i = 0; i < frames; ++i) {
            tweens.Update(delta, delta);
        }
    }
};

}  // namespace

TEST_F(TweenFixture, LinearTweenTakesAnEqualShareEveryFixedStepAndStopsOnTarget) {
    auto tween = Linear(10.0F, 0.1);
    value = 5.0F;  // the start is read when the tween starts, not when it is made
    std::vector<float> seen;
    // From 5 to 10 in five frames is 1 per frame; the sixth shows that an ended tween leaves the
    // value alone.
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        seen.push_back(value);
    }
    const std::vector<float> expected{6.0F, 7.0F, 8.0F, 9.0F, 10.0F, 10.0F};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NEAR(seen[i], expected[i], 1e-4F) << "frame " << i + 1;
    }
    EXPECT_EQ(value, 10.0F);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(tweens.TweenCount(), 0);
}

TEST_F(TweenFixture, EaseShapesTheValueAndUnsetEaseIsTheManagersStandardOne) {
    // With IsSet false, Curve is not applied but names the ease the manager is expected to use by
    // itself.
    struct Case {
        Ease Curve;
        bool IsSet;
    };
    const Case cases[] = {{Ease::OutQuad, false}, {Ease::InQuad, true}, {Ease::OutBack, true}, {Ease::InOutSine, true}};
    for (const auto& c : cases) {
        value = 0.0F;
        auto tween = tweens.To([this] { return value; }, [this](float v) { value = v; }, 10.0F, 0.1);
        if (c.IsSet) {
            tween.SetEase(c.Curve);
        }
        // 0.03 s is three tenths of the tween; OutQuad turns 0.3 into 0.51, so the first row
        // expects 5.1.
        Step(1, 0.03);
        EXPECT_NEAR(value, 10.0F * Engine::ApplyEase(c.Curve, 0.3F), 1e-4F) << Engine::EaseName(c.Curve);
        // The tween is still running and would go on writing the same value during the next row.
        tween.Kill();
    }
}

TEST_F(TweenFixture, DelayHoldsTheStartAndCarriesTheLeftoverTimeIntoTheTween) {
    int started = 0;
    Linear(10.0F, 0.1).SetDelay(0.05).OnStart([&] { ++started; });
    value = 3.0F;
    Step(2);  // 0.04 s: still waiting
    EXPECT_EQ(value, 3.0F);
    EXPECT_EQ(started, 0);
    Step();  // 0.06 s: 0.01 s into the tween, from the value at that moment
    EXPECT_EQ(started, 1);
    // 0.06 s less the delay of 0.05 s leaves 0.01 s, a tenth of the way from 3 to 10: 3.7.
    EXPECT_NEAR(value, 3.0F + 7.0F * 0.1F, 1e-4F);
    Step(10);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(value, 10.0F);
}

TEST_F(TweenFixture, LoopsRestartOrGoOnAndReportEveryLoop) {
    // The endless rows run for 113 frames, 2.26 s: 22 loops done and 0.06 s into the next. Restart
    // then reads 6, while incremental adds 10 for each finished loop and reads 226.
    struct Case {
        const char* Name;
        int Loops;
        LoopType Type;
        int Frames;
        float Expected;
        int StepsCompleted;
        bool IsActive;
    };
    // 0 -> 10 in 0.1 s, looked at 0.26 s in (loop 3 of them, 0.06 s into it) and long after.
    const Case cases[] = {
        {"restart, mid-way", 3, LoopType::Restart, 13, 6.0F, 2, true},
        {"incremental, mid-way", 3, LoopType::Incremental, 13, 26.0F, 2, true},
        {"restart, after the end", 3, LoopType::Restart, 40, 10.0F, 3, false},
        {"incremental, after the end", 3, LoopType::Incremental, 40, 30.0F, 3, false},
        {"for ever, restart", Engine::Tween::Forever, LoopType::Restart, 113, 6.0F, 22, true},
        {"for ever, incremental", Engine::Tween::Forever, LoopType::Incremental, 113, 226.0F, 22, true},
    };
    for (const auto& c : cases) {
        value = 0.0F;
        completed = 0;
        int stepsCompleted = 0;
        auto tween = Linear(10.0F, 0.1).SetLoops(c.Loops, c.Type).OnStepComplete([&] { ++stepsCompleted; });
        Step(c.Frames);
        EXPECT_NEAR(value, c.Expected, 1e-3F) << c.Name;
        EXPECT_EQ(stepsCompleted, c.StepsCompleted) << c.Name;
        EXPECT_EQ(tween.IsActive(), c.IsActive) << c.Name;
        EXPECT_EQ(completed, c.IsActive ? 0 : 1) << c.Name;
        // The endless tweens would otherwise keep writing the shared value and counting into
        // stepsCompleted, which goes out of scope with this pass.
        tween.Kill();
    }
}

TEST_F(TweenFixture, UnscaledTweensRunOnRealTimeWhileGameTimeStands) {
    float scaled = 0.0F;
    float unscaled = 0.0F;
    tweens.To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0F, 0.1);
    tweens.To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0F, 0.1).SetUnscaled();
    for (int frame = 0; frame < 10; ++frame) {
        tweens.Update(0.0, 0.02);  // time scale 0
    }
    EXPECT_EQ(scaled, 0.0F);
    EXPECT_EQ(unscaled, 1.0F);
    // The unscaled tween is done and removed, while the one on game time is still waiting at its
    // start.
    EXPECT_EQ(tweens.TweenCount(), 1);
}

TEST_F(TweenFixture, RelativeEndIsAnOffsetFromTheStart) {
    value = 3.0F;
    Linear(2.0F, 0.1).SetRelative();
    Step(5);
    EXPECT_EQ(value, 5.0F);
}

TEST_F(TweenFixture, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
    auto stopped = Linear(10.0F, 0.1);
    Step(2);
    stopped.Kill();
    Step(5);
    EXPECT_NEAR(value, 4.0F, 1e-4F);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(stopped.IsActive());

    // Starts from the 4 on which the killed tween left the value.
    auto finished = Linear(20.0F, 0.1);
    Step();
    finished.Kill(true);
    EXPECT_EQ(value, 20.0F);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 2);
    finished.Kill();  // on an ended tween: nothing more
    EXPECT_EQ(killed, 2);
}

TEST_F(TweenFixture, CompleteEndsOnTheTargetWithOrWithoutCallbacks) {
    // The row that has not started shows that completing with callbacks makes up for the missing
    // OnStart before the end is reported. An endless tween has no last loop, so it finishes the
    // one it is in.
    struct Case {
        bool WithCallbacks;
        bool HasStarted;
        int Loops;
        float Expected;
    };
    const Case cases[] = {
        {true, true, 1, 10.0F},  {false, true, 1, 10.0F},
        {true, false, 1, 10.0F},                                               // made this frame, never updated: still finished
        {true, true, 2, 10.0F},  {true, true, Engine::Tween::Forever, 10.0F},  // ends with its current loop
    };
    for (const auto& c : cases) {
        value = 0.0F;
        completed = 0;
        killed = 0;
        int started = 0;
        auto tween = Linear(10.0F, 0.1).SetLoops(c.Loops).OnStart([&] { ++started; });
        if (c.HasStarted) {
            Step(2);
        }
        tween.Complete(c.WithCallbacks);
        const std::string name = std::string(c.WithCallbacks ? "with" : "without") + " callbacks, loops " + std::to_string(c.Loops);
        EXPECT_EQ(value, c.Expected) << name;
        EXPECT_EQ(completed, c.WithCallbacks ? 1 : 0) << name;
        EXPECT_EQ(killed, 1) << name;
        // The condition groups as (HasStarted || WithCallbacks) ? 1 : 0, since || binds tighter
        // than the conditional operator.
        EXPECT_EQ(started, c.HasStarted || c.WithCallbacks ? 1 : 0) << name;
        EXPECT_FALSE(tween.IsActive()) << name;
    }
}

TEST_F(TweenFixture, CompletingFromItsOwnUpdateFinishesAfterTheStep) {
    TweenHandle tween = Linear(10.0F, 1.0);
    // The value grows by 0.2 per frame, so the limit is passed at 0.4 in the second frame and
    // Complete is called while the tween is still inside its own step. Finishing has to wait for
    // that step and happen once, although the condition stays true at 10.
    tween.OnUpdate([&] {
        if (value > 0.3F) {
            tween.Complete();
        }
    });
    Step(3);
    EXPECT_EQ(value, 10.0F);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
}

TEST_F(TweenFixture, PauseHoldsATweenUntilPlay) {
    auto tween = Linear(10.0F, 0.1);
    Step(2);
    tween.Pause();
    Step(5);
    EXPECT_NEAR(value, 4.0F, 1e-4F);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    // Two frames before the pause and three after it make up the full 0.1 s; the paused frames
    // count for nothing.
    Step(3);
    EXPECT_EQ(value, 10.0F);
}

TEST_F(TweenFixture, ThrowingCallbackIsLoggedAndThrowingSetterStopsItsTweenOnly) {
    Engine::LogCapture log;
    int updates = 0;
    // By the time this handler throws, the value has been written, so the tween can go on, and the
    // handler is called again in each of its five frames.
    Linear(10.0F, 0.1).OnUpdate([&] {
        ++updates;
        throw std::runtime_error("broken handler");
    });
    float other = 0.0F;
    // A setter that throws leaves nothing to animate, so this tween is stopped at its first
    // failure and logs one exception. The next tween, made after it, shows that the rest of the
    // update still runs.
    auto broken = tweens.To([] { return 0.0F; }, [](float) { throw std::runtime_error("broken setter"); }, 1.0F, 0.1);
    tweens.To([&] { return other; }, [&](float v) { other = v; }, 1.0F, 0.1);
    Step(6);
    EXPECT_EQ(value, 10.0F);
    EXPECT_EQ(updates, 5);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "broken handler"));
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "broken setter"));
    EXPECT_EQ(log.Count(LogLevel::Exception), 6U);  // five handler calls, one setter failure
    EXPECT_FALSE(broken.IsActive());
    EXPECT_EQ(other, 1.0F);
}

TEST_F(TweenFixture, TweensMadeDuringAnUpdateStartOnTheNextOne) {
    float second = 0.0F;
    TweenHandle follower;
    // Creates a tween while the manager is in the middle of Update. The new one must not be
    // stepped in that same pass, or `second` would already have moved by the end of the first
    // frame.
    Linear(1.0F, 0.02).OnComplete([&] {
        follower = tweens.To([&] { return second; }, [&](float v) { second = v; }, 1.0F, 0.04).SetEase(Ease::Linear);
    });
    Step();
    EXPECT_EQ(value, 1.0F);
    EXPECT_TRUE(follower.IsActive());
    EXPECT_EQ(second, 0.0F);
    // The follower's first frame: 0.02 s of 0.04 s, half-way.
    Step();
    EXPECT_NEAR(second, 0.5F, 1e-4F);
}

TEST_F(TweenFixture, CapacityGrowsWithAWarningAndEveryTweenStillRuns) {
    Engine::LogCapture log;
    tweens.SetCapacity(2, 1);
    // Sized before the tweens are made, because they hold references to the elements and growing
    // the vector could move them.
    std::vector<float> values(3, 0.0F);
    // The third tween goes over the limit of 2, which doubles to 4 with a warning instead of
    // refusing the tween.
    for (auto& v : values) {
        tweens.To([&v] { return v; }, [&v](float x) { v = x; }, 1.0F, 0.04);
    }
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Tween capacity of 2 reached; raised to 4"));
    EXPECT_EQ(tweens.TweenCapacity(), 4);
    auto first = tweens.CreateSequence();
    // The first sequence fits the limit of 1, so the warning about tweens is still alone; the
    // second sequence raises the limit to 2.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1U);
    tweens.CreateSequence().AppendInterval(0.02);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sequence capacity of 1 reached; raised to 2"));
    EXPECT_EQ(tweens.TweenCount(), 3);
    EXPECT_EQ(tweens.SequenceCount(), 2);

    // A tween handed to a sequence counts as part of it.
    first.Append(tweens.To([] { return 0.0F; }, [](float) {}, 1.0F, 0.02));
    EXPECT_EQ(tweens.TweenCount(), 3);

    Step(2);
    EXPECT_EQ(values, (std::vector<float>{1.0F, 1.0F, 1.0F}));
    EXPECT_EQ(tweens.TweenCount(), 0);
    EXPECT_EQ(tweens.SequenceCount(), 0);

    log.Clear();
    tweens.SetCapacity(0, 10);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Tween capacity must be positive"));
    // A request for zero is refused and leaves the earlier capacity in place.
    EXPECT_EQ(tweens.TweenCapacity(), 4);
    tweens.SetCapacity(1000, 1000);
    EXPECT_EQ(tweens.TweenCapacity(), 1000);
    EXPECT_EQ(tweens.SequenceCapacity(), 1000);
}

TEST_F(TweenFixture, ValueReportsEachStepAndDelayedCallWaitsInRealTimeWhenUnscaled) {
    std::vector<int> shown;
    // Nine updates of 0.3 s give nine reports. The first is 9.7, shown as 10; the fourth is 8.8,
    // shown as 9; the seventh is 7.9, shown as 8. The starting value itself is not reported.
    tweens.Value(10.0F, 0.0F, 10.0, [&](float v) { shown.push_back(static_cast<int>(v) + 1); }).SetEase(Ease::Linear);
    int calls = 0;
    tweens.DelayedCall(5.0, [&] { ++calls; }).SetUnscaled();
    for (int frame = 0; frame < 8; ++frame) {
        tweens.Update(0.3, 0.6);  // game time at half the real speed
    }
    EXPECT_EQ(calls, 0);  // 4.8 real seconds
    // The ninth update brings real time to 5.4 s, past the 5 s wait, while game time has reached
    // 2.7 s.
    tweens.Update(0.3, 0.6);
    EXPECT_EQ(calls, 1);
    // 2.7 game seconds of a ten-second count from 10, shown as whole part + 1.
    EXPECT_EQ(shown, (std::vector<int>{10, 10, 10, 9, 9, 9, 8, 8, 8}));
}

TEST_F(TweenFixture, PunchSwingsAroundTheStartAndSettlesBackOnIt) {
    struct Case {
        float Elasticity;
        bool SwingsBack;
    };
    for (const auto& c : {Case{1.0F, true}, Case{0.0F, false}}) {
        value = 1.0F;
        float highest = value;
        float lowest = value;
        tweens.Punch([this] { return value; }, [this](float v) { value = v; }, 0.5F, 0.5, 10, c.Elasticity).OnUpdate([&] {
            highest = std::max(highest, value);
            lowest = std::min(lowest, value);
        });
        // 200 steps of 0.0025 s make the full 0.5 s, fine enough to catch the peaks within the
        // tolerance.
        Step(200, 0.0025);
        EXPECT_EQ(value, 1.0F) << "elasticity " << c.Elasticity;
        EXPECT_NEAR(highest, 1.5F, 1e-3F) << "elasticity " << c.Elasticity;
        // With elasticity 1 the value also swings well below the start of 1; with 0 it stays on
        // the side of the punch and returns to 1 without going under.
        if (c.SwingsBack) {
            EXPECT_LT(lowest, 0.7F);
        } else {
            EXPECT_GE(lowest, 1.0F);
        }
    }
    // Vibrato counts the swings: ten of them cross the start ten times on the way.
    int crossings = 0;
    float previous = 0.0F;
    // Samples strictly between the two ends, since the shake is expected to be back at zero at the
    // end and has no sign there.
    for (int i = 1; i < 1000; ++i) {
        const float shake = Engine::PunchTween<float>::Shake(static_cast<float>(i) / 1000.0F, 10, 1.0F);
        // The first sample has nothing to compare with, as `previous` still holds its initial 0.
        if (i > 1 && (shake > 0.0F) != (previous > 0.0F)) {
            ++crossings;
        }
        previous = shake;
    }
    // Ten swings have nine changes of side between them; the tenth return to the start falls on
    // the end itself, outside the loop.
    EXPECT_EQ(crossings, 9);
}
