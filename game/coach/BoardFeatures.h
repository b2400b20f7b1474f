#pragma once

namespace Tessera::Model::Field {
class IField;
}

namespace Tessera::Coach {

// What the bots' evaluations read off a settled board, counted in one pass:
// each weighs them its own way.
struct BoardFeatures {
    // Rows above the tallest column.
    int FreeRows = 0;
    // The columns' heights, added up.
    int Heights = 0;
    // Empty cells under a column's top piece.
    int Holes = 0;
    // A piece with the next value right under it, in its column.
    int Chains = 0;
    int Highest = 0;
    // Values on the board; values from 63 up count as one.
    int Distinct = 0;
    // Neighbours of one value along a row, gaps skipped.
    int PairsInRow = 0;
    // Pairs of columns whose top pieces have one value.
    int PairsOnTops = 0;

    static BoardFeatures Of(const Model::Field::IField& board);
};

}  // namespace Tessera::Coach
