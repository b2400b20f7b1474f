/*
 * Checks countdown timers, first alone and then in a manager driven by a game loop. The plain
 * tests call a timer's own Tick; the fixture tests step the scene, which runs the loop, which
 * ticks the timers in the manager's table. Whether the loop is running matters to the order of
 * calls: a timer added while it is stopped enters the table at once, while one added during a run
 * waits for the tick. Removal and expiry are marks that take effect one tick later, so several
 * tests look at the table both before and after an extra tick.
 */
#include "common/loop/GameLoop.h"
#include "common/timers/TimersManager.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ManualClock.h"
#include "engine/scene/FrameDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <unordered_set>
#include <vector>

namespace {

using Common::MultiKey;
using Common::Timer;
using Common::TimerType;

// A running loop on a scene and a manager on it; Tick() is one fixed step.
struct TimersFixture : ::testing::Test {
    Engine::Application app;
    Engine::ManualClock clock;
    Engine::Scene scene{app};
    Engine::FrameDriver frames{scene, clock};
    // The manager keeps to this loop, so the loop is declared before it; members are built in the
    // order of declaration.
    Common::GameLoop& loop = scene.CreateGameObject("App").AddComponent<Common::GameLoop>();
    Common::TimersManager manager{loop};

    TimersFixture() {
        // The loop is set up but not started. A test calls Run itself, which leaves it room to
        // enter timers directly first.
        loop.Initialize();
        loop.SetMask(Common::FlagUpdate::AfterFrame);
    }
    void Tick(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            frames.Step(Engine::Time::FixedDeltaTime);
        }
    }
    // Enters the timer at once, as start-up does before the loop runs.
    std::shared_ptr<Timer> AddBeforeRun(std::shared_ptr<Timer> timer) {
        manager.AddTimer(timer);
        return timer;
    }
};

// Gives a timer with a full countdown. Without the init calls the countdown starts empty and the
// timer elapses on its first tick, as the test of the unloaded timer shows.
std::shared_ptr<Timer> Loaded(double interval, MultiKey key, bool removable = true) {
    auto timer = std::make_shared<Timer>(interval, key, removable);
    timer->BeginInit();
    timer->EndInit();
    return timer;
}

}  // namespace

TEST(MultiKeyTests, KeysAreEqualByTypeAndIdAndHashAlike) {
    const MultiKey save{TimerType::SaveUser, 0};
    EXPECT_EQ(save, (MultiKey{TimerType::SaveUser, 0}));
    EXPECT_NE(save, (MultiKey{TimerType::SaveUser, 1}));
    EXPECT_NE(save, (MultiKey{TimerType::Lobby, 0}));
    EXPECT_EQ(std::hash<MultiKey>{}(save), std::hash<MultiKey>{}(MultiKey{TimerType::SaveUser, 0}));
    // Four entries with one duplicate, so three remain.
    std::unordered_set<MultiKey> keys{save, {TimerType::SaveUser, 1}, {TimerType::Second, 0}, save};
    EXPECT_EQ(keys.size(), 3U);
}

TEST(TimerTests, StartEnablesOnlyAPositiveIntervalAndReportsTheKey) {
    // Start and Stop raise their events for all three intervals, but only 0.5 enables the timer. A
    // handler of TimerStarted therefore can't conclude that the timer is counting.
    for (const double interval : {-1.0, 0.0, 0.5}) {
        Timer timer(interval, TimerType::Second, 7, true);
        std::vector<MultiKey> started;
        std::vector<MultiKey> stopped;
        auto a = timer.TimerStarted.Subscribe([&](Timer& sender, const MultiKey& key) {
            EXPECT_EQ(&sender, &timer);
            started.push_back(key);
        });
        auto b = timer.TimerStopped.Subscribe([&](Timer&, const MultiKey& key) { stopped.push_back(key); });
        timer.BeginInit();
        timer.Start();
        EXPECT_EQ(timer.Enabled(), interval > 0.0) << interval;
        timer.Stop();
        EXPECT_FALSE(timer.Enabled());
        EXPECT_EQ(started, (std::vector<MultiKey>{{TimerType::Second, 7}}));
        EXPECT_EQ(stopped, started);
    }
}

