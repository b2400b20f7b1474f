#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Tessera::Coach {

// How much each figure of a board is worth to the search (Evaluate), and
// what a drag's merges and score add.
struct Weights {
    enum Figure : std::size_t {
        // Free rows above the tallest column, valued steeply as they run out:
        // DangerScale * DangerDecay^free below DangerRows free rows.
        DangerScale,
        DangerDecay,
        Height,      // every column's height, a cost
        Hole,        // an empty cell under a piece, a cost
        PairInRow,   // equal pieces next to each other in a row (empty cells between)
        PairOnTops,  // equal pieces on the tops of two columns
        Chain,       // a piece resting on the value it would become
        // Every new highest value widens the range of values the lines bring,
        // and with it the wait for an equal piece.
        HighestValue,
        Distinct,  // different values on the board, a cost
        Merge,     // a drag's merges, the cascade's too
        Score,     // what a drag scored
        Count
    };
    static constexpr int DangerRows = 6;

    std::array<double, Count> Of{};

    double operator[](Figure figure) const { return Of[figure]; }
    static std::string_view Name(Figure figure);

    // The weights the coach and the ceiling bot play with.
    static Weights Tuned();
};

}  // namespace Tessera::Coach
