#pragma once

#include "game/replay/ActionRecording.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tessera::Model::Field {
class IFieldConfig;
}

namespace Tessera::Replay {

// The text form of a seed-and-actions recording (replay format 2): JSON with
// the same tag as every replay file of the game, the header members one a
// line, then "Actions", one action a line, so a recording reads and diffs as
// text. Seeds and hashes are texts of digits, exact at any size.
class ActionReplayFile final {
public:
    struct Decoded {
        // Set when the whole text was understood.
        std::optional<ActionRecording> Content;
        // Why it was not, in a few words, when it was not.
        std::string Refusal;
    };

    // What a recording can hold, so that checking one always ends soon: one
    // sitting of a day at most, steps from a thousandth to a tenth of a
    // second, and no more actions in a step than a frame of play makes.
    static constexpr double MaxSeconds = 24.0 * 60.0 * 60.0;
    static constexpr double MinStepSeconds = 0.001;
    static constexpr double MaxStepSeconds = 0.1;
    static constexpr int MaxActionsPerStep = 16;

    ActionReplayFile() = delete;

    static std::string Encode(const ActionRecording& recording);
    // Refuses anything but a complete format-2 file of these rules that a
    // game on this grid could have made: steps that go back or run past the
    // end, pieces off the grid, points far off the board, unknown actions.
    static Decoded Decode(std::string_view text, const Model::Field::IFieldConfig& grid);
    // The "Format" a replay file of this game says it is in; none when the
    // text is no replay file of this game at all.
    static std::optional<int> FormatOf(std::string_view text);
};

}  // namespace Tessera::Replay
