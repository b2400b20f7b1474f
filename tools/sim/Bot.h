#pragma once

#include "engine/core/RandomGenerator.h"
#include "game/coach/Drag.h"
#include "game/coach/Searcher.h"
#include "game/coach/Situation.h"
#include "tools/sim/StrongPlanner.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Tessera::Model::Field {
class IField;
}

namespace Tessera::Sim {

enum class Strategy {
    // The drag that merges the highest value (by running into an equal piece,
    // or by landing on one); else the one that lowers the highest column.
    Greedy,
    // Any drag that moves a block at all, picked at random.
    Random,
    // Never touches the board: how long the lines alone take to fill it.
    Idle,
    // Tries every drag the rules allow on a copy of the board and plays the
    // one that leaves the best board (StrongPlanner).
    Strong,
    // The coach's search (Coach::Searcher): deeper, through the lines the
    // generator may bring, with tuned weights; what sets the ceiling.
    Ceiling,
};

std::optional<Strategy> ParseStrategy(std::string_view name);
std::string_view StrategyName(Strategy strategy);

// Chooses the player's next drag from what the board shows. It plans on a
// copy of its own, never on the game's board, and draws its own random
// numbers: the game's generator stream is the game's.
//
// The greedy and random players consider: pick up a block by its leftmost
// piece, lift it up to maxLift rows straight up (0: not at all), then slide
// it sideways one cell at a time, stopping at the first merge; on release it
// falls. The strong player is StrongPlanner's, searching depth drags ahead;
// the ceiling player is the coach's search, with `search` as its settings.
class Bot final {
public:
    // The world must outlive the bot.
    Bot(Strategy strategy, std::uint64_t seed, const GamePlay::PlayRules& world, int maxLift = 0, int depth = 2,
        const Coach::Searcher::Options& search = {});

    // None when the bot sees nothing worth doing and waits for the board to
    // change. Only the ceiling player reads the situation.
    std::optional<Coach::Drag> Choose(const Model::Field::IField& field, const Coach::Situation& situation = {});

private:
    // A drag as planned: the block's leftmost piece, rows lifted, then cells
    // slid sideways (direction -1 or 1); the path is built only for the one chosen.
    struct Candidate {
        int Root = -1;
        int Lift = 0;
        int Direction = 0;
        int Slide = 0;
        int MergeValue = 0;     // the value a merge makes, 0 for none
        int HighestColumn = 0;  // the tallest column afterwards, without cascades
        int Steps() const { return Lift + Slide; }
    };

    // Is a better than b for the greedy player?
    bool IsBetter(const Candidate& a, const Candidate& b) const;
    Coach::Drag MakeDrag(const Candidate& candidate) const;
    void Snapshot(const Model::Field::IField& field);
    bool IsBoxedIn(int leftIndex, int width) const;
    void Explore(int leftIndex, int width);
    void Offer(const Candidate& candidate);

    Strategy _strategy;
    Engine::RandomGenerator _random;
    int _maxLift;
    std::unique_ptr<StrongPlanner> _strong;
    std::unique_ptr<Coach::Searcher> _ceiling;
    int _columns = 0;
    int _rows = 0;
    // The board as the plan sees it: values, 0 for empty.
    std::vector<int> _values;
    // Each row's blocks as (leftmost index, width).
    std::vector<std::pair<int, int>> _blocks;
    // Every candidate for the random player; the best so far for the greedy one.
    std::vector<Candidate> _candidates;
    Candidate _best;
    bool _hasBest = false;
    int _highestColumn = 0;
    // The first occupied row of each column, CountRows for an empty one.
    std::array<int, 64> _tops{};
};

}  // namespace Tessera::Sim
