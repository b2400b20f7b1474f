#pragma once

#include <cstdint>

namespace Engine {

// What a frame knows about time. Scaled values follow TimeScale; unscaled ones
// are real seconds. During a fixed step DeltaTime is the fixed step.
class Time final {
public:
    static constexpr double FixedDeltaTime = 0.02;

    double DeltaTime() const { return _deltaTime; }
    double UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    double TimeSinceStart() const { return _time; }
    double RealtimeSinceStartup() const { return _realtime; }
    double TimeScale() const { return _timeScale; }
    std::int64_t FrameCount() const { return _frameCount; }
    bool IsInFixedStep() const { return _inFixedStep; }

    void SetTimeScale(double scale) { _timeScale = scale < 0.0 ? 0.0 : scale; }

private:
    friend class FrameDriver;

    double _deltaTime = 0.0;
    double _unscaledDeltaTime = 0.0;
    double _time = 0.0;
    double _realtime = 0.0;
    double _timeScale = 1.0;
    std::int64_t _frameCount = 0;
    bool _inFixedStep = false;
};

}  // namespace Engine
