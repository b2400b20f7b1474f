#pragma once

#include <cstdint>

namespace Tessera::Configs {

// A score band: scores above ScoreMin up to and including ScoreMax.
struct ScoreThreshold {
    std::int32_t ScoreMin = 0;
    std::int32_t ScoreMax = 0;

    bool Contains(std::int32_t score) const { return ScoreMin < score && score <= ScoreMax; }
    bool operator==(const ScoreThreshold&) const = default;
};

}  // namespace Tessera::Configs
