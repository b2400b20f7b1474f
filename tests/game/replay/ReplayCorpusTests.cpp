// The recorded corpus: a handful of games of a few minutes, made by the
// scripted player through the recorder, kept as text beside this test. Each
// must replay to the board hash and score it was recorded with. A change of
// the rules that moves any of them fails here, and must come with a raised
// rules version and the corpus written anew (run this test binary with
// --gtest_also_run_disabled_tests --gtest_filter='*WriteCorpus*').
#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/AtomicFile.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/PlayRules.h"
#include "game/model/FieldConfig.h"
#include "game/replay/ActionReplayFile.h"
#include "game/replay/ReplayVerifier.h"
#include "tests/game/replay/ScriptedPlayer.h"
#include "tests/support/AssetsFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace Tessera;
using GamePlay::PlayAction;
using Kind = GamePlay::PlayAction::Kind;

struct CorpusGame {
    const char* Name;
    Tests::PlayScript Script;
    // What the game is there to show, each at least once.
    std::vector<Kind> Shows;
    bool HasGift = false;
};

Tests::PlayScript Script(const GamePlay::IGameMode& mode, std::uint64_t seed, double seconds, int stepsPerDrag, int continues) {
    Tests::PlayScript script;
    script.Mode = &mode;
    script.Seed = seed;
    script.Seconds = seconds;
    script.StepsPerDrag = stepsPerDrag;
    script.Continues = continues;
    return script;
}

// Filled member by member: gcc 12 at -O3 takes the empty stock maps of a braced
// table for uninitialised (a false maybe-uninitialized).
std::vector<CorpusGame> Corpus() {
    Tests::PlayScript boosters = Script(GamePlay::GameMode::Endless(), 11, 180.0, 30, 0);
    boosters.Stock = {{"Froze", 2}, {"Remove3Line", 2}};
    boosters.Boosters = {{20.0, "Froze"}, {60.0, "Remove3Line"}, {100.0, "Froze"}, {140.0, "Remove3Line"}};
    Tests::PlayScript continued = Script(GamePlay::GameMode::Stage(), 44, 120.0, 30, 1);
    continued.Stock = {{"Remove3Line", 1}};
    continued.Boosters = {{30.0, "Remove3Line"}};
    continued.ContinuedAfter = 60.0;

    std::vector<CorpusGame> games;
    games.push_back({"endless-boosters", boosters, {Kind::Capture, Kind::MoveTo, Kind::Drop, Kind::UseBooster}, true});
    games.push_back({"endless-continue",
                     Script(GamePlay::GameMode::Endless(), 33, 240.0, 240, 1),
                     {Kind::ContinueLost, Kind::GiveUp, Kind::Restart},
                     false});
    games.push_back({"stage-levels", Script(GamePlay::GameMode::Stage(), 22, 240.0, 20, 3), {Kind::NextLevel}, false});
    games.push_back({"stage-continued", continued, {Kind::Drop, Kind::UseBooster}, false});
    return games;
}

std::filesystem::path CorpusFile(const char* name) {
    return std::filesystem::path(TESSERA_REPLAY_CORPUS) / (std::string(name) + ".rec");
}

class ReplayCorpus : public ::testing::Test {
protected:
    static void SetUpTestSuite() { rules = new GamePlay::PlayRules(GamePlay::PlayRules::Load(Engine::Resources(Tests::AssetsFolder()))); }
    static void TearDownTestSuite() {
        delete rules;
        rules = nullptr;
    }

    static Replay::ActionRecording Read(const char* name) {
        const auto text = Engine::AtomicFile::Read(CorpusFile(name));
        if (!text) {
            ADD_FAILURE() << CorpusFile(name) << " cannot be read";
            return {};
        }
        auto decoded = Replay::ActionReplayFile::Decode(*text, *rules->Grid);
        if (!decoded.Content) {
            ADD_FAILURE() << name << " is refused: " << decoded.Refusal;
            return {};
        }
        return std::move(*decoded.Content);
    }

    Engine::LogCapture quiet;
    static GamePlay::PlayRules* rules;
};

GamePlay::PlayRules* ReplayCorpus::rules = nullptr;

