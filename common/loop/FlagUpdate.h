#pragma once

namespace Common {

// Which of the frame loop's optional events are raised. The fixed-step event
// is not optional and is not part of the mask.
enum class FlagUpdate : int {
    Undefined = 0,
    EveryFrame = 1,
    AfterFrame = 2,
};

constexpr FlagUpdate operator|(FlagUpdate left, FlagUpdate right) {
    return static_cast<FlagUpdate>(static_cast<int>(left) | static_cast<int>(right));
}

constexpr bool HasFlag(FlagUpdate mask, FlagUpdate flag) {
    return (static_cast<int>(mask) & static_cast<int>(flag)) != 0;
}

}  // namespace Common
