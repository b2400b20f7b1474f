#pragma once

#include "game/replay/Recording.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tessera::Replay {

// The text form of a replay file: JSON whose top-level object carries its
// own tag, the format and game version, the mode, the seed and the profile,
// then "$values", the records in order. Each record is an object tagged
// with its class under "$type", its fields by name, then "TimeStamp".
class ReplayFile final {
public:
    struct Decoded {
        // Set when the whole text was understood.
        std::optional<Recording> Content;
        // Why it was not, in a few words, when it was not.
        std::string Refusal;
    };

    static constexpr std::string_view Tag = "Tessera.Replay.Recording";

    ReplayFile() = delete;

    static std::string Encode(const Recording& recording);
    // Refuses anything but a complete file of this format written by this
    // game version: an old, foreign, truncated or damaged file is never
    // half-read.
    static Decoded Decode(std::string_view text, std::string_view gameVersion);
};

}  // namespace Tessera::Replay
