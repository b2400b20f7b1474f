/*
 * Reduces a board to a few counts by sweeping down the columns, then along the rows, then
 * comparing the column tops kept from the first sweep. Row 0 is the top of the board, so a
 * column's height is the row count minus the row of its first piece.
 */
#include "game/coach/BoardFeatures.h"

#include "game/model/IField.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Tessera::Coach {

BoardFeatures BoardFeatures::Of(const Model::Field::IField& board) {
    const auto& grid = board.Config();
    const int columns = grid.CountColumns();
    const int rows = grid.CountRows();
    const auto& cells = board.GetField();
    const auto valueAt = [&grid, &cells](int x, int y) {
        const auto& piece = cells[static_cast<std::size_t>(grid.GetIndex(x, y))];
        return piece ? piece->Value() : 0;
    };
    int tallest = 0;
    int heights = 0;
    int holes = 0;
    int chains = 0;
    int highest = 0;
    // Values up to 63 are told apart; higher ones count as one.
    std::uint64_t seen = 0;
    std::array<int, 64> tops{};
    const int topsCount = std::min(columns, static_cast<int>(tops.size()));
    for (int x = 0; x < topsCount; ++x) {
        int top = rows;
        for (int y = 0; y < rows; ++y) {
            const int value = valueAt(x, y);
            if (value == 0) {
                // Until the first piece is met, top equals rows, so the empty cells above it never
                // count as holes.
                holes += top < y ? 1 : 0;
                continue;
            }
            top = std::min(top, y);
            highest = std::max(highest, value);
            seen |= std::uint64_t{1} << std::min(value, 63);
            if (y + 1 < rows && valueAt(x, y + 1) == value + 1) {
                ++chains;
            }
        }
        tops[static_cast<std::size_t>(x)] = top < rows ? valueAt(x, top) : 0;
        tallest = std::max(tallest, rows - top);
        heights += rows - top;
    }
    int pairsInRow = 0;
    for (int y = 0; y < rows; ++y) {
        int last = 0;
        for (int x = 0; x < columns; ++x) {
            const int value = valueAt(x, y);
            if (value == 0) {
                continue;
            }
            // Empty cells leave last alone, so 2, gap, 2, 2 counts two pairs.
            pairsInRow += value == last ? 1 : 0;
            last = value;
        }
    }
    int pairsOnTops = 0;
    for (int a = 0; a < topsCount; ++a) {
        for (int b = a + 1; b < topsCount; ++b) {
            // Three equal tops count as three pairs; the 0 of an empty column matches nothing.
            pairsOnTops +=
                tops[static_cast<std::size_t>(a)] != 0 && tops[static_cast<std::size_t>(a)] == tops[static_cast<std::size_t>(b)] ? 1 : 0;
        }
    }
    int distinct = 0;
    // Each turn clears the lowest set bit, so the loop runs once per distinct value.
    for (; seen != 0; seen &= seen - 1) {
        ++distinct;
    }
    // The order must follow the fields of BoardFeatures: they are all int, so a swap would still
    // compile.
    return {rows - tallest, heights, holes, chains, highest, distinct, pairsInRow, pairsOnTops};
}

}  // namespace Tessera::Coach
