#pragma once

#include <limits>

namespace Tessera::GamePlay {
class PlaySession;
}

namespace Tessera::Coach {

// What the search needs to know of the game besides its board.
struct Situation {
    static constexpr int NoLine = std::numeric_limits<int>::max();

    // The game's highest value: the lines to come are drawn below it.
    int MaxValue = 0;
    // Drags the player makes, the one being chosen included, before the next
    // line comes up; NoLine while the spawn clock stands.
    int DragsBeforeLine = NoLine;

    // The session's situation for a player who drags every reactionTime
    // seconds, with lines every spawnInterval seconds.
    static Situation Of(const GamePlay::PlaySession& session, double spawnInterval, double reactionTime);
};

}  // namespace Tessera::Coach
