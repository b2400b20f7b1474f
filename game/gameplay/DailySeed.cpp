#include "game/gameplay/DailySeed.h"

#include "game/gameplay/DailyDate.h"

namespace Tessera::GamePlay {

std::uint64_t DailySeed(DailyDate date) {
    // A SplitMix64 step over the day number, so neighbouring days get unrelated seeds.
    constexpr std::uint64_t DailyTag = 0x7E55E4A0DA1700ULL;
    std::uint64_t value = DailyTag + static_cast<std::uint64_t>(date.DayNumber()) * 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27U)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31U);
}

}  // namespace Tessera::GamePlay
