#pragma once

#include <cstdint>

namespace Common {

// How a window was closed. Single bits, so results can be combined as flags.
enum class WindowResult : std::int32_t {
    Undefined = 0,
    TryAgain = 1,
    Back = 2,
    Quit = 4,
    Yes = 8,
    No = 16,
    Cancel = 32,
};

}  // namespace Common
