/*
 * Plays hand-made game records into PlayerStatistics and checks the totals it keeps per mode and
 * kind of game, then the saved form it writes and reads back. Most tests start from the one fixed
 * sample that Played() builds, so the expected sums can be worked out from its five records.
 * Saved() turns statistics into JSON, and comparing two such documents stands in for comparing the
 * objects themselves. The damage cases edit the "Statistics" part of that JSON and try both ways
 * in: the check before loading (IsSavedForm) and Update.
 */
#include "game/profile/PlayerStatistics.h"

#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Common::JsonValue;
using Tessera::Profile::GameKind;
using Tessera::Profile::GameRecord;
using Tessera::Profile::ModeFigures;
using Tessera::Profile::PlayerStatistics;

// Plays one game of the mode to its end.
void Finish(PlayerStatistics& statistics, const char* mode, GameRecord game) {
    // Play gives access to the mode's running record, so the assignment fills it whole. The
    // relaxed flag is also passed as an argument because the call happens before the test's record
    // is copied in.
    statistics.Play(mode, game.IsRelaxed) = game;
    statistics.Finish(mode);
}

// Two ranked Endless games, one relaxed Endless game, one assisted Stage game, and one Endless
// game that is left running. Changing a number here changes the sums that several tests expect.
PlayerStatistics Played() {
    PlayerStatistics statistics;
    Finish(statistics, "Endless", {.Score = 120, .Seconds = 90.5, .Merges = 40, .LongestChain = 3, .HighestPiece = 11});
    Finish(statistics, "Endless", {.Score = 80, .Seconds = 30.0, .Merges = 12, .LongestChain = 5, .HighestPiece = 9});
    Finish(statistics, "Endless", {.Score = 300, .Seconds = 200.0, .Merges = 70, .LongestChain = 2, .HighestPiece = 12, .IsRelaxed = true});
    Finish(statistics, "Stage", {.Score = 60, .Seconds = 45.0, .Merges = 20, .LongestChain = 4, .HighestPiece = 10, .IsAssisted = true});
    // No Finish follows, so this record may show up through InProgress but in none of the totals.
    statistics.Play("Endless", false) = {
        .Score = 7, .Seconds = 12.25, .Merges = 3, .LongestChain = 1, .HighestPiece = 8, .IsAssisted = true};
    return statistics;
}

// FillData adds its part to an object the caller provides, as it would in a whole save; the
// figures land under "Statistics".
JsonValue Saved(const PlayerStatistics& statistics) {
    JsonValue data = JsonValue::object();
    statistics.FillData(data);
    return data;
}

}  // namespace

TEST(PlayerStatistics, FinishedGamesAddUpPerModeAndKind) {
    const PlayerStatistics statistics = Played();
    // Two of the Endless games are neither relaxed nor assisted: 90.5 + 30.0 = 120.5 seconds, 40 +
    // 12 = 52 merges, and 120.5 / 2 = 60.25 on average. Each record figure is taken on its own, so
    // the best score comes from the first game and the longest chain from the second.
    const ModeFigures& endless = statistics.Figures("Endless", GameKind::Ranked);
    EXPECT_EQ(endless.GamesPlayed, 2);
    EXPECT_DOUBLE_EQ(endless.SecondsPlayed, 120.5);
    EXPECT_EQ(endless.BestScore, 120);
    EXPECT_EQ(endless.HighestPiece, 11);
    EXPECT_EQ(endless.Merges, 52);
    EXPECT_EQ(endless.LongestChain, 5);
    EXPECT_DOUBLE_EQ(endless.LongestGameSeconds, 90.5);
    EXPECT_DOUBLE_EQ(endless.AverageGameSeconds(), 60.25);
    EXPECT_EQ(endless.LastScores, (std::deque<std::int32_t>{120, 80}));
    EXPECT_EQ(statistics.Figures("Endless", GameKind::Relaxed).BestScore, 300) << "kept apart";
    EXPECT_EQ(statistics.Figures("Stage", GameKind::Assisted).GamesPlayed, 1) << "kept apart";
    // Asking for a kind or a mode without games yields zeros, and the asking must not add the
    // mode: "Daily" is absent from Modes() below.
    EXPECT_EQ(statistics.Figures("Stage", GameKind::Ranked).GamesPlayed, 0);
    EXPECT_EQ(statistics.Figures("Daily", GameKind::Ranked).GamesPlayed, 0) << "a mode never played";
    EXPECT_EQ(statistics.Modes(), (std::vector<std::string>{"Endless", "Stage"}));
    ASSERT_NE(statistics.InProgress("Endless"), nullptr);
    EXPECT_EQ(statistics.InProgress("Endless")->Merges, 3) << "not counted before it ends";
}

TEST(PlayerStatistics, OnlyTheLatestThirtyScoresAreKeptOldestFirst) {
    PlayerStatistics statistics;
    // 35 games against 30 kept scores: 1 to 5 fall off the front, 6 to 35 remain, and GamesPlayed
    // still counts all 35.
    for (int score = 1; score <= 35; ++score) {
        Finish(statistics, "Endless", {.Score = score, .Merges = 1});
    }
    const auto& last = statistics.Figures("Endless", GameKind::Ranked).LastScores;
    ASSERT_EQ(last.size(), ModeFigures::KeptScores);
    EXPECT_EQ(last.front(), 6);
    EXPECT_EQ(last.back(), 35);
    EXPECT_EQ(statistics.Figures("Endless", GameKind::Ranked).GamesPlayed, 35);
}

