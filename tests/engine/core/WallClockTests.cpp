/*
 * Checks a calendar clock that adds the scene's real elapsed time to a Unix start time, and its
 * formatting as UTC text.
 */
#include "engine/core/Application.h"
#include "engine/core/ManualClock.h"
#include "engine/core/WallClock.h"
#include "engine/scene/FrameDriver.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <utility>

TEST(WallClockTests, TheCalendarIsTheStartPlusTheRealTimeOfTheFrames) {
    Engine::Application app;
    Engine::ManualClock clock;
    Engine::Scene scene(app);
    Engine::FrameDriver frames(scene, clock);
    // The calendar is tied to the scene's time before any frame runs, so both steps count.
    const Engine::WallClock calendar(1'800'000'000.0, scene.GetTime());
    scene.GetMutableTime().SetTimeScale(0.0);  // paused play still has real time
    frames.Step(0.2);
    frames.Step(0.05);
    // 0.2 + 0.05 gives 0.25 s; scaled time would have added nothing.
    EXPECT_DOUBLE_EQ(calendar.NowUnixSeconds(), 1'800'000'000.25);
}

TEST(WallClockTests, FormatsUtcToTheMillisecond) {
    for (const auto& [seconds, text] : {
             // The fractions are exact in binary. A time before 1970 has to round down to the
             // earlier second: -0.5 becomes 59.500, not a negative fraction.
             std::pair{0.0, "1970-01-01T00:00:00.000Z"},
             std::pair{1'800'000'000.25, "2027-01-15T08:00:00.250Z"},
             std::pair{951'782'400.125, "2000-02-29T00:00:00.125Z"},
             std::pair{-0.5, "1969-12-31T23:59:59.500Z"},
         }) {
        EXPECT_EQ(Engine::WallClock::FormatUtc(seconds), text) << seconds;
    }
}
