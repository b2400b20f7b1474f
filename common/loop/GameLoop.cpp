/*
 * Turns the engine's frame callbacks into the loop's events; the fixed step needs only IsLive, the
 * other two also their mask flag.
 */
#include "common/loop/GameLoop.h"

namespace Common {

void GameLoop::FixedUpdate() {
    if (IsLive()) {
        _tickFixed.Raise(*this);
    }
}

void GameLoop::Update() {
    if (IsLive() && HasFlag(_flag, FlagUpdate::EveryFrame)) {
        _tick.Raise(*this);
    }
}

void GameLoop::LateUpdate() {
    if (IsLive() && HasFlag(_flag, FlagUpdate::AfterFrame)) {
        _lateTick.Raise(*this);
    }
}

}  // namespace Common
