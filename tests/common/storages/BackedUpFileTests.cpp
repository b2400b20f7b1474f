#include "common/storages/BackedUpFile.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/DataFolder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <string>

namespace {

using Engine::LogLevel;

// A "good" text for these tests is one that starts with "ok".
bool IsGood(std::string_view text) { return text.substr(0, 2) == "ok"; }

struct BackedUpFileFixture : ::testing::Test {
    Tessera::Tests::TempFolder temp;
    Engine::DataFolder folder{temp.Path()};
    Common::BackedUpFile file{folder, "save", &IsGood};
};

// A full disk for the duration of a scope, as a file-size limit (which holds for root too).
class FullDisk final {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &_saved);
        _previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = _saved;
        tiny.rlim_cur = 4;
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, _previous);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _saved{};
    void (*_previous)(int) = nullptr;
};

}  // namespace

TEST_F(BackedUpFileFixture, AWriteKeepsThePreviousGoodVersionAsTheBackup) {
    ASSERT_TRUE(file.Write("ok one"));
    EXPECT_FALSE(folder.Exists("save.bak")) << "nothing to keep the first time";
    ASSERT_TRUE(file.Write("ok two"));
    ASSERT_TRUE(file.Write("ok three"));
    EXPECT_EQ(folder.ReadText("save"), "ok three");
    EXPECT_EQ(folder.ReadText("save.bak"), "ok two");
    EXPECT_EQ(file.Read(), "ok three");
}

TEST_F(BackedUpFileFixture, ReadingFallsBackToTheBackupAndSaysWhichItUsed) {
    struct Case {
        const char* Name;
        const char* Main;  // null: no main file
        const char* Backup;
        const char* Expected;  // null: nothing loaded
        LogLevel Level;
        const char* Line;
    };
    const Case cases[] = {
        {"main good", "ok main", "ok backup", "ok main", LogLevel::Info, "Loaded save"},
        {"main missing", nullptr, "ok backup", "ok backup", LogLevel::Warning, "save is missing; loaded its backup save.bak"},
        {"main truncated", "o", "ok backup", "ok backup", LogLevel::Warning, "save is damaged; loaded its backup save.bak"},
        {"main empty", "", "ok backup", "ok backup", LogLevel::Warning, "save is damaged"},
        {"both damaged", "bad", "bad too", nullptr, LogLevel::Error, "save and its backup are damaged or unreadable"},
        {"only a damaged backup", nullptr, "bad", nullptr, LogLevel::Error, "save and its backup are damaged"},
        {"nothing saved yet", nullptr, nullptr, nullptr, LogLevel::Info, "No save saved yet"},
    };
    for (const auto& test : cases) {
        folder.Delete("save");
        folder.Delete("save.bak");
        if (test.Main) {
            ASSERT_TRUE(folder.WriteText("save", test.Main));
        }
        if (test.Backup) {
            ASSERT_TRUE(folder.WriteText("save.bak", test.Backup));
        }
        Engine::LogCapture capture;
        const auto read = file.Read();
        if (test.Expected) {
            EXPECT_EQ(read, test.Expected) << test.Name;
        } else {
            EXPECT_FALSE(read.has_value()) << test.Name;
        }
        EXPECT_TRUE(capture.Contains(test.Level, test.Line)) << test.Name;
        EXPECT_EQ(file.Exists(), test.Main || test.Backup) << test.Name;
    }
}

TEST_F(BackedUpFileFixture, ADamagedMainFileNeverReplacesAGoodBackup) {
    ASSERT_TRUE(folder.WriteText("save", "torn"));
    ASSERT_TRUE(folder.WriteText("save.bak", "ok last good"));
    Engine::LogCapture capture;
    ASSERT_TRUE(file.Write("ok new"));
    EXPECT_EQ(folder.ReadText("save.bak"), "ok last good");
    EXPECT_EQ(folder.ReadText("save"), "ok new");
}

TEST_F(BackedUpFileFixture, AWriteOnAFullDiskIsLoggedKeepsTheOldFileAndTheNextOneSucceeds) {
    ASSERT_TRUE(file.Write("ok old"));
    Engine::LogCapture capture;
    bool written = true;
    {
        FullDisk full;
        written = file.Write("ok new content that does not fit");
    }
    EXPECT_FALSE(written);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Saving save failed; the previous version is kept"));
    EXPECT_EQ(file.Read(), "ok old");
    EXPECT_EQ(folder.ReadText("save.bak"), std::nullopt) << "a failed backup write leaves nothing half-written";
    EXPECT_TRUE(file.Write("ok later"));
    EXPECT_EQ(file.Read(), "ok later");
    EXPECT_EQ(folder.ReadText("save.bak"), "ok old");
}

TEST_F(BackedUpFileFixture, DeleteRemovesBothAndMissingFilesAreFine) {
    EXPECT_TRUE(file.Delete());
    ASSERT_TRUE(file.Write("ok one"));
    ASSERT_TRUE(file.Write("ok two"));
    EXPECT_TRUE(file.Delete());
    EXPECT_FALSE(file.Exists());
    EXPECT_FALSE(folder.Exists("save.bak"));
}

TEST_F(BackedUpFileFixture, AnUnreadableMainFileCountsAsMissing) {
    ASSERT_TRUE(file.Write("ok one"));
    ASSERT_TRUE(file.Write("ok two"));
    if (::geteuid() != 0) {  // root reads whatever the permissions say
        std::filesystem::permissions(temp.Path() / "save", std::filesystem::perms::none);
        Engine::LogCapture capture;
        EXPECT_EQ(file.Read(), "ok one");
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "Cannot read"));
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "loaded its backup save.bak"));
        std::filesystem::permissions(temp.Path() / "save", std::filesystem::perms::owner_all);
    }
    // A folder where the file should be: there, but not a file that can be read.
    folder.Delete("save");
    std::filesystem::create_directory(temp.Path() / "save");
    Engine::LogCapture capture;
    EXPECT_EQ(file.Read(), "ok one");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "loaded its backup save.bak"));
    EXPECT_FALSE(file.Write("ok three")) << "the folder cannot be replaced";
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Saving save failed"));
}
