#pragma once

#include "engine/scene/Component.h"
#include "game/view/ITimer.h"

namespace Tessera::View {

// A play timer as a component of the game view's object, counting the
// engine's scaled frame time. When the period is reached the timer resets:
// any excess over the period is dropped rather than carried into the next
// countdown, so a long frame never makes two spawns in a row.
class Timer final : public Engine::Component, public ITimer {
public:
    float CurrentTime() const override { return _currentTime; }
    int IsPause() const override { return _isPause; }
    void SetIsPause(int pauses) override { _isPause = pauses; }
    ElapsedEvent& Elapsed() override { return _elapsed; }
    void TuneTimer(float time, TypeTimer type) override;

    // Restarts the countdown from 0. A paused timer only restarts (and logs
    // that a reset was forced on it); a running one raises Elapsed(0) when asked.
    void ResetTimer(bool withEvent);
    // Destroys the component (at the end of the frame).
    void Dispose();

    float TimerTime() const { return _timerTime; }
    TypeTimer GetTimerType() const { return _timerType; }

    // Logs every reset.
    bool IsDebug = false;

protected:
    void Update() override;

private:
    float _currentTime = 0.0F;
    TypeTimer _timerType = TypeTimer::SpawnTimer;
    float _timerTime = 0.0F;
    ElapsedEvent _elapsed;
    int _isPause = 0;
};

}  // namespace Tessera::View