// Close marks a timer as expired unless it is set to reset itself, so a repeating timer survives
// it.
TEST(TimerTests, CloseExpiresOnlyAOneShotTimer) {
    Timer oneShot(1.0, TimerType::Zone, 1, true);
    oneShot.Close();
    EXPECT_TRUE(oneShot.IsExpired());
    Timer repeating(1.0, TimerType::Zone, 2, true);
    repeating.SetAutoReset(true);
    repeating.Close();
    EXPECT_FALSE(repeating.IsExpired());
}

TEST(TimerTests, ElapsedCarriesTheOvershootAndAnAutoResetTimerRestarts) {
    Timer timer(0.05, TimerType::Second, 0, true);
    timer.SetAutoReset(true);
    timer.BeginInit();
    timer.Start();
    std::vector<float> elapsed;
    auto subscription = timer.Elapsed.Subscribe([&](Timer&, float time) { elapsed.push_back(time); });
    timer.Tick(0.02);
    timer.Tick(0.02);
    EXPECT_TRUE(elapsed.empty());
    // The time left goes 0.05, 0.03, 0.01, -0.01. The event reports the interval plus the
    // overshoot, 0.05 + 0.01 = 0.06.
    timer.Tick(0.02);  // 0.01 s past the end
    ASSERT_EQ(elapsed.size(), 1U);
    EXPECT_NEAR(elapsed[0], 0.06, 1e-6);
    EXPECT_FALSE(timer.IsExpired());
    // The countdown restarts from the full interval; the overshoot isn't taken off the next round,
    // which would leave 0.04.
    EXPECT_DOUBLE_EQ(timer.CurrentTime(), 0.05);
}

TEST_F(TimersFixture, AnIntervalOfZeroIsNeverEnabledAndNeverTicks) {
    auto timer = AddBeforeRun(Loaded(0.0, {TimerType::Second, 0}));
    timer->SetAutoReset(true);
    timer->Start();
    int events = 0;
    auto a = timer->Elapsed.Subscribe([&](Timer&, float) { ++events; });
    auto b = timer->Progress.Subscribe([&](Timer&, double) { ++events; });
    loop.Run();
    Tick(10);
    EXPECT_FALSE(timer->Enabled());
    EXPECT_EQ(events, 0);
    // A timer that never counts never expires either, so it stays listed until someone removes it.
    EXPECT_EQ(manager.GetTimer({TimerType::Second, 0}), timer);
}

TEST_F(TimersFixture, ARemovableOneShotElapsesOnceAndLeavesTheTableOneTickLater) {
    const MultiKey key{TimerType::Zone, 3};
    auto timer = AddBeforeRun(Loaded(0.1, key));
    timer->Start();
    int elapsed = 0;
    auto subscription = timer->Elapsed.Subscribe([&](Timer&, float) { ++elapsed; });
    loop.Run();
    int steps = 0;
    // The bound of 100 steps makes a timer that fails to elapse a failed assertion instead of an
    // endless loop.
    while (elapsed == 0 && steps < 100) {
        Tick();
        ++steps;
    }
    ASSERT_EQ(elapsed, 1);
    EXPECT_NEAR(steps * Engine::Time::FixedDeltaTime, 0.1, Engine::Time::FixedDeltaTime + 1e-9);
    EXPECT_TRUE(timer->IsExpired());
    EXPECT_EQ(manager.GetTimer(key), timer);  // still listed in the tick it expired in
    Tick();
    EXPECT_EQ(manager.GetTimer(key), nullptr);
    // More ticks after the removal show that the timer no longer gets any.
    Tick(10);
    EXPECT_EQ(elapsed, 1);
}

