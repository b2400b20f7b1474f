#include "tools/sim/StrongPlanner.h"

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
    const double danger = freeRows < static_cast<int>(FreeRowsPenalty.size()) ? FreeRowsPenalty[static_cast<std::size_t>(freeRows)] : 0.0;
    return -danger - HeightWeight * heights - HoleWeight * holes + PairInRowWeight * pairsInRow + PairOnTopsWeight * pairsOnTops +
           ChainWeight * chains + HighestValueWeight * highest;
}

}  // namespace Tessera::Sim
