#pragma once

#include <cstdint>

namespace Tessera::GamePlay {

class DailyDate;

// The seed of the day's game: the same lines for every player that day, on
// every build of the same rules. Fixed for good: changing it would give
// every past day another game, so its tests pin dates to their seeds.
std::uint64_t DailySeed(DailyDate date);

}  // namespace Tessera::GamePlay