TEST_F(TimersFixture, ANonRemovableOneShotKeepsElapsingOnEveryLaterTick) {
    auto timer = AddBeforeRun(Loaded(0.03, {TimerType::Zone, 4}, false));
    timer->Start();
    int elapsed = 0;
    auto subscription = timer->Elapsed.Subscribe([&](Timer&, float) { ++elapsed; });
    loop.Run();
    // 0.03 s against steps of 0.02 s: 0.01 s is left after the first and -0.01 s after the second.
    Tick(2);  // runs out on the second step
    EXPECT_EQ(elapsed, 1);
    Tick(5);
    // One event from running out plus one for each of the five later ticks. Being expired doesn't
    // disable the timer, and without the removable flag it isn't taken out of the table.
    EXPECT_EQ(elapsed, 6);
    EXPECT_TRUE(timer->IsExpired());
    EXPECT_TRUE(timer->Enabled());
    EXPECT_NE(manager.GetTimer({TimerType::Zone, 4}), nullptr);
}

TEST_F(TimersFixture, ProgressIsSpacedByIntevalProgress) {
    // Spacing is the wanted time in seconds between two reports. The count is a range because 0.02
    // has no exact binary form, so the sum of the steps may cross the last boundary one tick late.
    struct Case {
        double Spacing;
        int MinReports;
        int MaxReports;
    };
    // 250 steps of 1/50 s: five seconds.
    const Case cases[] = {{1.0, 4, 5}, {0.5, 9, 10}, {0.0, 250, 250}, {-1.0, 250, 250}};
    int id = 0;
    for (const auto& test : cases) {
        // The interval of 10 s outlasts the five seconds stepped, so no case runs out, and each
        // case gets a key of its own.
        auto timer = std::make_shared<Timer>(10.0, MultiKey{TimerType::Second, ++id}, true);
        timer->SetIntevalProgress(test.Spacing);
        timer->BeginInit();
        timer->Start();
        std::vector<double> progress;
        std::vector<double> left;
        auto a = timer->Progress.Subscribe([&](Timer&, double value) { progress.push_back(value); });
        auto b = timer->TimeChanged.Subscribe([&](Timer&, double value) {
            ASSERT_EQ(left.size() + 1, progress.size()) << "TimeChanged follows each Progress";
            left.push_back(value);
        });
        // The loop must be stopped here, or the timer would join only at the end of the first tick
        // and miss that tick's report.
        loop.Stop();
        manager.AddTimer(timer);
        loop.Run();
        Tick(250);
        loop.Stop();
        manager.RemoveTimer(timer->Key());
        EXPECT_GE(static_cast<int>(progress.size()), test.MinReports) << test.Spacing;
        EXPECT_LE(static_cast<int>(progress.size()), test.MaxReports) << test.Spacing;
        ASSERT_FALSE(progress.empty());
        // Progress is the share of the interval already gone: with 5 s of 10 s left it is 0.5.
        EXPECT_NEAR(progress.back(), 1.0 - left.back() / 10.0, 1e-12);
        // The last report can be up to one spacing old, and the widest spacing is 1 s, so the time
        // left lies between 4 and 6.
        EXPECT_NEAR(left.back(), 10.0 - 5.0, 1.0 + 1e-9);
    }
}

TEST_F(TimersFixture, AStartedButUnloadedAutoResetTimerElapsesOnItsFirstTickThenEveryInterval) {
    auto timer = std::make_shared<Timer>(300.0, TimerType::SaveUser, 0, true);
    timer->SetAutoReset(true);
    std::vector<float> elapsed;
    auto subscription = timer->Elapsed.Subscribe([&](Timer&, float time) { elapsed.push_back(time); });
    manager.AddTimer(timer);
    timer->Start();
    loop.Run();
    Tick();
    ASSERT_EQ(elapsed.size(), 1U);
    // The empty countdown goes from 0 to -0.02, and the event adds that overshoot to the interval
    // of 300.
    EXPECT_NEAR(elapsed[0], 300.02, 1e-3);  // the overshoot of an empty countdown
    // 300 s are 15000 steps. This stops one short of them, counted from the first event, and the
    // next two ticks cover the boundary.
    Tick(14999);
    EXPECT_EQ(elapsed.size(), 1U);
    Tick(2);  // 300 s after the first, give or take a step of rounding
    ASSERT_EQ(elapsed.size(), 2U);
    EXPECT_NEAR(elapsed[1], 300.0, 0.021);
}

