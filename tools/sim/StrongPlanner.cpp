#include "tools/sim/StrongPlanner.h"

#include "game/coach/BoardFeatures.h"
#include "game/coach/EveryDrag.h"
#include "game/gameplay/PlayRules.h"
#include "game/model/IField.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Tessera::Sim {

namespace {

// How much each figure of a board is worth; found by playing whole games.
constexpr std::array<double, 6> FreeRowsPenalty{1000.0, 300.0, 90.0, 30.0, 10.0, 3.0};
constexpr double HeightWeight = 3.0;
constexpr double HoleWeight = 1.5;
constexpr double PairInRowWeight = 1.5;
constexpr double PairOnTopsWeight = 0.5;
constexpr double ChainWeight = 3.0;
// Negative: every new highest value widens the range of values the lines
// bring, and with it the wait for an equal piece.
constexpr double HighestValueWeight = -5.0;
constexpr double MergeWeight = 1.0;
constexpr double ScoreWeight = 0.02;
// First drags whose replies are searched when looking two ahead.
constexpr std::size_t SecondLookCount = 3;
// A drag must beat leaving the board alone by this much.
constexpr double Threshold = 0.01;

}  // namespace

StrongPlanner::StrongPlanner(const GamePlay::PlayRules& world, int depth) : _first(world), _second(world), _depth(depth) {}

std::optional<Coach::Drag> StrongPlanner::Choose(const Model::Field::IField& board) {
    const double standing = Value(board);
    _tried.clear();
    TryAll(board, _first, _tried);
    if (_tried.empty()) {
        return std::nullopt;
    }
    std::sort(_tried.begin(), _tried.end(), [](const Tried& a, const Tried& b) { return a.Value > b.Value; });
    const Tried* best = &_tried.front();
    double bestValue = best->Value;
    if (_depth >= 2) {
        // The best first drags, each worth the best board it leads to with one more drag or none.
        bestValue = -std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < std::min(SecondLookCount, _tried.size()); ++i) {
            const Tried& first = _tried[i];
            _first.Reset();
            _first.Try(first.Played);
            _replies.clear();
            TryAll(_first.Board(), _second, _replies);
            double value = first.Value;
            for (const Tried& reply : _replies) {
                value = std::max(value, reply.Value + first.Gain);
            }
            if (value > bestValue) {
                bestValue = value;
                best = &first;
            }
        }
    }
    if (bestValue <= standing + Threshold) {
        return std::nullopt;
    }
    return best->Played;
}

void StrongPlanner::TryAll(const Model::Field::IField& board, Coach::BoardSandbox& sandbox, std::vector<Tried>& tried) const {
    Coach::TryEveryDrag(board, sandbox, [this, &sandbox, &tried](const Coach::Drag& drag, const Coach::BoardSandbox::Tried& played) {
        const double gain = MergeWeight * played.Merges + ScoreWeight * played.Score;
        tried.push_back(Tried{drag, Value(sandbox.Board()) + gain, gain});
    });
}

double StrongPlanner::Value(const Model::Field::IField& board) const {
    const Coach::BoardFeatures features = Coach::BoardFeatures::Of(board);
    const double danger =
        features.FreeRows < static_cast<int>(FreeRowsPenalty.size()) ? FreeRowsPenalty[static_cast<std::size_t>(features.FreeRows)] : 0.0;
    return -danger - HeightWeight * features.Heights - HoleWeight * features.Holes + PairInRowWeight * features.PairsInRow +
           PairOnTopsWeight * features.PairsOnTops + ChainWeight * features.Chains + HighestValueWeight * features.Highest;
}

}  // namespace Tessera::Sim
