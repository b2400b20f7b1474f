#pragma once

#include "game/coach/Searcher.h"
#include "game/coach/World.h"

#include <vector>

namespace Tessera::GamePlay {
class PlaySession;
}

namespace Tessera::Coach {

// The coach's hint for a game in progress: the drag the search would make
// now, two drags deep and through the next line when it is near, as a
// player who looks again every ReactionSeconds would play it. About 5 ms a
// hint on one core (CoachDecision in tessera-bench-rules).
class Hint final {
public:
    static constexpr double ReactionSeconds = 0.5;

    explicit Hint(World world);

    // The cell of the piece to touch, then every cell the finger goes
    // through, the last where it lets go; empty when no drag beats leaving
    // the board as it is, or the session cannot take a drag now.
    std::vector<int> For(GamePlay::PlaySession& session);

private:
    double _spawnInterval;
    Searcher _searcher;
};

}  // namespace Tessera::Coach
