/*
 * Drives coroutines from two places: Update resumes frame and timed waits, and the scene's
 * FrameEnded resumes end-of-frame waits. Both go through Step, which runs the body to its next
 * suspension and records what it waits for. Steps may start or stop routines, so a finished entry
 * is only marked at first, and Sweep erases it once no step is on the stack.
 */
#include "common/routines/RoutineRunner.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <exception>
#include <string>

namespace Common {

namespace {
// Accumulated frame times drift by a few ulps; a wait that is due must not slip a frame.
constexpr double DueEpsilon = 1e-9;
}  // namespace

RoutineRunner::~RoutineRunner() {
    // Routine locals may refer to the runner; end them before its members go.
    _frameEnded.Dispose();
    _entries.clear();
}

RoutineHandle RoutineRunner::StartRoutine(Routine routine) {
    if (!routine.IsValid() || IsDestroyed()) {
        return {};
    }
    // Subscribed on the first start and kept from then on, so later starts reuse the one
    // subscription.
    if (!_frameEnded.IsActive()) {
        _frameEnded = GetScene().FrameEnded.Subscribe([this] { OnFrameEnded(); });
    }
    auto entry = std::make_unique<Entry>();
    entry->Id = _nextId++;
    entry->Body = std::move(routine);
    Entry& started = *entry;
    // Listed before its first step, so that OnDestroy, if it runs during that step, finds the
    // entry and marks it finished.
    _entries.push_back(std::move(entry));
    // Taken before Step, because a routine that ends in its first step may have its entry erased
    // by Sweep. The caller then gets a non-empty handle for which IsRunning is false.
    const RoutineHandle handle{started.Id};
    Step(started);
    Sweep();
    return handle;
}

void RoutineRunner::StopRoutine(const RoutineHandle& handle) {
    Entry* entry = Find(handle);
    if (!entry) {
        return;
    }
    entry->IsFinished = true;
    if (!entry->IsRunningStep) {
        entry->Body.Destroy();  // a running step is ended by Step once it suspends
    }
    Sweep();
}

bool RoutineRunner::IsRunning(const RoutineHandle& handle) const {
    return Find(handle) != nullptr;
}

std::size_t RoutineRunner::RunningCount() const {
    // Finished entries can linger until the next effective Sweep, so the size of the list would
    // count too many.
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(), [](const auto& entry) { return !entry->IsFinished; }));
}

RoutineRunner::Entry* RoutineRunner::Find(const RoutineHandle& handle) const {
    if (handle.IsEmpty()) {
        return nullptr;
    }
    for (const auto& entry : _entries) {
        if (entry->Id == handle.Id) {
            // A finished entry counts as gone even while it is still stored, which makes a second
            // StopRoutine do nothing.
            return entry->IsFinished ? nullptr : entry.get();
        }
    }
    return nullptr;
}

void RoutineRunner::Step(Entry& entry) {
    // Steps nest when a routine starts another from its own body: the depth is then 2, and the
    // inner StartRoutine's Sweep leaves the outer entry in place.
    ++_depth;
    entry.IsRunningStep = true;
    std::exception_ptr failure;
    const bool suspended = entry.Body.Resume(failure);
    entry.IsRunningStep = false;
    --_depth;

    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            Engine::Log::Exception(std::string("A routine threw: ") + error.what());
        } catch (...) {
            Engine::Log::Exception("A routine threw a non-standard exception");
        }
    }
    // IsFinished may have been set during the step by StopRoutine or OnDestroy. They could not
    // destroy a coroutine that was still executing, so it is done here, after control has come
    // back.
    if (!suspended || entry.IsFinished) {
        entry.IsFinished = true;
        entry.Body.Destroy();
        return;
    }
    const Engine::Time& time = GetTime();
    entry.Waiting = entry.Body.NextWait();
    entry.SuspendedInFrame = time.FrameCount();
    switch (entry.Waiting.Kind) {
    case Routine::WaitKind::RealSeconds:
        // A wait of 0.05 seconds that begins at 10.0 is due at 10.05. It is counted from the
        // moment of suspension, so a late resume pushes back the waits that follow.
        entry.Deadline = time.RealtimeSinceStartup() + entry.Waiting.Seconds;
        break;
    case Routine::WaitKind::ScaledSeconds:
        entry.Deadline = time.TimeSinceStart() + entry.Waiting.Seconds;
        break;
    case Routine::WaitKind::NextFrame:
    case Routine::WaitKind::EndOfFrame:
        entry.Deadline = 0.0;
        break;
    }
}

bool RoutineRunner::IsDue(const Entry& entry) const {
    const Engine::Time& time = GetTime();
    // A routine suspended in frame 7 is not due before frame 8, even when it waits for zero
    // seconds.
    if (entry.IsFinished || time.FrameCount() <= entry.SuspendedInFrame) {
        return false;
    }
    switch (entry.Waiting.Kind) {
    case Routine::WaitKind::NextFrame:
        return true;
    case Routine::WaitKind::RealSeconds:
        return time.RealtimeSinceStartup() + DueEpsilon >= entry.Deadline;
    case Routine::WaitKind::ScaledSeconds:
        return time.TimeSinceStart() + DueEpsilon >= entry.Deadline;
    // These are resumed by OnFrameEnded, not by Update.
    case Routine::WaitKind::EndOfFrame:
        return false;
    }
    return false;
}

void RoutineRunner::Update() {
    // Routines started during this pass wait for a later frame anyway; the
    // snapshot keeps the walk valid while steps start and stop routines.
    std::vector<Entry*> walk;
    walk.reserve(_entries.size());
    for (const auto& entry : _entries) {
        walk.push_back(entry.get());
    }
    for (Entry* entry : walk) {
        // Tested at the moment of the visit, since an earlier step in this pass may have stopped
        // this routine.
        if (IsDue(*entry)) {
            Step(*entry);
        }
    }
    Sweep();
}

void RoutineRunner::OnFrameEnded() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // Only those waiting when the frame ended: a step that waits for the end of
    // the frame again waits for the next one.
    std::vector<Entry*> walk;
    for (const auto& entry : _entries) {
        if (!entry->IsFinished && entry->Waiting.Kind == Routine::WaitKind::EndOfFrame) {
            walk.push_back(entry.get());
        }
    }
    for (Entry* entry : walk) {
        // An earlier step may have stopped this one after the list was built.
        if (!entry->IsFinished) {
            Step(*entry);
        }
    }
    Sweep();
}

void RoutineRunner::Sweep() {
    // At a greater depth a Step further up the stack still holds a reference to its entry, so
    // erasing waits for the outermost caller.
    if (_depth == 0) {
        std::erase_if(_entries, [](const auto& entry) { return entry->IsFinished; });
    }
}

// A routine may destroy the runner's object from its own step. Its entry is then only marked, and
// Step ends the body when it suspends.
void RoutineRunner::OnDestroy() {
    _frameEnded.Dispose();
    for (const auto& entry : _entries) {
        entry->IsFinished = true;
        if (!entry->IsRunningStep) {
            entry->Body.Destroy();
        }
    }
    Sweep();
}

}  // namespace Common
