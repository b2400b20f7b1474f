/*
 * Folds one finished game into the running totals of its mode and kind: counts and seconds add up,
 * records keep the larger value, and the latest scores form a sliding window.
 */
#include "game/profile/ModeFigures.h"

#include <algorithm>
#include <limits>

namespace Tessera::Profile {

void ModeFigures::Add(const GameRecord& game) {
    // Capped instead of wrapping: a count cannot turn negative.
    constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max();
    // The sum is made in 64 bits first: 2147483647 + 1 is capped back to 2147483647 before
    // narrowing.
    GamesPlayed = static_cast<std::int32_t>(std::min(most, std::int64_t{GamesPlayed} + 1));
    Merges = static_cast<std::int32_t>(std::min(most, std::int64_t{Merges} + game.Merges));
    SecondsPlayed += game.Seconds;
    BestScore = std::max(BestScore, game.Score);
    HighestPiece = std::max(HighestPiece, game.HighestPiece);
    LongestChain = std::max(LongestChain, game.LongestChain);
    LongestGameSeconds = std::max(LongestGameSeconds, game.Seconds);
    LastScores.push_back(game.Score);
    // With 30 scores kept, the 31st pushes out the oldest.
    while (LastScores.size() > KeptScores) {
        LastScores.pop_front();
    }
}

double ModeFigures::AverageGameSeconds() const {
    return GamesPlayed > 0 ? SecondsPlayed / GamesPlayed : 0.0;
}

}  // namespace Tessera::Profile
