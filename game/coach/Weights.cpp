/*
 * Keeps the figures' names and tuned values, two lists in the order of the Figure enum; a change
 * there must be made in both.
 */
#include "game/coach/Weights.h"

namespace Tessera::Coach {

std::string_view Weights::Name(Figure figure) {
    static constexpr std::array<std::string_view, Count> Names{"danger-scale", "danger-decay", "height", "hole",
                                                               "pair-in-row",  "pair-on-tops", "chain",  "highest-value",
                                                               "distinct",     "merge",        "score"};
    return figure < Count ? Names[figure] : "?";
}

Weights Weights::Tuned() {
    Weights weights;
    // With 2 free rows the danger is 1000 * 0.3^2 = 90.
    weights.Of = {1000.0, 0.3, 3.0, 1.5, 1.5, 0.5, 3.0, -5.0, 0.0, 1.0, 0.02};
    return weights;
}

}  // namespace Tessera::Coach
