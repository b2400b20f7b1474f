#pragma once

#include "game/profile/GameRecord.h"

#include <cstddef>
#include <cstdint>
#include <deque>

namespace Tessera::Profile {

// What the finished games of one mode and kind add up to.
struct ModeFigures {
    // The chart shows this many of the latest scores.
    static constexpr std::size_t KeptScores = 30;

    std::int32_t GamesPlayed = 0;
    double SecondsPlayed = 0.0;
    std::int32_t BestScore = 0;
    std::int32_t HighestPiece = 0;
    std::int32_t Merges = 0;
    std::int32_t LongestChain = 0;
    double LongestGameSeconds = 0.0;
    // Oldest first, at most KeptScores.
    std::deque<std::int32_t> LastScores;

    void Add(const GameRecord& game);
    // Zero before the first game.
    double AverageGameSeconds() const;
};

}  // namespace Tessera::Profile
