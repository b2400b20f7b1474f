#pragma once

#include "game/replay/ActionRecording.h"

#include <cstdint>

namespace Tessera::GamePlay {
struct PlayRules;
}

namespace Tessera::Replay {

// Plays a seed-and-actions recording again without drawing anything: a
// headless game set up from its header gets its actions at their steps of
// game time and the steps up to its end, and its ending is compared with the
// recorded one.
class ReplayVerifier final {
public:
    struct Outcome {
        std::uint64_t BoardHash = 0;
        int Score = 0;
        double GameSeconds = 0.0;
        // The board hash and the score are the recorded ones.
        bool IsMatch = false;
    };

    ReplayVerifier() = delete;

    // Throws std::invalid_argument, saying why, when the header cannot be set
    // up (its board does not load).
    static Outcome Verify(const ActionRecording& recording, const GamePlay::PlayRules& rules);
};

}  // namespace Tessera::Replay
