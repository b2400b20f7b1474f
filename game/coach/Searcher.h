#pragma once

#include "game/coach/BoardSandbox.h"
#include "game/coach/Drag.h"
#include "game/coach/Situation.h"
#include "game/coach/Weights.h"
#include "game/coach/World.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Tessera::Model::Field {
class IField;
}

namespace Tessera::Coach {

// Looks drags ahead over the game's own rules and chooses the drag that
// leaves the best board, counting with the lines to come.
//
// Every drag a finger could make (TryEveryDrag) is played on a sandbox, a
// play session of its own; the best few by the board they leave are searched
// deeper, each the best its drags lead to. Where the next line comes up
// within the drags looked ahead, the search pushes it up there the way the
// game would, by the game's line generator, a few times with lines drawn
// from its own seeds, and takes the mean of what the drags after each make
// of it (a board the line would lose is worth LostValue): the odds of the
// values, the blocks and the chance of losing are the generator's, never a
// guess. Boards already valued at the same depth are not searched again.
// The game's board and its random stream are never touched.
class Searcher final {
public:
    struct Options {
        int Depth = 2;         // drags looked ahead, 1 to 3
        std::size_t Beam = 3;  // the best drags searched deeper at each level
        int LineSamples = 3;   // lines drawn where the next one comes up
        Weights Weighting = Weights::Tuned();
    };
    static constexpr double LostValue = -1.0e6;

    Searcher(World world, Options options);

    // None when no drag leaves a better board than leaving it alone.
    std::optional<Drag> Choose(const Model::Field::IField& board, const Situation& situation);

    // A drag someone made, set against the drag the search would have made
    // from the same board: both valued as Choose values its drags, with the
    // same lines drawn for both. Best is none where Choose would give none.
    struct Judgement {
        std::optional<Drag> Best;
        double BestValue = 0.0;
        double PlayedValue = 0.0;
        bool IsPlayable = false;  // the played drag picked a block up
    };
    Judgement Judge(const Model::Field::IField& board, const Situation& situation, const Drag& played);

    const Options& Settings() const { return _options; }
    // Drags played on the sandboxes since the searcher was made.
    std::uint64_t DragsTried() const { return _dragsTried; }

private:
    struct Tried {
        Drag Played;
        double Gain = 0.0;   // what its merges and score are worth
        double Value = 0.0;  // the board it leaves, plus its gain
    };

    struct Pick {
        std::size_t Index = 0;  // into the first level's tried drags
        double Value = 0.0;
        double Standing = 0.0;
        int MaxValue = 0;
        int DragsBeforeLine = 0;
    };
    // The best first drag of a new look at the board; none when there is no drag to make.
    std::optional<Pick> Best(const Model::Field::IField& board, const Situation& situation);
    // The first drag played on the board the first level keeps, then the look ahead.
    double Through(const Drag& drag, int dragsBeforeLine, int maxValue, bool& isCaptured);
    // The best the board leads to in `depth` drags or fewer, the next line
    // coming up after dragsBeforeLine of them.
    double Value(const Model::Field::IField& board, int depth, std::size_t level, int dragsBeforeLine, int maxValue);
    // The mean over drawn lines of the board pushed up, then `depth` drags.
    double AfterLine(const Model::Field::IField& board, int depth, std::size_t level, int maxValue);
    // Leaving the board alone for the rest of the look ahead.
    double Standing(const Model::Field::IField& board, int depth, std::size_t level, int dragsBeforeLine, int maxValue);
    // Every drag worth trying, best first.
    std::vector<Tried>& Expand(const Model::Field::IField& board, std::size_t level);
    BoardSandbox& SandboxAt(std::size_t level);

    World _world;
    Options _options;
    std::vector<std::unique_ptr<BoardSandbox>> _sandboxes;
    std::vector<std::vector<Tried>> _tried;
    // Values of boards searched without a line in reach, by board and depth.
    std::unordered_map<std::uint64_t, double> _table;
    std::uint64_t _lineSeed = 0;
    std::uint64_t _dragsTried = 0;
};

}  // namespace Tessera::Coach
