/*
 * Turns a board's counts into one figure: with positive weights, height, holes, variety and a lack
 * of free rows lower it, while pairs, chains and a high top value raise it.
 */
#include "game/coach/Evaluate.h"

#include "game/coach/BoardFeatures.h"
#include "game/model/IField.h"

#include <algorithm>
#include <cmath>

namespace Tessera::Coach {

double Evaluate(const Model::Field::IField& board, const Weights& weights) {
    const BoardFeatures features = BoardFeatures::Of(board);
    // Only boards with fewer than DangerRows free rows are charged; with none free the power is 1,
    // so the whole DangerScale is taken off.
    const double danger = features.FreeRows < Weights::DangerRows
                              ? weights[Weights::DangerScale] * std::pow(weights[Weights::DangerDecay], features.FreeRows)
                              : 0.0;
    return -danger - weights[Weights::Height] * features.Heights - weights[Weights::Hole] * features.Holes +
           weights[Weights::PairInRow] * features.PairsInRow + weights[Weights::PairOnTops] * features.PairsOnTops +
           weights[Weights::Chain] * features.Chains + weights[Weights::HighestValue] * features.Highest -
           weights[Weights::Distinct] * features.Distinct;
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
