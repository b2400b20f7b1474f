#pragma once

#include "engine/core/Event.h"
#include "game/view/TypeTimer.h"

namespace Tessera::View {

// A frame-driven play timer. Pausing is counted so that independent reasons
// (the pause window, a held block, the freeze booster, game over, a level-up,
// the tutorial) can pause one timer: it counts only while no pause is in force.
class ITimer {
public:
    // Raised when the period is reached; the time passed is always 0.
    using ElapsedEvent = Engine::Event<float>;

    virtual ~ITimer() = default;

    // Seconds counted since the last reset.
    virtual float CurrentTime() const = 0;
    // The number of pauses in force; the timer counts while it is 0 or less.
    virtual int IsPause() const = 0;
    virtual void SetIsPause(int pauses) = 0;
    virtual ElapsedEvent& Elapsed() = 0;
    // Sets the period (seconds) and which timer this is.
    virtual void TuneTimer(float time, TypeTimer type) = 0;
};

}  // namespace Tessera::View
