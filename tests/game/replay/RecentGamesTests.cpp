/*
 * Checks RecentGames, which keeps the latest games as numbered files in the data folder, removes
 * the oldest beyond its limit and leaves other files alone. The games are variants of one corpus
 * recording with another seed and length, encoded to text and passed to Keep. The tests then look
 * at the names, newest first, and decode the files to see which game each one holds. The seed is
 * what tells games apart.
 */
#include "game/replay/RecentGames.h"

#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "game/gameplay/PlayRules.h"
#include "game/replay/ActionReplayFile.h"
#include "tests/support/AssetsFolder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Tessera;

class RecentGamesTests : public ::testing::Test {
protected:
    // A recorded game of the corpus as another game: another seed, and so another game.
    std::string Game(std::uint64_t seed, std::size_t actions = 20) const {
        const auto text = Engine::AtomicFile::Read(std::filesystem::path(TESSERA_REPLAY_CORPUS) / "endless-boosters.rec");
        auto recording = Replay::ActionReplayFile::Decode(text.value_or(""), *_rules.Grid).Content.value();
        recording.Seed = seed;
        // Shortens the recording to its first actions, which stands for a game handed over at an
        // earlier or later point.
        recording.Actions.resize(actions);
        return Replay::ActionReplayFile::Encode(recording);
    }
    // A missing file is read as empty text, so both it and an undecodable one give no seed.
    std::optional<std::uint64_t> SeedIn(const std::string& name) const {
        const auto decoded = Replay::ActionReplayFile::Decode(_folder.ReadText(name).value_or(""), *_rules.Grid);
        return decoded.Content ? std::optional(decoded.Content->Seed) : std::nullopt;
    }

    Engine::LogCapture _log;
    GamePlay::PlayRules _rules = GamePlay::PlayRules::Load(Engine::Resources(Tests::AssetsFolder()));
    Tests::TempFolder _temp;
    Engine::DataFolder _folder{_temp.Path()};
};

TEST_F(RecentGamesTests, TheTenNewestGamesAreKeptAndNothingElseIsTouched) {
    // The player's own recordings, and names that only look like the keeper's.
    const std::vector<std::string> others = {"7_3_02_05.rec",   "7_3_02_05.replay", "last-best.replay",
                                             "last-12x.replay", "last-.replay",     "last-000001.rec"};
    for (const auto& name : others) {
        ASSERT_TRUE(_folder.WriteText(name, "{}"));
    }
    Replay::RecentGames recent(_folder, *_rules.Grid);
    // Twelve games against a limit of ten: 1 and 2 are removed, leaving 12 down to 3.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        recent.Keep(Game(seed));
    }
    const auto names = recent.Names();
    ASSERT_EQ(names.size(), Replay::RecentGames::Kept);
    EXPECT_EQ(names.front(), "last-000012.replay");
    EXPECT_EQ(names.back(), "last-000003.replay");
    EXPECT_EQ(SeedIn(names.front()), 12U);
    EXPECT_EQ(SeedIn(names.back()), 3U);
    for (const auto& name : others) {
        EXPECT_TRUE(_folder.Exists(name)) << name;
    }

    // A keeper of a later start numbers on from the files it finds.
    Replay::RecentGames later(_folder, *_rules.Grid);
    later.Keep(Game(13));
    // Numbering follows the highest number found, 12, and not the ten files present, which would
    // give 11 and collide.
    EXPECT_EQ(later.Names().front(), "last-000013.replay");
    EXPECT_EQ(later.Names().size(), Replay::RecentGames::Kept);
}

TEST_F(RecentGamesTests, AGameHandedOverAgainReplacesItsOwnFile) {
    Replay::RecentGames recent(_folder, *_rules.Grid);
    recent.Keep(Game(5, 10));
    recent.Keep(Game(5, 30));
    recent.Keep(Game(6, 10));
    recent.Keep(Game(6, 40));
    const auto names = recent.Names();
    // Four calls but two seeds, so two files.
    ASSERT_EQ(names.size(), 2U);
    const auto decoded = Replay::ActionReplayFile::Decode(_folder.ReadText(names.front()).value_or(""), *_rules.Grid);
    ASSERT_TRUE(decoded.Content);
    EXPECT_EQ(decoded.Content->Seed, 6U);
    // The later handover wins: 40 actions, not the 10 of the first.
    EXPECT_EQ(decoded.Content->Actions.size(), 40U);
}

TEST_F(RecentGamesTests, WhatIsNoGameOrAGameWithNothingDoneIsNotKept) {
    Replay::RecentGames recent(_folder, *_rules.Grid);
    recent.Keep("not a replay at all");
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Warning, "A game's replay is not kept"));
    // This one is a valid recording, refused only because it has no actions.
    recent.Keep(Game(7, 0));
    EXPECT_TRUE(recent.Names().empty());
}

}  // namespace
