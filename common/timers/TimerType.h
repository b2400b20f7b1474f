/*
 * Gives each timer kind a fixed integer, with zero for Undefined.
 */
#pragma once

namespace Common {

enum class TimerType : int {
    Undefined = 0,
    Lobby = 1,
    BeforeStartGame = 2,
    Zone = 3,
    ZonePause = 4,
    SaveUser = 5,
    Second = 6,
    ServerTime = 7,
};

}  // namespace Common
