#pragma once

#include "game/replay/ActionRecording.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tessera::Model::Field {
class IFieldConfig;
}

namespace Tessera::Replay {

// A seed-and-actions recording as a short text a player can paste into a
// chat or a link: a version letter, then the recording packed (small whole
// numbers as varints, steps and points as differences from the one before,
// what a drag usually repeats left out), deflated and written in URL-safe
// base64. The code is the whole recording: whoever opens it plays the same
// game again and checks its ending.
class RunCode final {
public:
    struct Decoded {
        // Set when the whole code was understood.
        std::optional<ActionRecording> Content;
        // The day the run was played on (YYYY-MM-DD), when it says one.
        std::string Date;
        // Why it was not understood, in a few words, when it was not.
        std::string Refusal;
    };

    // The first letter of every code this build writes; a code of another
    // letter is of another layout and is refused by name.
    static constexpr char Version = 'A';
    // Codes are refused unread beyond this length, their packed form is never
    // inflated beyond MaxPackedBytes, and a code of more actions than a
    // six hours of quick play make is refused before any is checked, so a
    // hostile text costs little.
    static constexpr std::size_t MaxCodeLength = 256U * 1024U;
    static constexpr std::size_t MaxPackedBytes = 1024U * 1024U;
    static constexpr std::uint64_t MaxActions = 100'000;

    RunCode() = delete;

    // The grid is the one the recording was played on (a piece picked up is
    // written as its cell's difference); the date is the day the run was
    // played on (YYYY-MM-DD), or empty.
    static std::string Encode(const ActionRecording& recording, const Model::Field::IFieldConfig& grid, std::string_view date = {});
    // Refuses anything that is not a whole code of this build's layout
    // holding a recording a game on this grid could have made (the checks
    // of ActionReplayFile::Decode). Spaces and line breaks a chat adds are
    // ignored, and so is a link's part before "#run=".
    static Decoded Decode(std::string_view code, const Model::Field::IFieldConfig& grid);
};

}  // namespace Tessera::Replay
