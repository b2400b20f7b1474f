#pragma once

#include "common/timeline/ITimelineItem.h"

#include <memory>
#include <utility>

namespace Common {

// One planned entry of a timeline: its item and when it is planned to start
// and end, in game seconds since start.
class ITimelineData {
public:
    virtual ~ITimelineData() = default;

    virtual double StartTime() const = 0;
    virtual double EndTime() const = 0;
    virtual const std::shared_ptr<ITimelineItem>& Animation() const = 0;
};

class TimelineData final : public ITimelineData {
public:
    TimelineData(std::shared_ptr<ITimelineItem> animation, double startTime, double endTime)
        : _animation(std::move(animation)), _startTime(startTime), _endTime(endTime) {}

    double StartTime() const override { return _startTime; }
    double EndTime() const override { return _endTime; }
    const std::shared_ptr<ITimelineItem>& Animation() const override { return _animation; }

private:
    std::shared_ptr<ITimelineItem> _animation;
    double _startTime;
    double _endTime;
};

}  // namespace Common
