/*
 * Runs a timeline component inside a small scene whose clock moves only when a test says so, and
 * checks when queued callbacks run. Tests queue entries with the free functions Add and AddDelay,
 * then call Steps, which counts a step and drives the frame driver by one fixed delta. Callbacks
 * report into a shared list as name and step number, so order and timing are compared as plain
 * values. Nothing runs at the moment of queuing; a later step has to walk the timeline.
 */
#include "common/timeline/Timeline.h"
#include "common/timeline/TimelineItemCallback.h"
#include "engine/core/Application.h"
#include "engine/core/ManualClock.h"
#include "engine/scene/FrameDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Ran {
    std::string Name;
    int Step;  // the fixed step it ran in, counted from 1
    friend bool operator==(const Ran&, const Ran&) = default;
};

void PrintTo(const Ran& run, std::ostream* out) {
    *out << run.Name << "@" << run.Step;
}

struct TimelineFixture : ::testing::Test {
    // Declaration order matters from here down: the scene is built from app, the driver from scene
    // and clock, and the timeline from view.
    Engine::Application app;
    Engine::ManualClock clock;
    Engine::Scene scene{app};
    Engine::FrameDriver frames{scene, clock};
    Engine::GameObject& view = scene.CreateGameObject("GameView");
    Common::Timeline& timeline = view.AddComponent<Common::Timeline>();
    std::vector<Ran> runs;
    int step = 0;

    std::function<void()> Note(const std::string& name) {
        // The name is copied into the callback, but the step is read when it runs, so the entry
        // shows the step of execution, not of queuing.
        return [this, name] { runs.push_back({name, step}); };
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted before the frame runs, so callbacks in the very first frame record step 1
            // and not 0.
            ++step;
            frames.Step(Engine::Time::FixedDeltaTime);
        }
    }
};

}  // namespace

TEST_F(TimelineFixture, ACallbackBehindADelayRunsAboutTheDelayLater) {
    Common::Add(timeline, Note("a"));
    Common::AddDelay(timeline, 1.0);
    Common::Add(timeline, Note("b"));
    Steps(60);
    ASSERT_EQ(runs.size(), 2U);
    EXPECT_EQ(runs[0], (Ran{"a", 1}));
    EXPECT_EQ(runs[1].Name, "b");
    // One step of slack either way: with 0.02 s steps, 1.0 s is step 50, so steps 49 to 51 pass.
    EXPECT_NEAR(runs[1].Step * Engine::Time::FixedDeltaTime, 1.0, Engine::Time::FixedDeltaTime + 1e-9);
}

TEST_F(TimelineFixture, TwoAddsWithNothingPlannedRunOnTheSameStepInOrder) {
    Steps(3);
    Common::Add(timeline, Note("first"));
    Common::Add(timeline, Note("second"));
    Steps(1);
    EXPECT_EQ(runs, (std::vector<Ran>{{"first", 4}, {"second", 4}}));
}

TEST_F(TimelineFixture, PlannedEndsCountNotActualOnes) {
    // The delay only starts at the first step (0.02 s) and so really ends at 1.02 s;
    // the callback behind it is due at its planned end, 1.0 s, while it still waits.
    Common::AddDelay(timeline, 1.0);
    // A count of 2 means the delay and this running callback are both still listed.
    Common::Add(timeline, [this] { runs.push_back({timeline.Count() == 2 ? "delay still listed" : "delay gone", step}); });
    Steps(60);
    ASSERT_EQ(runs.size(), 1U);
    EXPECT_EQ(runs[0].Name, "delay still listed");
}

TEST_F(TimelineFixture, IsPlayingStaysTrueWhileADelayWaitsAndEndsWithTheStepOfTheLastEntry) {
    EXPECT_FALSE(timeline.IsPlaying());
    Common::AddDelay(timeline, 0.1);
    int lastPlayingStep = 0;
    // The step limit only keeps a timeline that never ends from hanging the test.
    while (timeline.IsPlaying() && step < 100) {
        lastPlayingStep = step;
        Steps(1);
    }
    // The timeline still played after lastPlayingStep steps, so the step after it is the one that
    // finished the delay.
    EXPECT_EQ(lastPlayingStep + 1, 6) << "started at step 1, 0.1 s of waiting ends at step 6";
    EXPECT_EQ(timeline.Count(), 0U);
}

TEST_F(TimelineFixture, ACallbackAppendedByACallbackRunsInTheSameWalk) {
    Common::Add(timeline, [this] {
        runs.push_back({"outer", step});
        Common::Add(timeline, Note("inner"));
    });
    Steps(1);
    EXPECT_EQ(runs, (std::vector<Ran>{{"outer", 1}, {"inner", 1}}));
    EXPECT_FALSE(timeline.IsPlaying());
}

TEST_F(TimelineFixture, CallbacksAtAGivenTimeWaitForItAndLateOnesRunAtOnce) {
    Steps(5);  // now 0.1 s
    Common::Add(timeline, Note("at 0.2"), 0.2);
    Common::Add(timeline, Note("in the past"), 0.0);
    Steps(10);
    EXPECT_EQ(runs, (std::vector<Ran>{{"in the past", 6}, {"at 0.2", 10}}));
    // An explicitly placed entry moves the planned end for what comes after it.
    Common::Add(timeline, std::make_shared<Common::TimelineItemCallback>(Note("placed")), timeline.GetCurrentTime() + 0.1, 0.5);
    // The planned end is start plus length: 0.1 + 0.5 = 0.6 s from now.
    EXPECT_NEAR(timeline.GetLastTweenEndTime(), timeline.GetCurrentTime() + 0.6, 1e-9);
}

TEST_F(TimelineFixture, AfterDisposeNothingPendingRunsAndTheComponentGoes) {
    // Taken before Dispose, so that it can show afterwards that the component is gone.
    auto handle = timeline.GetHandle<Common::Timeline>();
    Common::AddDelay(timeline, 0.1);
    Common::Add(timeline, Note("never"));
    Steps(1);
    timeline.Dispose();
    EXPECT_FALSE(timeline.IsPlaying());
    Common::Add(timeline, Note("added after"));
    EXPECT_FALSE(timeline.IsPlaying());
    Steps(20);
    EXPECT_TRUE(runs.empty());
    EXPECT_TRUE(handle.IsEmpty());
}

TEST_F(TimelineFixture, ACallbackThatDisposesTheTimelineStopsTheWalk) {
    Common::Add(timeline, [this] {
        runs.push_back({"disposer", step});
        timeline.Dispose();
    });
    Common::Add(timeline, Note("after the disposer"));
    // The second step would expose a callback that was merely put off instead of dropped.
    Steps(2);
    EXPECT_EQ(runs, (std::vector<Ran>{{"disposer", 1}}));
}
