#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tessera::Configs {

// The kinds of tutorial action a step may list. Only some of them have an
// action the tutorial can run; the others are kept so that the numbers of a
// script stay readable.
enum class ActionType : std::int32_t {
    Undefined = 0,
    WaitOpenWindow = 1,
    Message = 2,
    WaitTap = 3,
    DraggAndDrop = 4,
    LockUIControls = 5,
    WaitAction = 6,
    LockNumbersPanel = 7,
    WaitClosedWindow = 8,
    WaitDraft = 9,
    WaitLongTap = 10,
    WriteFinish = 11,
    Merge = 12,
};

// The member's name as written in code ("DraggAndDrop").
std::string_view ActionTypeName(ActionType type);
// The kind a script's number stands for; none for a number that names no kind.
std::optional<ActionType> ActionTypeOf(std::int64_t value);

}  // namespace Tessera::Configs
