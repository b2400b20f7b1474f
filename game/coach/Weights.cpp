#include "game/coach/Weights.h"

namespace Tessera::Coach {

std::string_view Weights::Name(Figure figure) {
    static constexpr std::array<std::string_view, Count> Names{"danger-scale", "danger-decay", "height", "hole",
                                                               "pair-in-row",  "pair-on-tops", "chain",  "highest-value",
                                                               "distinct",     "merge",        "score"};
    return figure < Count ? Names[figure] : "?";
}

// Found by `tessera-sim --tune` (a coordinate search, each weight tried 40 %
// up and down, every try on the same 64 endless seeds, the one that survives
// more lines kept), from the strong bot's weights: three rounds at depth 1 on
// seeds 1 to 64, then one at depth 2 on the same seeds. No seed from 7000 on,
// where the bots are compared, was played while tuning.
Weights Weights::Tuned() {
    Weights weights;
    weights.Of = {840.0, 0.18, 4.2, 1.512, 2.1, 0.3, 4.2, -7.0, 0.0, 1.4, 0.024};
    return weights;
}

}  // namespace Tessera::Coach
