/*
 * Saves a user profile to a data folder and loads it into a second profile, with whole, damaged,
 * missing and unwritable files. Save writes the file "save" and the version before it stays as
 * "save.bak". Load falls back to that backup when the main file is unusable, and moves a damaged
 * one to "save.corrupt". The tests read and write these files directly, and watch the log and the
 * callbacks to see which path was taken.
 */
#include "common/inventory/StarterSetConsumablesConfig.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MessageBus.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FilePreferences.h"
#include "game/gameplay/GameMode.h"
#include "game/profile/LocalStorage.h"
#include "game/profile/UserProfile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::LogLevel;
using Tessera::Storages::LocalStorage;

// The byte order mark of UTF-8, three bytes long, which is why the tests cut the text at position
// 3.
constexpr const char* Bom = "\xEF\xBB\xBF";

// A profile on a fresh data folder, and a second profile to load into.
struct LocalStorageFixture : ::testing::Test {
    Tessera::Tests::TempFolder temp;
    Engine::DataFolder folder{temp.Path()};
    Engine::FilePreferences preferences{folder};
    Engine::MessageBus bus;
    Tessera::Profile::UserProfile profile{bus, Common::StarterSetConsumablesConfig({}), preferences};
    LocalStorage storage{profile, folder};

    // Starts with an empty starter set, so the counts that tests find in it after a Load came from
    // the file.
    std::unique_ptr<Tessera::Profile::UserProfile> Fresh() {
        return std::make_unique<Tessera::Profile::UserProfile>(bus, Common::StarterSetConsumablesConfig({}), preferences);
    }
    // Loads the folder into a fresh profile; answers its "SoundOn" count, -1 when the callback did not run.
    int LoadSoundOn() {
        auto loaded = Fresh();
        LocalStorage reader(*loaded, folder);
        bool calledBack = false;
        reader.Load([&] { calledBack = true; });
        // An ignored or missing save therefore gives 0, because the callback ran and nothing was
        // loaded, while -1 means that Load did not answer.
        return calledBack ? loaded->Inventory().Inventory().GetConsumableCount("SoundOn") : -1;
    }
    // Calling this twice leaves the first count in save.bak and the second in save.
    void SaveSoundOn(int count) {
        profile.Inventory().Inventory().UpdateConsumables({{"SoundOn", count}});
        storage.Save(nullptr);
    }
};

}  // namespace

