#pragma once

#include "common/timeline/ITimelineItem.h"
#include "engine/core/Time.h"

namespace Common {

// Waits a number of game seconds from the moment it is run.
class TimelineItemDelay final : public ITimelineItem {
public:
    TimelineItemDelay(const Engine::Time& time, double duration) : _time(time), _duration(duration) {}

    TimelineState State() const override {
        if (_state == TimelineState::IsRunning && _time.TimeSinceStart() + TimeEpsilon >= _startTime + _duration) {
            _state = TimelineState::IsOver;
        }
        return _state;
    }
    void Run() override {
        _startTime = _time.TimeSinceStart();
        _state = TimelineState::IsRunning;
    }

    double Duration() const { return _duration; }

private:
    // Step times are sums of 0.02 s; a delay that is due must not slip a step.
    static constexpr double TimeEpsilon = 1e-9;

    const Engine::Time& _time;
    double _startTime = 0.0;
    mutable TimelineState _state = TimelineState::IsPrepared;
    double _duration;
};

}  // namespace Common
