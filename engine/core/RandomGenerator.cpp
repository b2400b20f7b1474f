#include "engine/core/RandomGenerator.h"

#include <limits>

namespace Engine {

int RandomGenerator::Random(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Reject the top partial bucket so every value is equally likely.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % range;
    std::uint64_t draw = _engine();
    while (draw >= limit) {
        draw = _engine();
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % range));
}

}  // namespace Engine
