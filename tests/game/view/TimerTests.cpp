/*
 * Steps a Timer through frames of fixed length and checks on which frames Elapsed is raised and
 * with what value. The fixture numbers frames from 1 and stores that number with every value its
 * handler receives. A typical test sets a period with TuneTimer, runs frames, pauses or resets in
 * between, then compares the recorded frames or CurrentTime.
 */
#include "game/view/Timer.h"

#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ManualClock.h"
#include "engine/scene/FrameDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <vector>

using Tessera::View::Timer;
using Tessera::View::TypeTimer;

namespace {

class TimerFixture : public ::testing::Test {
protected:
    TimerFixture() {
        subscription = timer.Elapsed().Subscribe([this](float time) { elapsedAt.push_back({frame, time}); });
    }

    void Frames(int count, double delta = Frame) {
        for (int i = 0; i < count; ++i) {
            // Counted before the step, so a handler called during the step records the number of
            // the frame in progress.
            ++frame;
            frames.Step(delta);
        }
    }
    std::vector<int> ElapsedFrames() const {
        std::vector<int> result;
        for (const auto& [at, time] : elapsedAt) {
            result.push_back(at);
        }
        return result;
    }

    // A frame length that float sums exactly, so period ends fall on known frames.
    static constexpr double Frame = 1.0 / 64.0;

    // The order matters: each of these is built from ones declared above it, and the constructor
    // body needs `timer` and `elapsedAt` ready before it subscribes.
    Engine::Application app;
    Engine::ManualClock clock;
    Engine::Scene scene{app};
    Engine::FrameDriver frames{scene, clock};
    Engine::GameObject& view = scene.CreateGameObject("GameView");
    Timer& timer = view.AddComponent<Timer>();
    std::vector<std::pair<int, float>> elapsedAt;
    int frame = 0;
    Engine::Subscription subscription;
};

}  // namespace

TEST_F(TimerFixture, APeriodOfZeroElapsesOnEveryFrameItRuns) {
    timer.TuneTimer(0.0F, TypeTimer::UpdateTimer);
    Frames(3);
    timer.SetIsPause(1);
    Frames(2);
    timer.SetIsPause(0);
    Frames(1);
    // Frames 4 and 5 pass while paused; they are counted here but raise nothing.
    EXPECT_EQ(ElapsedFrames(), (std::vector<int>{1, 2, 3, 6}));
}

TEST_F(TimerFixture, ReachingThePeriodReportsZeroAndDropsTheExcess) {
    timer.TuneTimer(static_cast<float>(2.5 * Frame), TypeTimer::SpawnTimer);
    // If the half frame were carried over, the second period would end on frame 5 instead of 6.
    Frames(6);
    // Three frames reach the period of two and a half; the half beyond it is not carried over.
    EXPECT_EQ(ElapsedFrames(), (std::vector<int>{3, 6}));
    for (const auto& [at, time] : elapsedAt) {
        // The handler is given the count after it was put back to zero, not the three frames' time
        // that was reached.
        EXPECT_EQ(time, 0.0F) << "frame " << at;
    }
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 0.0F);
}

TEST_F(TimerFixture, CountsScaledFrameTimeOnly) {
    timer.TuneTimer(1.0F, TypeTimer::SpawnTimer);
    scene.GetMutableTime().SetTimeScale(0.5);
    Frames(10);
    // Ten frames at half speed add 5/64 of a second, far below the period of 1, so nothing
    // elapses.
    EXPECT_FLOAT_EQ(timer.CurrentTime(), static_cast<float>(5 * Frame));
    scene.GetMutableTime().SetTimeScale(0.0);
    Frames(10);
    EXPECT_FLOAT_EQ(timer.CurrentTime(), static_cast<float>(5 * Frame));
    EXPECT_TRUE(elapsedAt.empty());
}

TEST_F(TimerFixture, ItRunsOnlyWhenEveryPauseWasTakenBack) {
    timer.TuneTimer(0.0F, TypeTimer::SpawnTimer);
    timer.SetIsPause(timer.IsPause() + 1);
    timer.SetIsPause(timer.IsPause() + 1);
    // The pause value works as a count: it goes to 1, 2 and back to 1, which still holds the
    // timer. Only the last decrement brings it to 0.
    timer.SetIsPause(timer.IsPause() - 1);
    Frames(2);
    EXPECT_TRUE(elapsedAt.empty());
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 0.0F);
    timer.SetIsPause(timer.IsPause() - 1);
    Frames(1);
    EXPECT_EQ(ElapsedFrames(), (std::vector<int>{frame}));
}

TEST_F(TimerFixture, AForcedResetOfAPausedTimerOnlyRestartsTheCountdown) {
    timer.TuneTimer(static_cast<float>(16 * Frame), TypeTimer::SpawnTimer);
    Frames(10);
    timer.SetIsPause(1);
    Engine::LogCapture log;
    // Even with true passed, a paused timer raises nothing; the number in the log line is the
    // pause value set above.
    timer.ResetTimer(true);
    EXPECT_TRUE(elapsedAt.empty());
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 0.0F);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "PAUSE - FORCE RESET ? IsPause = 1"));

    // Resumed, it counts the whole period again from 0.
    timer.SetIsPause(0);
    // Had the ten frames before the pause been kept, the period of 16 would end after six of
    // these.
    Frames(15);
    EXPECT_TRUE(elapsedAt.empty());
    Frames(1);
    EXPECT_EQ(elapsedAt.size(), 1U);
}

TEST_F(TimerFixture, AForcedResetOfARunningTimerRaisesOnlyWhenAsked) {
    timer.TuneTimer(1.0F, TypeTimer::SpawnTimer);
    Frames(10);
    timer.ResetTimer(false);
    EXPECT_TRUE(elapsedAt.empty());
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 0.0F);
    Frames(5);
    // Only 5/64 of a second has been counted since the last reset, so the single event can come
    // only from this call.
    timer.ResetTimer(true);
    ASSERT_EQ(elapsedAt.size(), 1U);
    EXPECT_EQ(elapsedAt[0].second, 0.0F);
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 0.0F);
}

TEST_F(TimerFixture, ADebugTimerLogsEveryReset) {
    // A zero period resets the timer on each frame, so one frame is enough to show whether the
    // flag produces the log line.
    timer.TuneTimer(0.0F, TypeTimer::UpdateTimer);
    Engine::LogCapture log;
    Frames(1);
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Info, "DEBUG RESET TIMER"));
    timer.IsDebug = true;
    Frames(1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "DEBUG RESET TIMER"));
}

TEST_F(TimerFixture, AHandlerMayDisposeTheTimerThatElapsed) {
    timer.TuneTimer(0.0F, TypeTimer::FrozeTimer);
    auto handle = timer.GetHandle<Timer>();
    // `timer` refers to a disposed component once this has run, so the checks below go through the
    // handle, the view and the recorded events.
    Engine::Subscription disposing = timer.Elapsed().Subscribe([&](float) { timer.Dispose(); });
    Frames(1);
    EXPECT_TRUE(handle.IsEmpty());
    EXPECT_EQ(view.GetComponent<Timer>(), nullptr);
    Frames(2);
    // The fixture's own handler heard frame 1; a timer still running would have made this 3.
    EXPECT_EQ(elapsedAt.size(), 1U);
}
