#pragma once

#include "game/coach/BoardSandbox.h"
#include "game/coach/Drag.h"

#include <optional>
#include <vector>

namespace Tessera::Model::Field {
class IField;
}

namespace Tessera::Sim {

// The strong player: tries every drag a finger could make on a copy of the
// board, under the game's own rules (BoardSandbox), and keeps the one that
// leaves the best board, looking one or two drags ahead.
//
// The drags it tries: pick up each block that has room to move (by its
// leftmost piece), lift it straight up as far as the rules let it go, row by
// row, and from each height slide it
// sideways cell by cell until the rules stop it or it merges; every such
// drag is played to its drop and settle in the sandbox. What it plans is
// only which drag to try: where a block lands, what merges and what falls
// are the sandbox's answers.
//
// A board is valued by what keeps a game alive and scoring: free rows above
// the tallest column (valued steeply as they run out), the height of the
// stacks and the holes under blocks, equal pieces within reach of each other
// in a row or on the tops of columns, merge chains set up (a piece resting on
// the value it would become) and the highest value on the board; a drag adds
// what it scored.
class StrongPlanner final {
public:
    // depth 1 or 2: drags looked ahead. The world must outlive the planner.
    StrongPlanner(const GamePlay::PlayRules& world, int depth);

    // None when no drag leaves a better board than leaving it alone.
    std::optional<Coach::Drag> Choose(const Model::Field::IField& board);

private:
    struct Tried {
        Coach::Drag Played;
        double Value = 0.0;  // the board it leaves, plus what it scored
        double Gain = 0.0;   // what it scored, alone
    };

    // Every drag worth trying on the kept board of the sandbox, each tried from it.
    void TryAll(const Model::Field::IField& board, Coach::BoardSandbox& sandbox, std::vector<Tried>& tried) const;
    double Value(const Model::Field::IField& board) const;

    Coach::BoardSandbox _first;
    Coach::BoardSandbox _second;
    int _depth;
    std::vector<Tried> _tried;
    std::vector<Tried> _replies;
};

}  // namespace Tessera::Sim
