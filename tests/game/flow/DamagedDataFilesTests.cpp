/*
 * Boots the game once per table row with one data file written damaged beforehand, and in some
 * rows a ".bak" file beside it. Each round writes the files, starts capturing the log, boots, and
 * then compares the log, the copy kept aside and what the booted game reports with the row. The
 * order matters: loading happens during the boot, so both the files and the log capture have to be
 * in place before it. Rows about receipts go on to buy a product, which makes the game write the
 * main file again while the copy must stay as it was.
 */
#include "engine/core/LogCapture.h"
#include "game/gameplay/GameMode.h"
#include "game/messages/Messages.h"
#include "game/profile/DailyRecords.h"
#include "game/profile/LocalStorage.h"
#include "game/services/DailyChallenge.h"
#include "game/services/IAdsManager.h"
#include "game/services/LocalNotificationService.h"
#include "game/services/LocalStoreBackend.h"
#include "game/services/LocalStoreConfirmView.h"
#include "tests/game/flow/PlayWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

// Every file the game keeps in its data folder, met damaged at start-up: the
// game starts, the damaged file is kept aside whole as "<name>.corrupt" in one
// line, and what a good backup still proves is kept.

namespace {

using Tessera::LocalNotificationService;
using Tessera::LocalStoreBackend;
using Tessera::Profile::DailyRecords;
using Tessera::Storages::LocalStorage;
using Tessera::Tests::PlayWorld;

constexpr const char* OwnedNoAds = R"({"Receipts":[{"ProductId":"noads","TransactionId":"local-1","IsPending":false}]})";

// A text the file would take, made larger than the file may hold by trailing blanks.
std::string Oversized(const std::string& text, std::uintmax_t maxBytes) {
    // The result is exactly one byte over the limit: for "[]" and a limit of 100, 99 blanks make
    // 101 bytes. Blanks after JSON are allowed, so size is the one thing wrong with the text. The
    // subtraction is unsigned, so a text longer than maxBytes + 1 would wrap round to a huge
    // count.
    return text + std::string(maxBytes + 1 - text.size(), ' ');
}

// Binary mode keeps the bytes as they lie on disk, which the "\xff\xfe" row needs for an exact
// comparison. A file that cannot be opened reads as an empty text, so a copy that was never made
// fails against the row's non-empty Damaged.
std::string Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

// Buys the product through the local store's confirmation.
void Buy(PlayWorld& world, const char* productId) {
    // The confirmation is looked up with no frame in between, so it has to be there by the time
    // Publish returns.
    world.Bus().Publish<Tessera::Messages::PurchaseMessage>(productId);
    auto* confirmation = world.World().FindObjectOfType<Tessera::LocalStoreConfirmView>();
    // A failed ASSERT leaves Buy alone, not the test that called it; the caller goes on to its own
    // checks, which then fail as well.
    ASSERT_NE(confirmation, nullptr);
    confirmation->BuyClicked.Raise();
    world.Frame();
}

// File serves four ends: the main file's name, the stem for ".corrupt" and ".bak", and the text
// looked for in the log. Check may be null where a row has nothing more to look at than the log
// and the copy.
struct Case {
    const char* Name;
    std::string File;
    std::string Damaged;
    std::string Backup;  // empty: none
    // What the player keeps, checked on the booted game.
    std::function<void(PlayWorld& world)> Check;
};

int Count(PlayWorld& world, const char* uid) {
    return world.Root().UserProfile().Inventory().Inventory().GetConsumableCount(uid);
}

TEST(DamagedDataFiles, EachIsKeptAsideInOneLineAndTheGameStartsWithWhatABackupProves) {
    // Builds a row's check; expected is captured by value because the check runs long after this
    // call has returned. Advertising still on means no purchase was recovered, and off means the
    // backup's "noads" receipt was taken.
    const auto isAdvertising = [](bool expected) {
        return [expected](PlayWorld& world) { EXPECT_EQ(!world.Root().AdsManager().IsDisabled(), expected); };
    };
    // Consumables holds JSON as a text inside the JSON, hence the escaped quotes. Several rows are
    // well-formed JSON with a wrong value, such as a count of -5 or a number where an object
    // belongs, so parsing alone does not find the damage.
    const std::vector<Case> cases{
        {"receipts that are no JSON", LocalStoreBackend::ReceiptsFile, "{\"Receipts\":[{\"Prod", "", isAdvertising(true)},
        {"receipts of the wrong shape", LocalStoreBackend::ReceiptsFile, R"({"Receipts":7})", "", isAdvertising(true)},
        {"receipts over their size", LocalStoreBackend::ReceiptsFile, Oversized(OwnedNoAds, LocalStoreBackend::MaxFileBytes), "",
         isAdvertising(true)},
        {"damaged receipts beside a good backup", LocalStoreBackend::ReceiptsFile, "\xff\xfe", OwnedNoAds, isAdvertising(false)},
        {"notifications that are no JSON", LocalNotificationService::FileName, "[{\"Id\":", "", nullptr},
        {"notifications over their size", LocalNotificationService::FileName, Oversized("[]", LocalNotificationService::MaxFileBytes), "",
         nullptr},
        {"a save with a negative booster count", LocalStorage::FileName, R"({"Consumables":"{\"Froze\":-5}","UserInfo":{}})", "",
         [](PlayWorld& world) { EXPECT_EQ(Count(world, "Froze"), 2) << "the starter set's, not -5"; }},
        {"a save with the lowest count there is", LocalStorage::FileName,
         R"({"Consumables":"{\"Remove3Line\":-2147483648}","UserInfo":{}})", R"({"Consumables":"{\"Remove3Line\":7}","UserInfo":{}})",
         [](PlayWorld& world) { EXPECT_EQ(Count(world, "Remove3Line"), 7) << "the backup's"; }},
        {"a save with a negative best score", LocalStorage::FileName, R"({"Consumables":"{}","UserInfo":{"Scores":{"Endless":-1}}})", "",
         [](PlayWorld& world) { EXPECT_EQ(world.Root().UserProfile().Info().GetBestScore(Tessera::GamePlay::GameMode::Endless()), 0); }},
        {"daily records that are no JSON", DailyRecords::FileName, R"({"Version":1,"Days":{"2027-01-14":)", "",
         [](PlayWorld& world) { EXPECT_EQ(world.Root().DailyChallenge().Records().RankedDays(), 0); }},
        {"daily records of another version beside a good backup", DailyRecords::FileName, R"({"Version":9,"Days":{}})",
         R"({"Version":1,"Days":{"2027-01-14":{"Ranked":true,"Final":true,"Score":320,"Best":320,"Replay":""}}})",
         [](PlayWorld& world) {
             const auto day = world.Root().DailyChallenge().Records().Day(*Tessera::GamePlay::DailyDate::Parse("2027-01-14"));
             // The check stops here if the day is missing, because the next line reads through the
             // optional.
             ASSERT_TRUE(day.has_value()) << "the backup's day";
             EXPECT_EQ(day->Score, 320);
             // The backup holds one ranked day, 2027-01-14, and the world's calendar stands at
             // 2027-01-15. A streak of 1 shows that yesterday still counts while today is
             // unplayed.
             EXPECT_EQ(world.Root().DailyChallenge().Records().Streak(world.Root().DailyChallenge().Today()), 1);
         }},
        {"a save with damaged statistics beside a good backup", LocalStorage::FileName,
         R"({"Consumables":"{}","UserInfo":{},"Statistics":{"Version":1,"Modes":{"Endless":{"Ranked":7}},"InProgress":{}}})",
         R"({"Consumables":"{}","UserInfo":{},"Statistics":{"Version":1,"Modes":{"Endless":{"Ranked":{"Games":3,"Seconds":60.5,)"
         R"("Best":40,"Highest":9,"Merges":12,"Chain":2,"Longest":30,"Last":[10,40,5]}}},"InProgress":{}}})",
         [](PlayWorld& world) {
             // The damaged file has the number 7 where the backup has the ranked figures, so 3
             // games and the three scores 10, 40 and 5 can come from nowhere but the backup.
             const auto& figures = world.Root().UserProfile().Statistics().Figures("Endless", Tessera::Profile::GameKind::Ranked);
             EXPECT_EQ(figures.GamesPlayed, 3) << "the backup's";
             EXPECT_EQ(figures.LastScores.size(), 3U) << "the backup's";
         }},
    };
    for (const Case& c : cases) {
        // A world for each row, so that no game already booted carries its profile or records into
        // the next one.
        PlayWorld world;
        ASSERT_TRUE(world.IsStarted());
        const auto main = world.DataPath() / c.File;
        const auto aside = world.DataPath() / (c.File + ".corrupt");
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before the boot reads it.
        std::ofstream(main, std::ios::binary) << c.Damaged;
        if (!c.Backup.empty()) {
            std::ofstream(world.DataPath() / (c.File + ".bak"), std::ios::binary) << c.Backup;
        }
        Engine::LogCapture log;
        world.Boot();
        world.Seconds(0.5);

        std::vector<std::string> told;
        for (const auto& line : log.Lines()) {
            // Only warnings and errors naming this file count. The search also matches the file's
            // ".bak" and ".corrupt" names, so a second complaint about the backup would raise the
            // count and fail the row.
            const bool isProblem = line.Level == Engine::LogLevel::Warning || line.Level == Engine::LogLevel::Error;
            if (isProblem && line.Text.find(c.File) != std::string::npos) {
                told.push_back(line.Text);
            }
        }
        // This count is what catches silence: with no line told, the loop below has nothing to
        // check.
        EXPECT_EQ(told.size(), 1U) << c.Name << ": one line says what became of it";
        for (const std::string& line : told) {
            EXPECT_NE(line.find("kept aside as " + c.File + ".corrupt"), std::string::npos) << c.Name << ": " << line;
        }
        // Comparing the whole content also catches a copy cut short, which matters for the
        // oversized row.
        EXPECT_EQ(Read(aside), c.Damaged) << c.Name << ": kept aside whole";
        if (c.Check) {
            c.Check(world);
        }
        // Whatever the game writes next, the damaged file stays where it was put.
        if (c.File == LocalStoreBackend::ReceiptsFile) {
            // In the row with a good backup, advertising was off before this purchase, so there
            // the check after it shows only that it stays off.
            Buy(world, "noads");
            EXPECT_TRUE(world.Root().AdsManager().IsDisabled()) << c.Name;
            EXPECT_NE(Read(main).find("noads"), std::string::npos) << c.Name << ": the new purchase is written";
        }
        // Read a second time, now that the game has run and, for receipts, has saved again.
        EXPECT_EQ(Read(aside), c.Damaged) << c.Name << ": never written over";
    }
}

}  // namespace
