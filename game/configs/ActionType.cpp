/*
 * Converts tutorial action numbers to kinds and kinds to names, with one table setting the valid
 * range for both.
 */
#include "game/configs/ActionType.h"

#include <array>

namespace Tessera::Configs {

namespace {

// Indexed by the enum's value, so the order must match it. A new kind needs an entry here, or
// ActionTypeOf rejects its number.
constexpr std::array<std::string_view, 13> Names = {
    "Undefined",        "WaitOpenWindow",   "Message",   "WaitTap",     "DraggAndDrop", "LockUIControls", "WaitAction",
    "LockNumbersPanel", "WaitClosedWindow", "WaitDraft", "WaitLongTap", "WriteFinish",  "Merge",
};

}  // namespace

std::string_view ActionTypeName(ActionType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < Names.size() ? Names[index] : std::string_view("Unknown");
}

std::optional<ActionType> ActionTypeOf(std::int64_t value) {
    if (value < 0 || value >= static_cast<std::int64_t>(Names.size())) {
        return std::nullopt;
    }
    return static_cast<ActionType>(value);
}

}  // namespace Tessera::Configs
