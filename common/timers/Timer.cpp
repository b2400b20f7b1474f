/*
 * Counts an interval down and raises events along the way. BeginInit loads the countdown, Start
 * enables it, and each Tick subtracts the step, handles the end of the interval and then reports
 * progress at its own spacing.
 */
#include "common/timers/Timer.h"

namespace Common {

Timer::Timer(double interval, TimerType type, std::int32_t id, bool removable) : Timer(interval, MultiKey{type, id}, removable) {}

Timer::Timer(double interval, MultiKey key, bool removable) : _key(key), _isRemovable(removable), _interval(interval) {}

void Timer::BeginInit() {
    _isExpired = false;
    _currentTime = _interval;
    _progressTime = _intevalProgress;
}

void Timer::Close() {
    if (!_autoReset) {
        _isExpired = true;
    }
}

void Timer::Start() {
    // An interval of 0 or less leaves the timer disabled, yet TimerStarted is still raised.
    _enabled = _interval > 0.0;
    TimerStarted.Raise(*this, _key);
}

void Timer::Stop() {
    _enabled = false;
    TimerStopped.Raise(*this, _key);
}

void Timer::Tick(double deltaSeconds) {
    if (!_enabled) {
        return;
    }
    _currentTime -= deltaSeconds;
    if (_currentTime <= 0.0) {
        // Saved before the reset overwrites it: an interval of 1.0 with -0.25 left reports 1.25
        // seconds. The overshoot is not taken off the next round.
        const double left = _currentTime;
        if (_autoReset) {
            _isExpired = false;
            _currentTime = _interval;
            _progressTime = _intevalProgress;
        } else {
            _isExpired = true;
        }
        Elapsed.Raise(*this, static_cast<float>(_interval - left));
    }
    if (_intevalProgress > 0.0) {
        _progressTime -= deltaSeconds;
        if (_progressTime > 0.0) {
            return;
        }
        _progressTime = _intevalProgress;
    }
    // The interval may have been changed to 0 after Start; report the countdown as done then.
    Progress.Raise(*this, _interval > 0.0 ? 1.0 - _currentTime / _interval : 1.0);
    TimeChanged.Raise(*this, _currentTime);
}

}  // namespace Common
