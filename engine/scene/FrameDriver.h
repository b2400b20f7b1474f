#pragma once

#include "engine/core/Event.h"
#include "engine/core/IClock.h"
#include "engine/scene/Scene.h"

namespace Engine {

// Runs frames: as many fixed steps of Time::FixedDeltaTime as the scaled time
// owes, then Update, LateUpdate, Rendering and the end of the frame. Time comes
// from the injected clock, so tests and headless runs step exactly.
class FrameDriver final {
public:
    // A longer gap (a debugger stop, a suspended laptop) counts as this much,
    // so the game does not race through dozens of steps at once.
    static constexpr double MaxFrameDelta = 0.25;

    FrameDriver(Scene& scene, IClock& clock);

    // One frame, with the real time elapsed since the previous one from the clock.
    void RunFrame();
    // One frame with an explicit real delta (seconds).
    void Step(double realDeltaSeconds);

    // After LateUpdate, before the frame's destructions: the presentation draws here.
    Event<> Rendering;

private:
    Scene& _scene;
    IClock& _clock;
    double _lastNow;
    double _accumulator = 0.0;
    double _fixedTime = 0.0;
    double _frameTime = 0.0;
};

}  // namespace Engine
