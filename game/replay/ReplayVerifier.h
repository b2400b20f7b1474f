#pragma once

#include "game/replay/ActionRecording.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>

namespace Tessera::GamePlay {
struct PlayRules;
}
namespace Tessera::Model::Field {
class IFieldConfig;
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
    // Checks a replay file, saying on out the board hash and score it ends
    // with and the recorded ones, or why it cannot be checked. The exit
    // status: 0 when they match, 1 when they differ, 2 when the file cannot
    // be checked (unreadable, damaged, of other rules, or a format-1
    // recording, which carries its lines and no ending to compare).
    static int CheckFile(const std::filesystem::path& file, const GamePlay::PlayRules& rules, std::ostream& out);
};

}  // namespace Tessera::Replay
