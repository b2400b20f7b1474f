#pragma once

#include <cstdint>
#include <string>

namespace Tessera::GamePlay {

// What the game in progress asks of whoever shows it: a window, a video, an
// ad. The session stands (its lines held back) until the matching action
// answers it; a request never changes the board by itself.
struct PlayRequest {
    enum class Kind : std::uint8_t {
        Lost = 0,           // the board overflowed: continue (ContinueLost) or not (GiveUp)
        LevelComplete = 1,  // the stage's level is won: Level is the one won, Uid and Count its reward (already given)
        OfferWanted = 2,    // the endless score reached a new band: offer the booster Uid for a video (AnswerOffer)
        BoosterWanted = 3,  // the booster Uid was asked for with none in stock: a video may earn one
    };

    Kind Type = Kind::Lost;
    int Level = 0;
    int Score = 0;
    std::string Uid;
    int Count = 0;

    bool operator==(const PlayRequest&) const = default;
};

}  // namespace Tessera::GamePlay