TEST_F(LocalStorageFixture, TheSaveFileIsTheCompactSavedFormAfterAByteOrderMark) {
    profile.Inventory().Inventory().UpdateConsumables({{"SoundOn", 1}, {"RateUs", 2}});
    bool calledBack = false;
    storage.Save([&] { calledBack = true; });
    EXPECT_TRUE(calledBack);
    const auto text = folder.ReadText("save");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->substr(0, 3), Bom);
    // The 58 characters end with the opening brace of "UserInfo", whose content is not compared.
    // The counts are a JSON text inside a string, hence the escaped quotes, and stand in the order
    // they were given.
    EXPECT_EQ(text->substr(3, 58), R"({"Consumables":"{\"SoundOn\":1,\"RateUs\":2}","UserInfo":{)");
}

TEST_F(LocalStorageFixture, TheProfileComesBackWhole) {
    profile.Inventory().Inventory().UpdateConsumables({{"SoundOn", 1}, {"Level", 7}, {"Zero", 0}});
    profile.Info().SetBestScore(Tessera::GamePlay::GameMode::Endless(), 345);
    storage.Save(nullptr);
    auto loaded = Fresh();
    // The reader lasts for this one statement, so Load has to finish before it returns.
    LocalStorage(*loaded, folder).Load(nullptr);
    EXPECT_EQ(loaded->Inventory().Inventory().GetConsumableCount("Level"), 7);
    EXPECT_EQ(loaded->Info().GetBestScore(Tessera::GamePlay::GameMode::Endless()), 345);
    Common::JsonValue before = Common::JsonValue::object();
    Common::JsonValue after = Common::JsonValue::object();
    // Comparing the whole saved form covers what the two getters above do not ask for, such as the
    // count of 0.
    profile.FillData(before);
    loaded->FillData(after);
    EXPECT_EQ(before, after);
}

TEST_F(LocalStorageFixture, TheByteOrderMarkIsOptionalOnReading) {
    for (const std::string& prefix : {std::string(Bom), std::string()}) {
        // Written directly because Save puts the mark in front, and one of the two passes needs a
        // file without it.
        ASSERT_TRUE(folder.WriteText("save", prefix + R"({"Consumables":"{\"SoundOn\":3}","UserInfo":{}})"));
        EXPECT_EQ(LoadSoundOn(), 3) << (prefix.empty() ? "without" : "with") << " the mark";
    }
}

TEST_F(LocalStorageFixture, ASaveThatIsNotAJsonObjectIsIgnoredAndTheCallbackStillRuns) {
    // The first three texts are valid JSON but not objects. The others are a mark with nothing
    // after it, an object cut short, and an object behind two bytes that are not valid UTF-8.
    for (const std::string& text : {std::string("[1,2]"), std::string(Bom) + "\"text\"", std::string("null"), std::string(Bom),
                                    std::string("{\"Consumables\":"), std::string("\xff\xfe{}")}) {
        // With a backup present, Load would use it and log a warning instead of this error.
        folder.Delete("save.bak");
        ASSERT_TRUE(folder.WriteText("save", text));
        Engine::LogCapture capture;
        EXPECT_EQ(LoadSoundOn(), 0) << text;
        EXPECT_TRUE(capture.Contains(LogLevel::Error,
                                     "save does not hold a valid save (not a JSON object), kept aside as save.corrupt; it has no backup"))
            << text;
    }
}

TEST_F(LocalStorageFixture, ASaveTheProfileCannotReadWholeLoadsTheBackupInOneLineAndNeverReplacesIt) {
    using Tessera::GamePlay::GameMode;
    // The last good save, in both files: a best score and play time worth keeping.
    profile.Inventory().Inventory().UpdateConsumables({{"SoundOn", 1}, {"TimeInGame", 5400}});
    profile.Info().SetBestScore(GameMode::Endless(), 345);
    // The first call writes the save and the second turns that version into the backup, so both
    // files hold the same good state.
    storage.Save(nullptr);
    storage.Save(nullptr);
    const auto good = folder.ReadText("save.bak");
    ASSERT_TRUE(good);
    // The text is a valid save and the trailing spaces are allowed in JSON, so just its size is
    // wrong: the mark and the object put it 37 bytes over MaxFileBytes.
    const std::string padded = std::string(Bom) + R"({"Consumables":"{}","UserInfo":{}})" + std::string(LocalStorage::MaxFileBytes, ' ');

    struct Case {
        std::string Name;
        std::string Main;
        // The start of the log text after "save ", which may stop partway through the message.
        std::string Problem;
    };
    // The cases go from a wrong shape to wrong values. A single bad count, even the lowest 32-bit
    // number, makes the whole file unusable; it is not skipped or set to 0.
    const std::vector<Case> cases{
        {"an empty object", "{}",
         "does not hold a valid save (\"Consumables\" is missing or not a JSON object text of whole counts of 0 or more)"},
        {"members of the wrong kind", std::string(Bom) + R"({"Consumables":5,"UserInfo":"x"})",
         "does not hold a valid save (\"Consumables\" is missing"},
        {"counts that are not counts", R"({"Consumables":"{\"SoundOn\":\"on\"}","UserInfo":{}})",
         "does not hold a valid save (\"Consumables\" is missing"},
        {"info that is not a map", R"({"Consumables":"{}","UserInfo":"x"})", "does not hold a valid save (\"UserInfo\" is not a map)"},
        {"a score that is not a count", R"({"Consumables":"{}","UserInfo":{"Scores":{"Endless":"high"}}})",
         "does not hold a valid save (\"Scores\" of \"UserInfo\" is not a map of whole counts of 0 or more)"},
        {"a negative booster count", R"({"Consumables":"{\"Froze\":-5}","UserInfo":{}})",
         "does not hold a valid save (\"Consumables\" is missing"},
        {"the lowest count there is", R"({"Consumables":"{\"Remove3Line\":-2147483648}","UserInfo":{}})",
         "does not hold a valid save (\"Consumables\" is missing"},
        {"a negative best score", R"({"Consumables":"{}","UserInfo":{"Scores":{"Endless":-1}}})",
         "does not hold a valid save (\"Scores\" of \"UserInfo\" is not a map of whole counts of 0 or more)"},
        {"a negative count of starts", R"({"Consumables":"{}","UserInfo":{"CountStartLevel":{"1":-3}}})",
         "does not hold a valid save (\"CountStartLevel\" of \"UserInfo\" is not a map of whole counts of 0 or more)"},
        {"cut off", std::string(Bom) + R"({"Consumables":)", "does not hold a valid save (not a JSON object)"},
        {"too large", padded, "is " + std::to_string(padded.size()) + " bytes, more than the 1048576 it may hold"},
    };
    for (const auto& c : cases) {
        // Both files are written anew in each pass, because the load moves the main file aside and
        // the Save below writes a new one.
        ASSERT_TRUE(folder.WriteText("save", c.Main));
        ASSERT_TRUE(folder.WriteText("save.bak", *good));
        auto loaded = Fresh();
        LocalStorage reader(*loaded, folder);
        Engine::LogCapture capture;
        reader.Load(nullptr);
        EXPECT_EQ(loaded->Info().GetBestScore(GameMode::Endless()), 345) << c.Name;
        EXPECT_EQ(loaded->Inventory().Inventory().GetConsumableCount("TimeInGame"), 5400) << c.Name;
        // One line must tell both the problem and the recovery, so a second line for loading the
        // backup would fail here.
        ASSERT_EQ(capture.Lines().size(), 1U) << c.Name;
        EXPECT_EQ(capture.Lines()[0].Level, LogLevel::Warning) << c.Name;
        // Searching backwards from position 0 can match nowhere but at the start, so this tests
        // what the line begins with.
        EXPECT_EQ(capture.Lines()[0].Text.rfind("save " + c.Problem, 0), 0U) << c.Name << ": " << capture.Lines()[0].Text;
        EXPECT_NE(capture.Lines()[0].Text.find(", kept aside as save.corrupt; loaded its backup save.bak"), std::string::npos) << c.Name;

        // A save normally turns the file before it into the backup. Here the damaged file has
        // already been moved aside, so it cannot take the place of the good backup.
        reader.Save(nullptr);
        EXPECT_EQ(folder.ReadText("save.bak"), good) << c.Name << ": the good backup is untouched";
        EXPECT_EQ(folder.ReadText("save.corrupt"), c.Main) << c.Name << ": the damaged file is kept";
        // Reads the save just written, which shows that the state recovered from the backup was
        // saved again whole.
        auto reloaded = Fresh();
        LocalStorage(*reloaded, folder).Load(nullptr);
        EXPECT_EQ(reloaded->Info().GetBestScore(GameMode::Endless()), 345) << c.Name;
    }
}

