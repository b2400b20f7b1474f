#pragma once

#include "game/replay/Recording.h"

#include <cstdint>

#include <optional>
#include <string>
#include <string_view>

namespace Tessera::Model::Field {
class IFieldConfig;
}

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
    // What a recording of this game can hold, so that playing one always
    // ends and never takes more than a frame's work at a time. A recording
    // is one sitting: its records and its tail span at most a day.
    static constexpr double MaxSeconds = 24.0 * 60.0 * 60.0;
    // Records are made by frames of play; no frame makes this many (a drop,
    // a capture, a drag step, a spawn, a level-up, a booster, a play click
    // and its profile at the very most), so records may come no denser than
    // this many in every sixtieth of a second they span.
    static constexpr int MaxRecordsPerFrame = 16;
    // The largest file read at all, far beyond a day's recording.
    static constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{64} * 1024U * 1024U;

    ReplayFile() = delete;

    static std::string Encode(const Recording& recording);
    // Refuses anything but a complete file of this format written by this
    // game version that a game on this grid could have made: times that go
    // back or run past MaxSeconds, records denser than frames make them,
    // more lines in a spawn than the grid has rows, lines wider than the
    // grid, pieces or links off it. An old, foreign, truncated, damaged or
    // impossible file is never half-read.
    static Decoded Decode(std::string_view text, std::string_view gameVersion, const Model::Field::IFieldConfig& grid);
};

}  // namespace Tessera::Replay
