/*
 * Tests a storage that keeps a bare record under one preferences key instead of real progress.
 * Whether a readable record was there decides if a save writes "{}" or "null", and each save also
 * flushes the preferences to disk. The disk is checked through a second preferences object on the
 * same folder, which can't see unflushed values.
 */
#include "engine/core/LogCapture.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FilePreferences.h"
#include "game/profile/PreferencesStorage.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Tessera::Storages::PreferencesStorage;

struct PreferencesStorageFixture : ::testing::Test {
    Tessera::Tests::TempFolder temp;
    Engine::DataFolder folder{temp.Path()};
    Engine::FilePreferences preferences{folder};

    // What another run would read from disk under the key.
    std::string OnDisk() { return Engine::FilePreferences(folder).GetString(PreferencesStorage::Key, "<absent>"); }
};

}  // namespace

TEST_F(PreferencesStorageFixture, TheStoredRecordDecidesWhatEverySaveWritesAndEverySaveFlushes) {
    struct Case {
        const char* Stored;  // null: key absent
        bool HasRecord;
        const char* Saved;
    };
    // Empty text and "null" count as no record. Any object counts as one, but its members aren't
    // kept: {"Old":1} is saved as {}.
    const Case cases[] = {
        {nullptr, false, "null"}, {"", false, "null"}, {"null", false, "null"}, {"{}", true, "{}"}, {"{\"Old\":1}", true, "{}"},
    };
    for (const auto& test : cases) {
        preferences.DeleteAll();
        if (test.Stored) {
            preferences.SetString(PreferencesStorage::Key, test.Stored);
        }
        preferences.SetInt("ShowInterstitialTime", 12);  // another key, not yet on disk
        // Built after the key is set, so that it meets the record of this case.
        PreferencesStorage storage(preferences);
        EXPECT_EQ(storage.HasLocalData(), test.HasRecord) << (test.Stored ? test.Stored : "absent");
        bool calledBack = false;
        storage.Save([&] { calledBack = true; });
        EXPECT_TRUE(calledBack);
        EXPECT_EQ(OnDisk(), test.Saved);
        EXPECT_EQ(Engine::FilePreferences(folder).GetInt("ShowInterstitialTime"), 12) << "the flush makes the other keys durable";
    }
}

TEST_F(PreferencesStorageFixture, AnUnreadableRecordIsReportedAndTreatedAsNone) {
    // Text that is cut off, and valid JSON that isn't an object. Each gives a warning, and the
    // next save replaces it with "null".
    for (const char* broken : {"{\"Old\":", "[1]", "42"}) {
        preferences.SetString(PreferencesStorage::Key, broken);
        Engine::LogCapture capture;
        PreferencesStorage storage(preferences);
        EXPECT_FALSE(storage.HasLocalData()) << broken;
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "The preferences record under \"Key\" is not readable")) << broken;
        storage.Save(nullptr);
        EXPECT_EQ(OnDisk(), "null");
    }
}

TEST_F(PreferencesStorageFixture, ProgressAndWinsOnlySaveAndLoadOnlyCallsBack) {
    PreferencesStorage storage(preferences);
    int calls = 0;
    storage.Load([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(OnDisk(), "<absent>") << "loading writes nothing";
    storage.SetProgressLevel(64);
    EXPECT_EQ(OnDisk(), "null");
    // Removes the record that SetProgressLevel wrote, also from disk, so the "null" below must
    // come from SetWin.
    preferences.DeleteKey(PreferencesStorage::Key);
    preferences.Flush();
    storage.SetWin();
    EXPECT_EQ(OnDisk(), "null");
    storage.AddLoop();
    // The level of 64, the win and the loop above aren't remembered: the getters still answer 0.
    EXPECT_EQ(storage.GetProgressLevel(), 0);
    EXPECT_EQ(storage.GetWinCountByDifficult(), 0);
    EXPECT_EQ(storage.GetFieldLoop(), 0);
}
