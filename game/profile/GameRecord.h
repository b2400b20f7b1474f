#pragma once

#include "game/profile/GameKind.h"

#include <cstdint>

namespace Tessera::Profile {

// One game's figures, counted while it is played and kept with the profile
// until it ends, so a game left for the menu and continued later is still
// one game.
struct GameRecord {
    std::int32_t Score = 0;
    // Game time while the board was in play (not lost, not between levels).
    double Seconds = 0.0;
    std::int32_t Merges = 0;
    // The most merges one turn made: a drop and what it set off.
    std::int32_t LongestChain = 0;
    std::int32_t HighestPiece = 0;
    bool IsRelaxed = false;
    // The coach helped: set once, for the rest of the game.
    bool IsAssisted = false;

    GameKind Kind() const {
        if (IsRelaxed) {
            return GameKind::Relaxed;
        }
        return IsAssisted ? GameKind::Assisted : GameKind::Ranked;
    }
    // A game in which nothing merged was never played: a restart at once, a start left at once.
    bool IsPlayed() const { return Merges > 0 || Score > 0; }
};

}  // namespace Tessera::Profile
