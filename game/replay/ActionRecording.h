#pragma once

#include "common/json/Json.h"
#include "game/gameplay/RulesVersion.h"
#include "game/replay/RecordedAction.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Tessera::GamePlay {
class IGameMode;
}

namespace Tessera::Replay {

// A recorded game as seed and actions (replay format 2): what the game is
// set to before the first step (rules, mode, seed, the profile values that
// change play, the board of a continued game), the actions stamped in fixed
// steps of game time, how many steps the recording ran, and how it ended.
// No line the board got is kept: playback makes them again from the seed.
struct ActionRecording {
    static constexpr int CurrentFormat = 2;
    // The fixed step game time is recorded and played back in.
    static constexpr double DefaultStepSeconds = 1.0 / 60.0;

    int Format = CurrentFormat;
    int RulesVersion = GamePlay::RulesVersion;
    std::string GameVersion;
    const GamePlay::IGameMode* Mode = nullptr;
    std::uint64_t Seed = 0;
    // The counters of the profile that play reads (score, level, highest
    // value, boosters in stock), by their uid, as they stood at the start.
    std::map<std::string, int> Stock;
    // The saved form of the board a continued game started from; null for a new game.
    Common::JsonValue Board;
    double StepSeconds = DefaultStepSeconds;
    std::vector<RecordedAction> Actions;
    // Steps of game time from the start to the end of the recording.
    std::int64_t Steps = 0;
    // How the recorded game ended: the board's hash and the score.
    std::uint64_t BoardHash = 0;
    int Score = 0;
};

}  // namespace Tessera::Replay
