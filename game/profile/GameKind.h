#pragma once

#include <array>
#include <cstdint>

namespace Tessera::Profile {

// Which figures a finished game joins. A game at the relaxed pace or one the
// coach helped with is kept apart, so the ranked figures stay comparable.
enum class GameKind : std::uint8_t {
    Ranked = 0,
    Relaxed = 1,
    Assisted = 2,
};

inline constexpr std::array<GameKind, 3> AllGameKinds{GameKind::Ranked, GameKind::Relaxed, GameKind::Assisted};

}  // namespace Tessera::Profile
