#pragma once

#include "game/gameplay/PlayRules.h"
#include "tools/sim/SimGame.h"

#include <cstdint>
#include <vector>

namespace Tessera::Sim {

// Plays the games of seeds first ... first + count - 1 in `jobs` processes
// at once (forked, so no state of a game is shared), and gives their results
// in seed order. jobs 1 plays them here.
std::vector<GameResult> PlayGames(const GamePlay::PlayRules& world, const SimOptions& options, std::uint64_t first, int count, int jobs);

}  // namespace Tessera::Sim
