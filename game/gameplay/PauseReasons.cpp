/*
 * Changes one reason's bit and raises the event only when the overall stopped state flips.
 */
#include "game/gameplay/PauseReasons.h"

namespace Tessera::GamePlay {

void PauseReasons::Set(PauseReason reason, bool isHeld) {
    const bool wasStopped = IsStopped();
    _held.set(Bit(reason), isHeld);
    if (IsStopped() != wasStopped) {
        _stoppedChanged.Raise(IsStopped());
    }
}

}  // namespace Tessera::GamePlay