TEST_F(TimersFixture, TimersAddedWhileTheLoopRunsJoinAtTheEndOfTheNextTick) {
    loop.Run();
    const MultiKey key{TimerType::Lobby, 1};
    auto timer = Loaded(0.1, key);
    timer->Start();
    std::vector<MultiKey> added;
    auto subscription = manager.TimerAdded.Subscribe([&](const MultiKey& addedKey) {
        EXPECT_EQ(manager.GetTimer(addedKey), timer) << "in the table when announced";
        added.push_back(addedKey);
    });
    manager.AddTimer(timer);
    EXPECT_EQ(manager.GetTimer(key), nullptr);
    Tick();
    EXPECT_EQ(manager.GetTimer(key), timer);
    EXPECT_EQ(added, (std::vector<MultiKey>{key}));
    EXPECT_DOUBLE_EQ(timer->CurrentTime(), 0.1) << "not ticked in the tick it joined";
}

TEST_F(TimersFixture, WithTheLoopStoppedATimerIsEnteredAtOnceAndAnEqualKeyReplacesIt) {
    const MultiKey key{TimerType::Second, 2};
    auto first = AddBeforeRun(Loaded(1.0, key));
    EXPECT_EQ(manager.GetTimer(key), first);
    auto second = AddBeforeRun(Loaded(2.0, key));
    EXPECT_EQ(manager.GetTimer(key), second);
    EXPECT_EQ(manager.Count(), 1U);
    manager.RemoveTimer({TimerType::Second, 99});  // unknown: ignored
    // The removal of an unknown key must leave the timer that is in the table unmarked.
    EXPECT_FALSE(second->IsExpired());
}

TEST_F(TimersFixture, HandlersMayAddAndRemoveTimersDuringATick) {
    const MultiKey trigger{TimerType::Zone, 1};
    const MultiKey victim{TimerType::Zone, 2};
    const MultiKey spawned{TimerType::Zone, 3};
    const MultiKey chained{TimerType::Zone, 4};
    // With 10 s to run, the victim can't expire by itself in these two ticks, so its expiry below
    // proves the removal.
    auto victimTimer = AddBeforeRun(Loaded(10.0, victim));  // walked before the trigger
    auto triggerTimer = AddBeforeRun(Loaded(0.02, trigger));
    triggerTimer->Start();
    victimTimer->Start();
    auto onElapsed = triggerTimer->Elapsed.Subscribe([&](Timer&, float) {
        manager.RemoveTimer(victim);
        manager.AddTimer(Loaded(1.0, spawned));
    });
    // A timer added by a TimerAdded handler joins in the same tick.
    auto onAdded = manager.TimerAdded.Subscribe([&](const MultiKey& key) {
        // Only the spawned key adds another timer, which ends the chain after one link; without
        // the test for the key each addition would cause a further one.
        if (key == spawned) {
            manager.AddTimer(Loaded(1.0, chained));
        }
    });
    loop.Run();
    Tick();
    EXPECT_TRUE(victimTimer->IsExpired());
    EXPECT_NE(manager.GetTimer(victim), nullptr) << "removal is a mark until the next tick";
    EXPECT_NE(manager.GetTimer(spawned), nullptr);
    EXPECT_NE(manager.GetTimer(chained), nullptr);
    // The second tick sweeps both marked timers: the victim removed by the handler and the
    // trigger, a removable one-shot that ran out.
    Tick();
    EXPECT_EQ(manager.GetTimer(victim), nullptr);
    EXPECT_EQ(manager.GetTimer(trigger), nullptr);
}

TEST_F(TimersFixture, AnEndlessChainOfAdditionsCannotHangATick) {
    Engine::LogCapture capture;
    int next = 0;
    // Each announcement adds a timer under a new key, so the additions never dry up by themselves
    // and the manager has to cut them off within the tick.
    auto onAdded = manager.TimerAdded.Subscribe([&](const MultiKey&) { manager.AddTimer(Loaded(1.0, {TimerType::Second, ++next})); });
    loop.Run();
    manager.AddTimer(Loaded(1.0, {TimerType::Second, 0}));
    Tick();
    EXPECT_GT(manager.Count(), 1U);
    EXPECT_LT(manager.Count(), 5000U);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "Timers keep being added"));
}
