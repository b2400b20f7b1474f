#pragma once

#include "game/model/LineSet.h"

#include <array>

namespace Engine {
class IRandom;
}

namespace Tessera::Model::Field {

// One row of the line table: how many blocks of each width a line gets while
// the board's highest value is MaxValue.
struct LineData {
    int MaxValue = 0;
    // Two-piece blocks: Min2 inclusive to Max2 exclusive.
    int Min2 = 0;
    int Max2 = 0;
    // Three-piece blocks, both inclusive; Max3 <= 0 means none.
    int Min3 = 0;
    int Max3 = 0;
    // Four-piece blocks, both inclusive; Max4 <= 0 means none.
    int Min4 = 0;
    int Max4 = 0;

    constexpr bool operator==(const LineData&) const = default;

    // The plan of one line, widest blocks first: (4, count4), (3, count3),
    // (2, count2). Draws count4 (when Max4 > 0), then count3 (when no
    // four-piece block was drawn and Max3 > 0), then count2: a line never gets
    // both four- and three-piece blocks.
    std::array<LineSet, 3> GetLineSets(Engine::IRandom& random) const;
};

}  // namespace Tessera::Model::Field
