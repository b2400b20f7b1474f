/*
 * Turns elapsed real time into fixed steps followed by one variable update, rewriting the scene's
 * Time before each phase so callbacks read the clock that belongs to it.
 */
#include "engine/scene/FrameDriver.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <exception>

namespace Engine {

namespace {
// Float drift must not swallow a step that is due.
constexpr double StepEpsilon = 1e-9;
}  // namespace

FrameDriver::FrameDriver(Scene& scene, IClock& clock) : _scene(scene), _clock(clock), _lastNow(clock.NowSeconds()) {}

void FrameDriver::RunFrame() {
    const double now = _clock.NowSeconds();
    const double delta = now - _lastNow;
    _lastNow = now;
    Step(delta);
}

void FrameDriver::Step(double realDeltaSeconds) {
    Time& time = _scene.GetMutableTime();
    // A clock that runs backwards counts as no time passed.
    const double realDelta = std::clamp(realDeltaSeconds, 0.0, MaxFrameDelta);
    const double scaledDelta = realDelta * time.TimeScale();

    time._unscaledDeltaTime = realDelta;
    time._realtime += realDelta;
    _accumulator += scaledDelta;

    time._inFixedStep = true;
    time._deltaTime = Time::FixedDeltaTime;
    // The remainder carries over: were the step 0.02, a scaled delta of 0.05 would run two steps
    // and leave 0.01.
    while (_accumulator + StepEpsilon >= Time::FixedDeltaTime) {
        _accumulator -= Time::FixedDeltaTime;
        _fixedTime += Time::FixedDeltaTime;
        time._time = _fixedTime;
        _scene.RunFixedUpdate();
    }
    time._inFixedStep = false;

    _frameTime += scaledDelta;
    // Switches back from the fixed clock, which can lag behind by the unspent remainder.
    time._time = _frameTime;
    time._deltaTime = scaledDelta;
    _scene.RunUpdate();
    _scene.RunLateUpdate();
    // Caught here so that EndFrame and the frame count still follow a failed draw.
    try {
        Rendering.Raise();
    } catch (const std::exception& failure) {
        Log::Exception(std::string("Rendering threw: ") + failure.what());
    }
    _scene.EndFrame();
    ++time._frameCount;
}

}  // namespace Engine
