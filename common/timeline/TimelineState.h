/*
 * The stages an item moves through, from waiting to finished.
 */
#pragma once

namespace Common {

enum class TimelineState : int {
    IsPrepared = 0,
    IsRunning = 1,
    IsOver = 2,
};

}  // namespace Common
