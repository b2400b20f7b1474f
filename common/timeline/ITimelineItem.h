#pragma once

#include "common/timeline/TimelineState.h"

namespace Common {

// A schedulable piece of work. The timeline runs it once, when it is prepared
// and due, and drops it once it reports IsOver.
class ITimelineItem {
public:
    virtual ~ITimelineItem() = default;

    virtual TimelineState State() const = 0;
    virtual void Run() = 0;
};

}  // namespace Common
