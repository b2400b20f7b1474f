/*
 * Runs planned work on the fixed step. The free functions wrap an item with its planned times and
 * pass it to Add, which appends to the list the step walks. The start time gates the run; the end
 * time only places later entries, and the item's own state decides when it is dropped.
 */
#include "common/timeline/Timeline.h"

#include "common/timeline/TimelineItemCallback.h"
#include "common/timeline/TimelineItemDelay.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Common {

namespace {
// Planned times are sums of step times; a due entry must not slip a step.
constexpr double DueEpsilon = 1e-9;
}  // namespace

double Timeline::GetCurrentTime() const {
    return GetTime().TimeSinceStart();
}

double Timeline::GetLastTweenEndTime() const {
    // Starting from now keeps new work out of the past: at 5, entries ending at 4 and 7 give 7,
    // and an empty list gives 5.
    double last = GetCurrentTime();
    for (const auto& entry : _animationsList) {
        last = std::max(last, entry->EndTime());
    }
    return last;
}

void Timeline::Add(std::shared_ptr<ITimelineData> data) {
    if (_isDisposed || !data || !data->Animation()) {
        return;
    }
    _animationsList.push_back(std::move(data));
}

void Timeline::FixedUpdate() {
    const double now = GetCurrentTime();
    // By position and re-reading the size: callbacks append to the list, and
    // one may dispose the timeline, which empties it.
    for (std::size_t i = 0; i < _animationsList.size() && !_isDisposed; ++i) {
        // The copied pointer keeps the entry alive while its callback grows or clears the list.
        const auto entry = _animationsList[i];
        const auto& item = entry->Animation();
        if (item->State() == TimelineState::IsPrepared && entry->StartTime() <= now + DueEpsilon) {
            item->Run();
        }
    }
    // Asking a running delay for its state is also what ends it.
    std::erase_if(_animationsList, [](const auto& entry) { return entry->Animation()->State() == TimelineState::IsOver; });
}

void Timeline::Dispose() {
    if (_isDisposed) {
        return;
    }
    // Set first, so a walk in progress stops and later additions are ignored.
    _isDisposed = true;
    SetEnabled(false);
    _animationsList.clear();
    GetScene().Destroy(*this);
}

void Timeline::OnDestroy() {
    _isDisposed = true;
    _animationsList.clear();
}

void AddDelay(ITimeline& timeline, double duration) {
    const double start = timeline.GetLastTweenEndTime();
    timeline.Add(
        std::make_shared<TimelineData>(std::make_shared<TimelineItemDelay>(timeline.GameTime(), duration), start, start + duration));
}

void Add(ITimeline& timeline, std::function<void()> action) {
    const double start = timeline.GetLastTweenEndTime();
    // Start equals end, so callbacks added in a row share one time and run in the order added.
    timeline.Add(std::make_shared<TimelineData>(std::make_shared<TimelineItemCallback>(std::move(action)), start, start));
}

void Add(ITimeline& timeline, std::function<void()> action, double startTime) {
    // A time already past is due on the next walk.
    timeline.Add(std::make_shared<TimelineData>(std::make_shared<TimelineItemCallback>(std::move(action)), startTime, startTime));
}

void Add(ITimeline& timeline, std::shared_ptr<ITimelineItem> item, double time, double duration) {
    timeline.Add(std::make_shared<TimelineData>(std::move(item), time, time + duration));
}

}  // namespace Common
