#pragma once

#include "common/timeline/ITimelineData.h"
#include "engine/core/Time.h"

#include <functional>
#include <memory>

namespace Common {

// A per-view scheduler of short chains of work in game time. The free
// functions below append after everything already planned, so successive
// calls build a sequence.
class ITimeline {
public:
    virtual ~ITimeline() = default;

    // True while any entry is listed.
    virtual bool IsPlaying() const = 0;
    // Game seconds since start (inside a fixed step, the time of that step).
    virtual double GetCurrentTime() const = 0;
    // The latest planned end among the listed entries, never earlier than now.
    virtual double GetLastTweenEndTime() const = 0;
    // Appends an entry; a null entry or one without item is ignored.
    virtual void Add(std::shared_ptr<ITimelineData> data) = 0;
    // Ends the timeline: entries still listed never run.
    virtual void Dispose() = 0;
    // The clock that delay items follow.
    virtual const Engine::Time& GameTime() const = 0;
};

// A delay of duration seconds, planned after everything already planned.
void AddDelay(ITimeline& timeline, double duration);
// A callback planned after everything already planned.
void Add(ITimeline& timeline, std::function<void()> action);
// A callback due at the given game time.
void Add(ITimeline& timeline, std::function<void()> action, double startTime);
// Any item, planned from time for duration seconds.
void Add(ITimeline& timeline, std::shared_ptr<ITimelineItem> item, double time, double duration);

}  // namespace Common
