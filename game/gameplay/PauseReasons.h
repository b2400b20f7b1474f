#pragma once

#include "engine/core/Event.h"
#include "game/gameplay/PauseReason.h"

#include <bitset>
#include <cstddef>

namespace Tessera::GamePlay {

// The one place that decides whether game time stands: every clock of the
// game in progress (the line spawn, the freeze, the countdown on screen)
// stops while any reason is held and runs again when the last one is
// released. A reason is held or not; holding it twice is one hold, so a
// cause that reports its start twice (a window asked for twice, focus lost
// and then the window minimised) can never leave the game stopped for good.
class PauseReasons final {
public:
    // Raised with true when the first reason is held and false when the last is released.
    Engine::Event<bool>& StoppedChanged() { return _stoppedChanged; }

    void Hold(PauseReason reason) { Set(reason, true); }
    // Nothing when the reason was not held.
    void Release(PauseReason reason) { Set(reason, false); }
    bool IsHeld(PauseReason reason) const { return _held.test(Bit(reason)); }
    // Is game time standing?
    bool IsStopped() const { return _held.any(); }

private:
    static constexpr std::size_t Count = 5;
    static std::size_t Bit(PauseReason reason) { return static_cast<std::size_t>(reason); }
    void Set(PauseReason reason, bool isHeld);

    std::bitset<Count> _held;
    Engine::Event<bool> _stoppedChanged;
};

}  // namespace Tessera::GamePlay
