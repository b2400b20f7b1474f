#pragma once

#include "common/routines/IRoutineRunner.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Common {

// The scene component that keeps the running routines. A routine that waits a
// frame continues in the runner's Update of a later frame than the one it
// suspended in (a routine started between frames counts as started in the
// coming frame); timed waits also continue there, once their time has come;
// end-of-frame waits continue on the scene's FrameEnded. While the runner's
// object is inactive its routines wait; destroying the runner ends them all.
class RoutineRunner final : public Engine::Component, public IRoutineRunner {
public:
    RoutineRunner() = default;
    ~RoutineRunner() override;

    RoutineHandle StartRoutine(Routine routine) override;
    void StopRoutine(const RoutineHandle& handle) override;
    bool IsRunning(const RoutineHandle& handle) const override;

    std::size_t RunningCount() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Entry {
        std::uint64_t Id = 0;
        Routine Body;
        Routine::Wait Waiting;
        std::int64_t SuspendedInFrame = 0;
        double Deadline = 0.0;
        bool IsRunningStep = false;
        bool IsFinished = false;
    };

    void Step(Entry& entry);
    bool IsDue(const Entry& entry) const;
    void OnFrameEnded();
    void Sweep();
    Entry* Find(const RoutineHandle& handle) const;

    std::vector<std::unique_ptr<Entry>> _entries;
    std::uint64_t _nextId = 1;
    int _depth = 0;  // steps running now; entries are only erased at 0
    Engine::Subscription _frameEnded;
};

}  // namespace Common
