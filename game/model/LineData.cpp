/*
 * Draws one line's block counts by width, in a fixed order of random calls.
 */
#include "game/model/LineData.h"

#include "engine/core/IRandom.h"

namespace Tessera::Model::Field {

std::array<LineSet, 3> LineData::GetLineSets(Engine::IRandom& random) const {
    // Random excludes its upper bound: Min4 1 and Max4 2 give 1 or 2.
    const int count4 = Max4 > 0 ? random.Random(Min4, Max4 + 1) : 0;
    int count3 = 0;
    if (count4 == 0 && Max3 > 0) {
        count3 = random.Random(Min3, Max3 + 1);
    }
    const int count2 = random.Random(Min2, Max2);
    return {LineSet{4, count4}, LineSet{3, count3}, LineSet{2, count2}};
}

}  // namespace Tessera::Model::Field
