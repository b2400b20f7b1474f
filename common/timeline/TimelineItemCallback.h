#pragma once

#include "common/timeline/ITimelineItem.h"

#include <functional>
#include <utility>

namespace Common {

// Calls its action once, when run, and is over right after.
class TimelineItemCallback final : public ITimelineItem {
public:
    explicit TimelineItemCallback(std::function<void()> action) : _action(std::move(action)) {}

    TimelineState State() const override { return _state; }
    void Run() override {
        _state = TimelineState::IsRunning;
        if (_action) {
            _action();
        }
        _state = TimelineState::IsOver;
    }

private:
    std::function<void()> _action;
    TimelineState _state = TimelineState::IsPrepared;
};

}  // namespace Common