TEST_F(ReplayCorpus, EachRecordedGameReplaysToItsRecordedBoardHashAndScore) {
    for (const CorpusGame& game : Corpus()) {
        const Replay::ActionRecording recording = Read(game.Name);
        ASSERT_GT(recording.Steps, 0) << game.Name;
        const auto outcome = Replay::ReplayVerifier::Verify(recording, *rules);
        EXPECT_TRUE(outcome.IsMatch) << game.Name << ": board hash " << std::hex << outcome.BoardHash << " (recorded "
                                     << recording.BoardHash << std::dec << "), score " << outcome.Score << " (recorded " << recording.Score
                                     << "); if the rules changed on purpose, raise GamePlay::RulesVersion and "
                                     << "write the corpus anew";
    }
}

// The corpus holds what it is there for: both modes, the drags, the
// boosters, a video continue, a lost game left and restarted, level-ups,
// an offer's booster and a continued saved game.
TEST_F(ReplayCorpus, TheRecordedGamesHoldWhatTheyAreThereToShow) {
    bool hasStage = false;
    bool hasEndless = false;
    for (const CorpusGame& game : Corpus()) {
        const Replay::ActionRecording recording = Read(game.Name);
        hasStage = hasStage || recording.Mode == &GamePlay::GameMode::Stage();
        hasEndless = hasEndless || recording.Mode == &GamePlay::GameMode::Endless();
        EXPECT_GE(static_cast<double>(recording.Steps) * recording.StepSeconds, 120.0) << game.Name << " lasts a few minutes";
        EXPECT_EQ(!recording.Board.is_null(), game.Script.ContinuedAfter > 0.0) << game.Name << ": a continued game has its board";
        for (const Kind kind : game.Shows) {
            EXPECT_TRUE(std::any_of(recording.Actions.begin(), recording.Actions.end(),
                                    [&](const Replay::RecordedAction& action) {
                                        const auto* played = std::get_if<PlayAction>(&action.What);
                                        return played && played->Type == kind;
                                    }))
                << game.Name << " has no action of kind " << static_cast<int>(kind);
        }
        if (game.HasGift) {
            EXPECT_TRUE(std::any_of(
                recording.Actions.begin(), recording.Actions.end(),
                [](const Replay::RecordedAction& action) { return std::holds_alternative<Replay::RecordedAction::Gift>(action.What); }))
                << game.Name << " has no booster given for an offer's video";
        }
    }
    EXPECT_TRUE(hasStage && hasEndless);
}

// The recorder and the checker agree on a game just played, and one action
// changed (a drag's drop one cell over) ends it otherwise.
TEST_F(ReplayCorpus, AFreshRecordingVerifiesAndOneChangedActionDoesNot) {
    const CorpusGame game = Corpus().front();
    Replay::ActionRecording recording = Tests::ScriptedPlayer(*rules, game.Script).Play();
    const auto text = Replay::ActionReplayFile::Encode(recording);
    auto decoded = Replay::ActionReplayFile::Decode(text, *rules->Grid);
    ASSERT_TRUE(decoded.Content) << decoded.Refusal;
    EXPECT_EQ(Replay::ActionReplayFile::Encode(*decoded.Content), text) << "the text form keeps every value";
    EXPECT_TRUE(Replay::ReplayVerifier::Verify(*decoded.Content, *rules).IsMatch);

    auto drop = std::find_if(recording.Actions.begin(), recording.Actions.end(), [](const Replay::RecordedAction& action) {
        const auto* played = std::get_if<PlayAction>(&action.What);
        return played && played->Type == Kind::Capture;
    });
    ASSERT_NE(drop, recording.Actions.end());
    std::get<PlayAction>(drop->What).Index = (std::get<PlayAction>(drop->What).Index + 1) % rules->Grid->Dimensions();
    const auto changed = Replay::ReplayVerifier::Verify(recording, *rules);
    EXPECT_FALSE(changed.IsMatch);
    EXPECT_NE(changed.BoardHash, recording.BoardHash);
}

// Not run by default: writes the corpus anew after a deliberate change of the rules.
TEST_F(ReplayCorpus, DISABLED_WriteCorpus) {
    for (const CorpusGame& game : Corpus()) {
        const Replay::ActionRecording recording = Tests::ScriptedPlayer(*rules, game.Script).Play();
        std::ofstream(CorpusFile(game.Name), std::ios::binary) << Replay::ActionReplayFile::Encode(recording);
    }
}

}  // namespace