TEST_F(LocalStorageFixture, NoSaveFileLeavesTheProfileAsConstructed) {
    Engine::LogCapture capture;
    // 0 and not -1: the callback runs even when there is nothing to load. This is the normal first
    // start, hence a line at Info level.
    EXPECT_EQ(LoadSoundOn(), 0);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "No save saved yet"));
}

TEST_F(LocalStorageFixture, ATruncatedOrMissingSaveFallsBackToThePreviousOne) {
    // Leaves 1 in the backup and 2 in the save, so the count loaded tells which file was read.
    SaveSoundOn(1);
    SaveSoundOn(2);
    const auto whole = folder.ReadText("save");
    ASSERT_TRUE(whole);
    // Keeps all but the last byte, half the file, just the three bytes of the mark, and nothing.
    // Each must count as damaged, even the empty file.
    for (const std::size_t keep : {whole->size() - 1, whole->size() / 2, std::size_t{3}, std::size_t{0}}) {
        ASSERT_TRUE(folder.WriteText("save", whole->substr(0, keep)));
        Engine::LogCapture capture;
        EXPECT_EQ(LoadSoundOn(), 1) << keep << " bytes kept";
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "kept aside as save.corrupt; loaded its backup save.bak")) << keep;
    }
    folder.Delete("save");
    Engine::LogCapture capture;
    // The backup has now served several loads and still gives 1. A missing main file has its own
    // message, since there is nothing to keep aside.
    EXPECT_EQ(LoadSoundOn(), 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "save is missing; loaded its backup save.bak"));
    // The next save starts a new line of good versions without losing the backup.
    SaveSoundOn(3);
    EXPECT_EQ(LoadSoundOn(), 3);
    EXPECT_TRUE(folder.Exists("save.bak"));
}

TEST_F(LocalStorageFixture, ASaveOnAFullDiskKeepsTheOldFileAndTheGameGoesOn) {
    SaveSoundOn(1);
    Engine::LogCapture capture;
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // Writing past the file size limit raises SIGXFSZ, which ends the process by default. Once it
    // is ignored, the write fails with an error that Save can handle, so this must come before the
    // limit is lowered.
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    // Lets a file grow to 8 bytes, less than any save needs. Only the soft limit is lowered; with
    // the hard one unchanged, the process may raise it again.
    tiny.rlim_cur = 8;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    bool calledBack = false;
    profile.Inventory().Inventory().UpdateConsumables({{"SoundOn", 2}});
    storage.Save([&] { calledBack = true; });
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The handler returns after the limit has been raised, and both before the checks, so that
    // later writes by the test program are not affected.
    std::signal(SIGXFSZ, previousHandler);

    // A failed save still runs its callback, so a caller waiting for it is not left hanging.
    EXPECT_TRUE(calledBack);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Saving save failed"));
    // The failed write left the old file whole. The profile in memory still holds 2, which is what
    // the next Save writes.
    EXPECT_EQ(LoadSoundOn(), 1);
    storage.Save(nullptr);  // room again: the next save goes through
    EXPECT_EQ(LoadSoundOn(), 2);
}
