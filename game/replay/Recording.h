#pragma once

#include "common/json/Json.h"
#include "game/messages/BaseMessage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tessera::GamePlay {
class IGameMode;
}

namespace Tessera::Replay {

// One recorded game as a replay file holds it: what the game must be set to
// before the first record is played (profile, mode, seed), the records in
// publication order, each with its spacing from the one before, and how long
// the recording went on after its last record.
struct Recording {
    // Bumped whenever the file form changes; a file of another format is refused.
    static constexpr int CurrentFormat = 1;

    int Format = CurrentFormat;
    std::string GameVersion;
    // The mode of the first game played; null until a game was started.
    const GamePlay::IGameMode* Mode = nullptr;
    std::uint64_t Seed = 0;
    // The profile in its saved form right after the play click.
    Common::JsonValue Profile = Common::JsonValue::object();
    // Real seconds from the last record to the end of the recording.
    float TailSeconds = 0.0F;
    std::vector<std::shared_ptr<Messages::BaseRecordMessage>> Records;
};

}  // namespace Tessera::Replay
