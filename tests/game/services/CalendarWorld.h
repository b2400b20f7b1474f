#pragma once

#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ManualClock.h"
#include "engine/core/WallClock.h"
#include "engine/scene/FrameDriver.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DataFolder.h"
#include "tests/support/TempFolder.h"

namespace Tessera::Tests {

// A data folder and a calendar that starts at 2027-01-15 08:00 UTC and moves
// with the frames: what the services that keep dated files are built on.
struct CalendarWorld {
    static constexpr double Start = 1'800'000'000.0;

    // Frames of a quarter second, the longest the frame driver counts at once.
    void Wait(double seconds) {
        for (double left = seconds; left > 1e-9; left -= Engine::FrameDriver::MaxFrameDelta) {
            frames.Step(left < Engine::FrameDriver::MaxFrameDelta ? left : Engine::FrameDriver::MaxFrameDelta);
        }
    }

    Engine::LogCapture log;
    TempFolder temp;
    Engine::DataFolder data{temp.Path()};
    Engine::Application app;
    Engine::ManualClock clock;
    Engine::Scene scene{app};
    Engine::FrameDriver frames{scene, clock};
    Engine::WallClock calendar{Start, scene.GetTime()};
};

}  // namespace Tessera::Tests
