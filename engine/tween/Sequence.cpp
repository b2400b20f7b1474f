/*
 * Lays child tweens, waits and callbacks out on one time line and plays them as a single tween.
 * Adding calls only record entries and take tweens over from the manager; start-up then fixes each
 * entry's start, drops the waits and sorts the rest. From there each render walks the entries in
 * time order, handing children their local time and firing a callback at most once per loop. New
 * loops, rewinds and the end are passed on to the children.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Lets an entry play when rounding leaves the time a hair short: a start summed as 0.1 + 0.2 lies
// just above 0.3, yet a step to 0.3 still reaches it.
constexpr double TimeEpsilon = 1e-9;
}  // namespace

bool Sequence::Append(const std::shared_ptr<Tween>& tween) {
    if (!CanAdd(tween)) {
        return false;
    }
    Adopt(tween);
    _entries.push_back({Placement::Append, 0.0, tween, {}});
    return true;
}

bool Sequence::Join(const std::shared_ptr<Tween>& tween) {
    if (!CanAdd(tween)) {
        return false;
    }
    Adopt(tween);
    _entries.push_back({Placement::Join, 0.0, tween, {}});
    return true;
}

bool Sequence::Insert(double seconds, const std::shared_ptr<Tween>& tween) {
    if (!CanAdd(tween)) {
        return false;
    }
    Adopt(tween);
    // An infinite time would make the whole sequence infinitely long, so non-finite times become
    // 0, as negative ones do.
    _entries.push_back({Placement::Insert, std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0, tween, {}});
    return true;
}

bool Sequence::AppendInterval(double seconds) {
    if (!CanChange()) {
        return false;
    }
    _entries.push_back({Placement::Interval, std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0, nullptr, {}});
    return true;
}

bool Sequence::AppendCallback(Callback callback) {
    if (!CanChange()) {
        return false;
    }
    // No tween and no length: the next appended entry starts at this same moment, and the stable
    // sort keeps the callback ahead of it.
    _entries.push_back({Placement::Append, 0.0, nullptr, std::move(callback)});
    return true;
}

bool Sequence::InsertCallback(double seconds, Callback callback) {
    if (!CanChange()) {
        return false;
    }
    _entries.push_back({Placement::Insert, std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0, nullptr, std::move(callback)});
    return true;
}

double Sequence::Duration() const {
    // After start-up the waits are gone from the list, so laying it out again could come out too
    // short.
    if (IsStarted()) {
        return _duration;
    }
    auto copy = _entries;
    return Layout(copy);
}

bool Sequence::CanChange() const {
    if (!IsAlive()) {
        Log::Warning("Nothing can be added to a sequence that has ended");
        return false;
    }
    if (IsTimingLocked()) {
        Log::Warning("Nothing can be added to a sequence that has started");
        return false;
    }
    return true;
}

bool Sequence::CanAdd(const std::shared_ptr<Tween>& tween) const {
    if (!CanChange()) {
        return false;
    }
    if (!tween || !tween->IsAlive()) {
        Log::Warning("A sequence cannot take a tween that has ended");
        return false;
    }
    if (tween->IsNested() || tween->IsStarted()) {
        Log::Warning("A tween can join one sequence only, before it starts");
        return false;
    }
    // With B already inside A, adding A to B is caught here on the second step up; the two would
    // otherwise own each other.
    for (const Tween* outer = this; outer; outer = outer->_parent) {
        if (outer == tween.get()) {
            Log::Warning("A sequence cannot contain itself");
            return false;
        }
    }
    return true;
}

void Sequence::Adopt(const std::shared_ptr<Tween>& tween) {
    tween->_parent = this;
    tween->_isPaused = false;
    if (tween->_isCounted) {
        tween->_isCounted = false;
        if (Manager()) {
            Manager()->Uncount(*tween);
        }
    }
}

// A 0.5 s tween appended, a 1 s one joined and a third appended start at 0, 0 and 1: appending
// follows the furthest end so far, not the last entry's.
double Sequence::Layout(std::vector<Entry>& entries) const {
    double end = 0.0;
    double lastStart = 0.0;
    for (auto& entry : entries) {
        double span = 0.0;
        if (entry.Item) {
            span = entry.Item->FullDuration();
            if (!std::isfinite(span)) {
                span = entry.Item->Delay() + entry.Item->Duration();
            }
        }
        switch (entry.Where) {
        case Placement::Append:
            entry.Start = end;
            break;
        case Placement::Join:
            entry.Start = lastStart;
            break;
        case Placement::Insert:
            entry.Start = entry.At;
            break;
        case Placement::Interval:
            entry.Start = end;
            span = entry.At;
            break;
        }
        lastStart = entry.Start;
        end = std::max(end, entry.Start + span);
    }
    return end;
}

void Sequence::Startup() {
    for (auto& entry : _entries) {
        if (entry.Item && entry.Item->Loops() == Forever) {
            Log::Warning("A tween inside a sequence cannot loop for ever; it plays once");
            entry.Item->_loops = 1;
        }
    }
    _duration = Layout(_entries);
    // Waits matter only for the layout; the length computed above still includes a trailing one.
    std::erase_if(_entries, [](const Entry& entry) { return entry.Where == Placement::Interval; });
    // Played in time order, so a tween that follows another on the same
    // property starts from where that one ended even when a step crosses both.
    std::stable_sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) { return a.Start < b.Start; });
}

void Sequence::Render(double time, int cycles, bool fireCallbacks) {
    for (auto& entry : _entries) {
        if (entry.IsDone) {
            continue;
        }
        // Entries are sorted by start, so nothing later is due either.
        if (time + TimeEpsilon < entry.Start) {
            break;
        }
        if (entry.Item) {
            entry.Item->PlayNested(time - entry.Start, cycles, fireCallbacks);
            entry.IsDone = entry.Item->IsComplete() || !entry.Item->IsAlive();
        } else {
            // Marked before the call, and even when callbacks are silent, so this loop cannot run
            // it again.
            entry.IsDone = true;
            if (fireCallbacks) {
                Call(entry.Action);
            }
        }
        if (!IsAlive() || IsComplete()) {
            return;
        }
    }
}

void Sequence::BeginLoop(int cycles) {
    if (GetLoopType() == LoopType::Restart) {
        // Backwards, so the earliest tween on a property writes last: after 0 to 5 and 5 to 9,
        // rewinding leaves 0, not 5.
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
            if (it->Item) {
                it->Item->Rewind(cycles);
            }
            it->IsDone = false;
        }
        return;
    }
    for (auto& entry : _entries) {
        if (entry.Item) {
            entry.Item->ResetLoops();
        }
        entry.IsDone = false;
    }
}

void Sequence::Rewind(int cycles) {
    if (!IsStarted()) {
        return;
    }
    const int ownCycles = CyclesFor(cycles, 0);
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
        if (it->Item) {
            it->Item->Rewind(ownCycles);
        }
        it->IsDone = false;
    }
    // The base version, since this class's own would walk the entries a second time.
    Tween::ResetLoops();
}

void Sequence::ResetLoops() {
    for (auto& entry : _entries) {
        if (entry.Item) {
            entry.Item->ResetLoops();
        }
        entry.IsDone = false;
    }
    Tween::ResetLoops();
}

void Sequence::OnEnded() {
    for (auto& entry : _entries) {
        if (entry.Item) {
            entry.Item->End(true);
        }
    }
}

}  // namespace Engine