TEST(PlayerStatistics, TheSavedFormReadsBackWhole) {
    const PlayerStatistics statistics = Played();
    const JsonValue data = Saved(statistics);
    std::string problem;
    ASSERT_TRUE(PlayerStatistics::IsSavedForm(data, problem)) << problem;
    PlayerStatistics read;
    // The trip through text also covers how numbers are written, such as 90.5 and 12.25 seconds.
    read.Update(Common::Json::Decode(Common::Json::Encode(data)).value());
    EXPECT_EQ(Saved(read), data);
    ASSERT_NE(read.InProgress("Endless"), nullptr);
    EXPECT_TRUE(read.InProgress("Endless")->IsAssisted) << "the game in progress goes on after a restart of the game";
    EXPECT_EQ(read.Figures("Endless", GameKind::Ranked).LastScores, (std::deque<std::int32_t>{120, 80}));
}

TEST(PlayerStatistics, ASaveWithoutFiguresStartsThemEmptyAndChangesNothing) {
    PlayerStatistics statistics = Played();
    const JsonValue before = Saved(statistics);
    // Other sections are present but "Statistics" is not. That counts as a valid save, not as
    // damage, and Update leaves the figures already held alone.
    const JsonValue old = {{"Consumables", "{}"}, {"UserInfo", JsonValue::object()}};
    std::string problem;
    EXPECT_TRUE(PlayerStatistics::IsSavedForm(old, problem)) << problem;
    statistics.Update(old);
    EXPECT_EQ(Saved(statistics), before);
}

// Each damage makes the whole save refused (so the backup is read instead),
// and the figures already held are kept with one line.
TEST(PlayerStatistics, ADamagedFormIsRefusedWithWhatIsWrong) {
    const JsonValue good = Saved(Played());
    // Problem is a fragment looked for in the message, so the rest of the wording may change
    // freely.
    const struct {
        const char* Name;
        std::function<void(JsonValue&)> Damage;
        const char* Problem;
    } cases[] = {
        {"not a map", [](JsonValue& s) { s = 5; }, "is not a map"},
        {"no version", [](JsonValue& s) { s.erase("Version"); }, "\"Version\" is missing"},
        {"a negative game count", [](JsonValue& s) { s["Modes"]["Endless"]["Ranked"]["Games"] = -1; }, "\"Games\""},
        {"seconds as text", [](JsonValue& s) { s["Modes"]["Endless"]["Ranked"]["Seconds"] = "long"; }, "\"Seconds\""},
        {"negative seconds", [](JsonValue& s) { s["Modes"]["Endless"]["Ranked"]["Longest"] = -2.5; }, "\"Longest\""},
        {"an unknown kind", [](JsonValue& s) { s["Modes"]["Endless"]["Cheated"] = s["Modes"]["Endless"]["Ranked"]; }, "no kind of game"},
        {"too many scores", [](JsonValue& s) { s["Modes"]["Endless"]["Ranked"]["Last"] = JsonValue(std::vector<int>(31, 1)); },
         "at most 30"},
        {"a score below naught",
         [](JsonValue& s) {
             // The first score is valid and the second is not, so a check that stops at the first
             // entry would miss it.
             s["Modes"]["Endless"]["Ranked"]["Last"] = {1, -4};
         },
         "\"Last\""},
        {"a member missing", [](JsonValue& s) { s["Modes"]["Stage"]["Assisted"].erase("Chain"); }, "\"Chain\" is missing"},
        {"a flag as a number", [](JsonValue& s) { s["InProgress"]["Endless"]["Assisted"] = 1; }, "\"Assisted\""},
        {"a game in progress as a list", [](JsonValue& s) { s["InProgress"]["Endless"] = JsonValue::array(); }, "not a map"},
    };
    for (const auto& c : cases) {
        // Each case damages its own copy, so one damage never hides another.
        JsonValue damaged = good;
        c.Damage(damaged["Statistics"]);
        std::string problem;
        EXPECT_FALSE(PlayerStatistics::IsSavedForm(damaged, problem)) << c.Name;
        EXPECT_NE(problem.find(c.Problem), std::string::npos) << c.Name << ": " << problem;

        PlayerStatistics held = Played();
        Engine::LogCapture log;
        // Update gets the form that IsSavedForm has just refused, so it has to protect the held
        // figures by itself. They equal the good form because both come from Played().
        held.Update(damaged);
        EXPECT_EQ(Saved(held), good) << c.Name << ": kept as they are";
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Player statistics: ")) << c.Name;
    }
}

// A later version's figures are not this game's to read: the rest of the save is.
TEST(PlayerStatistics, AnotherVersionIsToldAndStartsEmpty) {
    JsonValue data = Saved(Played());
    data["Statistics"]["Version"] = PlayerStatistics::Version + 1;
    // Text where a map belongs shows that the contents of another version are not examined.
    data["Statistics"]["Modes"] = "of a shape to come";
    std::string problem;
    EXPECT_TRUE(PlayerStatistics::IsSavedForm(data, problem)) << problem;
    PlayerStatistics statistics = Played();
    Engine::LogCapture log;
    statistics.Update(data);
    // The expected text has the number written out: Version + 1 is 2 here, so raising Version
    // means changing this line too.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "saved in form 2"));
    // A damaged form keeps what was held; another version clears it, including the two modes and
    // the running game from Played().
    EXPECT_TRUE(statistics.Modes().empty());
    EXPECT_EQ(statistics.InProgress("Endless"), nullptr);
}
