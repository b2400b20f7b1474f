/*
 * Writes recording files to disk, has the verifier check them, and compares its exit status and a
 * phrase of its output. Status 0 stands for a game that ends as recorded, 1 for one that plays to
 * another ending and 2 for a file that is refused. A case supplies the file's text, mainly the
 * corpus game changed after decoding, or cut and edited as raw text.
 */
#include "game/replay/ReplayVerifier.h"

#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/AtomicFile.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/PlayRules.h"
#include "game/replay/ActionReplayFile.h"
#include "game/replay/ReplayFile.h"
#include "tests/support/AssetsFolder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <variant>

namespace {

using namespace Tessera;

std::string CorpusText() {
    return Engine::AtomicFile::Read(std::filesystem::path(TESSERA_REPLAY_CORPUS) / "endless-boosters.rec").value_or("");
}

// A corpus game, changed as the case says, written to a file and checked.
struct CheckCase {
    const char* Name;
    // Makes the file's text when the case runs. The rules are handed in because decoding a
    // recording needs their grid.
    std::function<std::string(const GamePlay::PlayRules&)> File;
    int ExitStatus;
    const char* Said;
};

TEST(ReplayVerifierTests, AFileIsCheckedToItsRecordedEndingOrRefusedWithTheReason) {
    Engine::LogCapture quiet;
    const auto rules = GamePlay::PlayRules::Load(Engine::Resources(Tests::AssetsFolder()));
    // Decodes, changes and encodes again, so the file stays well formed and differs only in what
    // the case changed.
    const auto changed = [](const GamePlay::PlayRules& played, const std::function<void(Replay::ActionRecording&)>& change) {
        auto recording = Replay::ActionReplayFile::Decode(CorpusText(), *played.Grid).Content.value();
        change(recording);
        return Replay::ActionReplayFile::Encode(recording);
    };
    const CheckCase cases[] = {
        {"as recorded", [](const GamePlay::PlayRules&) { return CorpusText(); }, 0, "as recorded"},
        {"one capture a cell over",
         [&](const GamePlay::PlayRules& played) {
             return changed(played, [&](Replay::ActionRecording& recording) {
                 for (auto& action : recording.Actions) {
                     auto* play = std::get_if<GamePlay::PlayAction>(&action.What);
                     if (play && play->Type == GamePlay::PlayAction::Kind::Capture) {
                         // The remainder keeps the piece on the grid: the last index, Dimensions()
                         // - 1, wraps to 0. The file is therefore played and found different, not
                         // refused as the off-grid case is.
                         play->Index = (play->Index + 1) % played.Grid->Dimensions();
                         // One wrong capture is enough, so the rest of the actions stay as
                         // recorded.
                         return;
                     }
                 }
             });
         },
         1, "RECORDED OTHERWISE"},
        {"another recorded score",
         [&](const GamePlay::PlayRules& played) { return changed(played, [](Replay::ActionRecording& recording) { ++recording.Score; }); },
         1, "RECORDED OTHERWISE"},
        {"a format-1 recording",
         [](const GamePlay::PlayRules&) {
             Replay::Recording old;
             old.GameVersion = "1.0";
             old.Mode = &GamePlay::GameMode::Endless();
             return Replay::ReplayFile::Encode(old);
         },
         2, "format-1 recording"},
        {"other rules",
         [&](const GamePlay::PlayRules& played) {
             return changed(played, [](Replay::ActionRecording& recording) { recording.RulesVersion = GamePlay::RulesVersion + 1; });
         },
         2, "rules version"},
        {"a board that does not load",
         [&](const GamePlay::PlayRules& played) {
             return changed(played, [](Replay::ActionRecording& recording) { recording.Board = Common::JsonValue{{"field", 3}}; });
         },
         2, "saved board"},
        {"cut short", [](const GamePlay::PlayRules&) { return CorpusText().substr(0, 900); }, 2, "no complete JSON"},
        {"an action off the grid",
         [](const GamePlay::PlayRules&) {
             std::string text = CorpusText();
             const auto at = text.find("\"Index\":");
             // Replaces the eight characters of the key and its colon and leaves the old digits
             // behind the new ones, so an index of 12 becomes 999912, still a valid number but far
             // off the grid.
             return text.replace(at, 8, "\"Index\":9999");
         },
         2, "on the grid"},
    };
    for (const CheckCase& check : cases) {
        Tests::TempFolder folder;
        const auto file = folder.Path() / "game.rec";
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the verifier opens the file.
        std::ofstream(file, std::ios::binary) << check.File(rules);
        std::ostringstream said;
        EXPECT_EQ(Replay::ReplayVerifier::CheckFile(file, rules, said), check.ExitStatus) << check.Name << ": " << said.str();
        EXPECT_NE(said.str().find(check.Said), std::string::npos) << check.Name << ": " << said.str();
    }
}

}  // namespace
