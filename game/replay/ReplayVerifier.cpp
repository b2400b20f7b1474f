/*
 * Replays a recorded game without a screen and tells whether it ends as the recording says.
 * CheckFile settles size, readability, format and decoding in that order, and a failure at one of
 * them prints its reason and returns 2. What is left goes to Verify, which drives a HeadlessGame
 * by step count rather than by clock, then compares the final board hash and score with the
 * recorded ones.
 */
#include "game/replay/ReplayVerifier.h"

#include "game/gameplay/PlaySession.h"
#include "game/replay/HeadlessGame.h"

#include "engine/storage/AtomicFile.h"
#include "game/gameplay/PlayRules.h"
#include "game/replay/ActionReplayFile.h"
#include "game/replay/ReplayFile.h"

#include <fmt/format.h>

#include <ostream>
#include <stdexcept>

namespace Tessera::Replay {

ReplayVerifier::Outcome ReplayVerifier::Verify(const ActionRecording& recording, const GamePlay::PlayRules& rules) {
    HeadlessGame game(rules, recording);
    GamePlay::PlaySession& session = game.Session();
    std::int64_t step = 0;
    // Runs up to, not including, until, and does nothing when that step is already reached. With
    // actions at steps 3 and 3 and Steps = 5, three steps run, both actions apply back to back in
    // recorded order, and the last two steps follow.
    const auto stepTo = [&](std::int64_t until) {
        for (; step < until; ++step) {
            session.Step(recording.StepSeconds);
        }
    };
    for (const RecordedAction& recorded : recording.Actions) {
        stepTo(recorded.Step);
        game.Apply(recorded);
    }
    stepTo(recording.Steps);
    Outcome outcome;
    outcome.BoardHash = game.BoardHash();
    outcome.Score = game.Score();
    outcome.GameSeconds = static_cast<double>(recording.Steps) * recording.StepSeconds;
    outcome.IsMatch = outcome.BoardHash == recording.BoardHash && outcome.Score == recording.Score;
    return outcome;
}

int ReplayVerifier::CheckFile(const std::filesystem::path& file, const GamePlay::PlayRules& rules, std::ostream& out) {
    std::error_code error;
    // A size that cannot be found sets error and skips this limit, which leaves the verdict to the
    // read below.
    if (const std::uintmax_t bytes = std::filesystem::file_size(file, error); !error && bytes > ReplayFile::MaxFileBytes) {
        out << fmt::format("{} is not checked: it is {} bytes, more than any recording ({} at most)\n", file.string(), bytes,
                           ReplayFile::MaxFileBytes);
        return 2;
    }
    const std::optional<std::string> text = Engine::AtomicFile::Read(file);
    if (!text) {
        out << file.string() << " cannot be read\n";
        return 2;
    }
    // Asked before decoding, so that a format-1 file gets this explanation.
    if (ActionReplayFile::FormatOf(*text) == Recording::CurrentFormat) {
        out << file.string() << " is not checked: it is a format-1 recording, which carries its lines and no ending to compare; "
            << "it still plays with --replay alone\n";
        return 2;
    }
    const ActionReplayFile::Decoded decoded = ActionReplayFile::Decode(*text, *rules.Grid);
    if (!decoded.Content) {
        out << file.string() << " is not checked: " << decoded.Refusal << "\n";
        return 2;
    }
    Outcome outcome;
    try {
        outcome = Verify(*decoded.Content, rules);
    } catch (const std::invalid_argument& refusal) {
        out << file.string() << " is not checked: " << refusal.what() << "\n";
        return 2;
    }
    out << fmt::format("board hash {:016x}, score {} after {:.1f} s of game time ({}: board hash {:016x}, score {})\n", outcome.BoardHash,
                       outcome.Score, outcome.GameSeconds, outcome.IsMatch ? "as recorded" : "RECORDED OTHERWISE",
                       decoded.Content->BoardHash, decoded.Content->Score);
    return outcome.IsMatch ? 0 : 1;
}

}  // namespace Tessera::Replay
