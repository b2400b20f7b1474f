/*
 * Checks when coroutines started on a RoutineRunner run their steps, with a real scene whose
 * frames are stepped by hand, so no test waits for real time. StartRoutine runs a routine up to
 * its first co_await, and later frames resume it once its wait is over. Progress shows in a
 * journal or a step counter, and LocalsProbe shows when a routine's local variables are destroyed.
 * A routine ends by returning, by being stopped, by throwing, or together with its runner.
 */
#include "common/routines/RoutineRunner.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ManualClock.h"
#include "engine/scene/FrameDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// Runs a piece of test code from inside a frame, in its Update, once.
class InFrame final : public Engine::Component {
public:
    std::function<void()> Action;

protected:
    void Update() override {
        // The exchange empties Action before the call, so the code runs in one frame only, and the
        // local copy keeps it alive while it runs.
        if (auto action = std::exchange(Action, nullptr)) {
            action();
        }
    }
};

// Notes its destruction: shows when a routine's locals are destroyed.
struct LocalsProbe {
    Journal& Out;
    ~LocalsProbe() { Out.push_back("locals destroyed"); }
};

// A coroutine keeps reference parameters as references, so journal and time must outlive the
// routine, however many frames it takes.
Common::Routine Steps(Journal& journal, const Engine::Time& time) {
    // Lives in the coroutine's own storage, so it is destroyed when the routine returns or is
    // thrown away at one of its waits.
    LocalsProbe probe{journal};
    journal.push_back("first @" + std::to_string(time.FrameCount()));
    co_await Common::WaitForNextFrame{};
    journal.push_back("second @" + std::to_string(time.FrameCount()));
    co_await Common::WaitForEndOfFrame{};
    journal.push_back("end of frame @" + std::to_string(time.FrameCount()));
    co_await Common::WaitForNextFrame{};
    journal.push_back("last @" + std::to_string(time.FrameCount()));
}

enum class Clock { Real, Scaled };

// steps is 1 once the routine has started and 2 once its wait is over.
Common::Routine WaitOnce(Clock clock, double seconds, int& steps) {
    ++steps;
    if (clock == Clock::Real) {
        co_await Common::WaitForSecondsRealtime{seconds};
    } else {
        co_await Common::WaitForSeconds{seconds};
    }
    ++steps;
}

// Has no end of its own: it runs until it is stopped or its runner goes away.
Common::Routine EveryFrame(int& steps) {
    for (;;) {
        ++steps;
        co_await Common::WaitForNextFrame{};
    }
}

Common::Routine Throws(int& steps) {
    ++steps;
    // The wait puts the throw into a later frame, so the exception surfaces while the runner
    // resumes routines and not inside StartRoutine.
    co_await Common::WaitForNextFrame{};
    throw std::runtime_error("fade failed");
}

struct RoutineRunnerFixture : ::testing::Test {
    Journal journal;  // first: routine locals write to it while the scene tears down
    Engine::Application app;
    Engine::ManualClock clock;
    Engine::Scene scene{app};
    Engine::FrameDriver frames{scene, clock};
    Engine::GameObject& root = scene.CreateGameObject("App");
    Common::RoutineRunner& runner = root.AddComponent<Common::RoutineRunner>();
    InFrame& inFrame = scene.CreateGameObject("Caller").AddComponent<InFrame>();

    void Frame(double seconds = 1.0 / 60.0) { frames.Step(seconds); }
};

}  // namespace

TEST_F(RoutineRunnerFixture, TheFirstStepRunsInsideStartAndLaterStepsOnLaterFrames) {
    // Uses up frame 0, so that the numbers in the journal start at 1.
    Frame();  // frame 0
    Common::RoutineHandle handle;
    inFrame.Action = [&] { handle = runner.StartRoutine(Steps(journal, scene.GetTime())); };
    Frame();  // frame 1: started from a component's Update
    EXPECT_EQ(journal, (Journal{"first @1"}));
    EXPECT_TRUE(runner.IsRunning(handle));
    Frame();
    // Both steps belong to frame 2: the wait for the next frame ends during it, and the wait for
    // the end of the frame ends in that same frame.
    EXPECT_EQ(journal, (Journal{"first @1", "second @2", "end of frame @2"}));
    Frame();
    EXPECT_EQ(journal, (Journal{"first @1", "second @2", "end of frame @2", "last @3", "locals destroyed"}));
    EXPECT_FALSE(runner.IsRunning(handle));
    EXPECT_EQ(runner.RunningCount(), 0U);
}

TEST_F(RoutineRunnerFixture, EndOfFrameComesAfterTheFramesDestructions) {
    auto& doomed = scene.CreateGameObject("Doomed");
    auto handle = doomed.GetHandle();
    bool goneAtEndOfFrame = false;
    // Everything is passed as a parameter, because a coroutine lambda's captures stay in the
    // lambda object, which would have to outlive the routine.
    auto routine = [](Engine::Handle<Engine::GameObject> object, bool& gone) -> Common::Routine {
        co_await Common::WaitForEndOfFrame{};
        gone = object.IsEmpty();
    };
    inFrame.Action = [&] {
        runner.StartRoutine(routine(handle, goneAtEndOfFrame));
        // Requested after the routine has started, in the same Update. The handle must be empty
        // when the routine resumes, so the object has to be removed before end-of-frame waits are
        // over.
        scene.Destroy(doomed);
    };
    Frame();
    EXPECT_TRUE(goneAtEndOfFrame);
}

