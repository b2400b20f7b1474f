#include "game/coach/Evaluate.h"

#include "game/model/IField.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace Tessera::Coach {

double Evaluate(const Model::Field::IField& board, const Weights& weights) {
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
            pairsInRow += value == last ? 1 : 0;
            last = value;
        }
    }
    int pairsOnTops = 0;
    for (int a = 0; a < topsCount; ++a) {
        for (int b = a + 1; b < topsCount; ++b) {
            pairsOnTops +=
                tops[static_cast<std::size_t>(a)] != 0 && tops[static_cast<std::size_t>(a)] == tops[static_cast<std::size_t>(b)] ? 1 : 0;
        }
    }
    const int freeRows = rows - tallest;
    const double danger =
        freeRows < Weights::DangerRows ? weights[Weights::DangerScale] * std::pow(weights[Weights::DangerDecay], freeRows) : 0.0;
    int distinct = 0;
    for (; seen != 0; seen &= seen - 1) {
        ++distinct;
    }
    return -danger - weights[Weights::Height] * heights - weights[Weights::Hole] * holes + weights[Weights::PairInRow] * pairsInRow +
           weights[Weights::PairOnTops] * pairsOnTops + weights[Weights::Chain] * chains + weights[Weights::HighestValue] * highest -
           weights[Weights::Distinct] * distinct;
}

int HighestOnBoard(const Model::Field::IField& board) {
    int highest = 0;
    for (const auto& piece : board.GetField()) {
        if (piece) {
            highest = std::max(highest, piece->Value());
        }
    }
    return highest;
}

}  // namespace Tessera::Coach
