#pragma once

#include "game/coach/Weights.h"

namespace Tessera::Model::Field {
class IField;
}

namespace Tessera::Coach {

// What a settled board is worth to keep a game alive and scoring, by the
// weights' figures (the drag's own merges and score are the search's).
double Evaluate(const Model::Field::IField& board, const Weights& weights);

// The highest value on the board, 0 for an empty one.
int HighestOnBoard(const Model::Field::IField& board);

}  // namespace Tessera::Coach