TEST_F(RoutineRunnerFixture, TimedWaitsFollowRealOrScaledTime) {
    struct Case {
        const char* Name;
        Clock Kind;
        double TimeScale;
        int FramesOfATenth;  // frames of 0.1 real seconds until the second step; -1: never within 60
    };
    // At half speed a frame of 0.1 real seconds adds 0.05 scaled seconds, so one second takes 1.0
    // / 0.05 = 20 frames. At scale 0 scaled time stands still and the loop gives up after 60
    // frames, which counts as -1.
    const Case cases[] = {
        {"real, normal speed", Clock::Real, 1.0, 10},   {"real, half speed", Clock::Real, 0.5, 10},
        {"real, game paused", Clock::Real, 0.0, 10},    {"scaled, normal speed", Clock::Scaled, 1.0, 10},
        {"scaled, half speed", Clock::Scaled, 0.5, 20}, {"scaled, game paused", Clock::Scaled, 0.0, -1},
    };
    for (const auto& test : cases) {
        scene.GetMutableTime().SetTimeScale(test.TimeScale);
        int steps = 0;
        int frameCount = 0;
        Common::RoutineHandle handle;
        inFrame.Action = [&] { handle = runner.StartRoutine(WaitOnce(test.Kind, 1.0, steps)); };
        // The frame in which the routine starts; it is not counted, so 10 means ten further frames
        // of 0.1 seconds.
        Frame(0.1);
        ASSERT_EQ(steps, 1) << test.Name;
        while (steps == 1 && frameCount < 60) {
            Frame(0.1);
            ++frameCount;
        }
        EXPECT_EQ(steps == 2 ? frameCount : -1, test.FramesOfATenth) << test.Name;
        // Needed for the paused case: that routine is still waiting and holds a reference to
        // steps, which goes out of scope here. For a finished routine the call does nothing.
        runner.StopRoutine(handle);
    }
}

TEST_F(RoutineRunnerFixture, AStoppedRoutineNeverRunsAgainAndItsLocalsAreDestroyedAtOnce) {
    auto handle = runner.StartRoutine(Steps(journal, scene.GetTime()));
    ASSERT_EQ(journal.size(), 1U);
    runner.StopRoutine(handle);
    EXPECT_EQ(journal.back(), "locals destroyed");
    EXPECT_FALSE(runner.IsRunning(handle));
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    // Still just "first" and "locals destroyed": the three frames added nothing.
    EXPECT_EQ(journal.size(), 2U);
    runner.StopRoutine(handle);  // again: nothing
    runner.StopRoutine({});
}

TEST_F(RoutineRunnerFixture, ARoutineMayStopItselfAndStartOthers) {
    Common::RoutineHandle self;
    int others = 0;
    auto stopper = [](Common::IRoutineRunner& owner, Common::RoutineHandle& me, int& count, Journal& out) -> Common::Routine {
        co_await Common::WaitForNextFrame{};
        owner.StartRoutine(EveryFrame(count));
        // A routine cannot be destroyed while it is running, so the stop takes effect at the next
        // co_await: the rest of this step still runs, the one after it never does.
        owner.StopRoutine(me);
        out.push_back("after stop, same step");
        co_await Common::WaitForNextFrame{};
        out.push_back("never");
    };
    // self is passed by reference because its value exists only after StartRoutine returns. The
    // routine reads it after its first wait, when it has been assigned.
    self = runner.StartRoutine(stopper(runner, self, others, journal));
    Frame();
    Frame();
    EXPECT_EQ(journal, (Journal{"after stop, same step"}));
    EXPECT_FALSE(runner.IsRunning(self));
    // The new routine's first step runs inside StartRoutine, which accounts for 1. How many more
    // steps fit into these frames is left open.
    EXPECT_GE(others, 1);
    EXPECT_EQ(runner.RunningCount(), 1U);
}

TEST_F(RoutineRunnerFixture, AThrowingRoutineIsLoggedAndEndedWhileOthersGoOn) {
    Engine::LogCapture capture;
    int failing = 0;
    int healthy = 0;
    auto broken = runner.StartRoutine(Throws(failing));
    runner.StartRoutine(EveryFrame(healthy));
    Frame();
    Frame();
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Exception, "A routine threw: fade failed"));
    EXPECT_FALSE(runner.IsRunning(broken));
    EXPECT_EQ(healthy, 2);  // started between frames: its second step came in the second frame
}

TEST_F(RoutineRunnerFixture, RoutinesWaitWhileTheRunnerIsInactiveAndEndWithIt) {
    int steps = 0;
    runner.StartRoutine(EveryFrame(steps));
    root.SetActive(false);
    Frame();
    Frame();
    EXPECT_EQ(steps, 1);
    root.SetActive(true);
    Frame();
    // One step for one active frame: the two frames spent inactive are not made up for.
    EXPECT_EQ(steps, 2);
    runner.StartRoutine(Steps(journal, scene.GetTime()));
    // The routine is waiting at its first co_await, and its locals must be destroyed along with
    // the runner although nobody stopped it.
    scene.Destroy(root);
    Frame();
    EXPECT_EQ(journal.back(), "locals destroyed");
}

TEST_F(RoutineRunnerFixture, AnEmptyRoutineStartsNothing) {
    Common::Routine empty;
    // The handle returned is empty as well, the same value that StopRoutine accepts as nothing to
    // do.
    EXPECT_TRUE(runner.StartRoutine(std::move(empty)).IsEmpty());
    EXPECT_EQ(runner.RunningCount(), 0U);
}
