#pragma once

#include "common/timers/MultiKey.h"
#include "engine/core/Event.h"

#include <cstdint>

namespace Common {

// One countdown in seconds of the caller's step. Idle until Start; Start does
// not load the countdown, so a timer started without BeginInit has nothing left
// and elapses on its first tick. Every event passes the timer as its sender.
class Timer final {
public:
    using ElapsedEvent = Engine::Event<Timer&, float>;  // seconds since the countdown began, overshoot included
    using ValueEvent = Engine::Event<Timer&, double>;   // Progress: 0..1 done; TimeChanged: seconds left
    using KeyEvent = Engine::Event<Timer&, const MultiKey&>;

    Timer(double interval, TimerType type, std::int32_t id, bool removable);
    Timer(double interval, MultiKey key, bool removable);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const MultiKey& Key() const { return _key; }

    bool IsExpired() const { return _isExpired; }
    void SetIsExpired(bool expired) { _isExpired = expired; }
    bool IsRemovable() const { return _isRemovable; }
    void SetIsRemovable(bool removable) { _isRemovable = removable; }
    double CurrentTime() const { return _currentTime; }
    bool AutoReset() const { return _autoReset; }
    void SetAutoReset(bool autoReset) { _autoReset = autoReset; }
    bool Enabled() const { return _enabled; }
    double Interval() const { return _interval; }
    void SetInterval(double interval) { _interval = interval; }
    // Minimum spacing of Progress / TimeChanged; 0 or less reports every tick.
    double IntevalProgress() const { return _intevalProgress; }
    void SetIntevalProgress(double spacing) { _intevalProgress = spacing; }

    // Loads the countdown.
    void BeginInit();
    void EndInit() {}
    // Expires a one-shot timer; an auto-resetting one is left as it is.
    void Close();
    // Enables the timer when its interval is positive.
    void Start();
    void Stop();
    // One step of the countdown; deltaSeconds is the step of the current callback.
    void Tick(double deltaSeconds);

    ElapsedEvent Elapsed;
    ValueEvent Progress;
    ValueEvent TimeChanged;
    KeyEvent TimerStarted;
    KeyEvent TimerStopped;

private:
    MultiKey _key;
    bool _isExpired = false;
    bool _isRemovable = true;
    double _currentTime = 0.0;
    bool _autoReset = false;
    bool _enabled = false;
    double _interval = 0.0;
    double _intevalProgress = 1.0;
    double _progressTime = 0.0;
};

}  // namespace Common
