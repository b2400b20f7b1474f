#pragma once

#include "common/routines/Routine.h"

#include <cstdint>

namespace Common {

// Names one started routine; empty when nothing was started.
struct RoutineHandle {
    std::uint64_t Id = 0;

    bool IsEmpty() const { return Id == 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

// Runs routines on the frame loop: the first step inside StartRoutine, later
// steps on later frames, as each step asked.
class IRoutineRunner {
public:
    virtual ~IRoutineRunner() = default;

    virtual RoutineHandle StartRoutine(Routine routine) = 0;
    // The routine's remaining steps never run; a routine may stop itself. Stopping
    // a finished routine or an empty handle does nothing.
    virtual void StopRoutine(const RoutineHandle& handle) = 0;
    virtual bool IsRunning(const RoutineHandle& handle) const = 0;
};

}  // namespace Common
