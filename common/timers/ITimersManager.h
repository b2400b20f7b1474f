#pragma once

#include "common/timers/MultiKey.h"
#include "common/timers/Timer.h"

#include <memory>

namespace Common {

// Keyed countdown timers ticked on the frame loop's fixed step. The manager
// shares ownership of every timer it holds; an expired removable timer leaves
// the table on the tick after it expired.
class ITimersManager {
public:
    virtual ~ITimersManager() = default;

    // While the loop runs (or during a tick) the timer joins the table at the end
    // of the next tick; otherwise at once. An equal key replaces the old timer.
    virtual void AddTimer(std::shared_ptr<Timer> timer) = 0;
    // Marks the timer expired; unknown keys are ignored.
    virtual void RemoveTimer(const MultiKey& key) = 0;
    // Null when no timer with that key is in the table.
    virtual std::shared_ptr<Timer> GetTimer(const MultiKey& key) const = 0;
};

}  // namespace Common
