/*
 * Checks that a saved text with a backup beside it survives damage, a full disk and unreadable
 * files without losing the last good version. A write looks at the current main file first: a good
 * one becomes the backup, while a damaged one is set aside as save.corrupt and leaves the backup
 * alone. A read prefers the main file, falls back to the backup, and logs which of them it used.
 * The tests plant and inspect the files directly through DataFolder, next to the BackedUpFile they
 * exercise.
 */
#include "common/storages/BackedUpFile.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/DataFolder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <string>

namespace {

using Engine::LogLevel;

// A "good" text for these tests is one that starts with "ok" and fits in 64 bytes.
bool IsGood(std::string_view text, std::string& problem) {
    // Filled in even for a good text, so problem means something only when the result is false.
    // The size is not checked here: the 64 bytes are the bound given to BackedUpFile in the
    // fixture, which reports a breach in words of its own.
    problem = "no ok";
    return text.substr(0, 2) == "ok";
}

struct BackedUpFileFixture : ::testing::Test {
    Tessera::Tests::TempFolder temp;
    Engine::DataFolder folder{temp.Path()};
    Common::BackedUpFile file{folder, "save", 64, &IsGood};
};

// A full disk for the duration of a scope, as a file-size limit (which holds for root too).
class FullDisk final {
public:
    // Both the limit and the signal setting apply to the whole process, so anything else that
    // writes to a file during this scope is limited too.
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &_saved);
        // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
        // ignored, the write returns an error instead, as it would on a full disk.
        _previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = _saved;
        // Only the soft limit is lowered, because a process without privileges could not raise the
        // hard limit again. Four bytes let the start of a text through, so a longer write fails
        // partway and not at its first byte.
        tiny.rlim_cur = 4;
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    // The limit is lifted before the signal gets its old handling back, so no write can meet the
    // low limit while the signal is deadly.
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, _previous);
    }
    // A copy's destructor would lift the limit while the original still relies on it.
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
    // The third write moves "ok two" into the backup and "ok one" is lost: one earlier version is
    // kept, not a history.
    ASSERT_TRUE(file.Write("ok three"));
    EXPECT_EQ(folder.ReadText("save"), "ok three");
    EXPECT_EQ(folder.ReadText("save.bak"), "ok two");
    EXPECT_EQ(file.Read(), "ok three");
}

TEST_F(BackedUpFileFixture, ReadingFallsBackToTheBackupInOneLineAndKeepsARefusedMainFileAside) {
    // 2 + 63 = 65 bytes, one over the bound. It starts with "ok", so its size is the only reason
    // to refuse it.
    const std::string tooLarge = "ok" + std::string(63, '.');
    struct Case {
        const char* Name;
        std::optional<std::string> Main;  // none: no main file
        std::optional<std::string> Backup;
        std::optional<std::string> Expected;  // none: nothing loaded
        LogLevel Level;
        std::string Line;
    };
    const Case cases[] = {
        {"main good", "ok main", "ok backup", "ok main", LogLevel::Info, "Loaded save"},
        {"main missing", {}, "ok backup", "ok backup", LogLevel::Warning, "save is missing; loaded its backup save.bak"},
        {"main truncated", "o", "ok backup", "ok backup", LogLevel::Warning,
         "save does not hold a valid save (no ok), kept aside as save.corrupt; loaded its backup save.bak"},
        {"main empty", "", "ok backup", "ok backup", LogLevel::Warning,
         "save does not hold a valid save (no ok), kept aside as save.corrupt; loaded its backup save.bak"},
        {"main too large", tooLarge, "ok backup", "ok backup", LogLevel::Warning,
         "save is 65 bytes, more than the 64 it may hold, kept aside as save.corrupt; loaded its backup save.bak"},
        {"both damaged",
         "bad",
         "bad too",
         {},
         LogLevel::Error,
         "save does not hold a valid save (no ok), kept aside as save.corrupt; its backup save.bak does not hold a valid save (no ok), so "
         "nothing was loaded"},
        {"only a damaged backup",
         {},
         "bad",
         {},
         LogLevel::Error,
         "save is missing; its backup save.bak does not hold a valid save (no ok), so nothing was loaded"},
        {"a damaged main without backup",
         "bad",
         {},
         {},
         LogLevel::Error,
         "save does not hold a valid save (no ok), kept aside as save.corrupt; it has no backup, so nothing was loaded"},
        {"nothing saved yet", {}, {}, {}, LogLevel::Info, "No save saved yet"},
    };
    for (const auto& test : cases) {
        // The cases share one folder, so whatever the previous one left, save.corrupt included,
        // has to go first.
        for (const char* name : {"save", "save.bak", "save.corrupt"}) {
            folder.Delete(name);
        }
        if (test.Main) {
            ASSERT_TRUE(folder.WriteText("save", *test.Main));
        }
        if (test.Backup) {
            ASSERT_TRUE(folder.WriteText("save.bak", *test.Backup));
        }
        // Opened after the files are planted, so the single line counted below comes from Read.
        Engine::LogCapture capture;
        EXPECT_EQ(file.Read(), test.Expected) << test.Name;
        // An ASSERT, because the next checks read the first line and there has to be one.
        ASSERT_EQ(capture.Lines().size(), 1U) << test.Name;
        EXPECT_EQ(capture.Lines()[0].Level, test.Level) << test.Name;
        EXPECT_EQ(capture.Lines()[0].Text, test.Line) << test.Name;
        EXPECT_EQ(folder.ReadText("save.bak"), test.Backup) << test.Name << ": reading never changes the backup";
        // A main file that was there but was not returned has been refused. This works only while
        // the main and backup texts of a case differ. With both damaged, the main is "bad" and
        // nothing is expected, so it counts as refused.
        const bool isMainRefused = test.Main && test.Expected != test.Main;
        EXPECT_EQ(folder.ReadText("save.corrupt"), isMainRefused ? test.Main : std::nullopt) << test.Name;
        // A refused main file is moved, not copied: it is no longer found under its old name.
        EXPECT_EQ(folder.Exists("save"), test.Main && !isMainRefused) << test.Name;
    }
}

TEST_F(BackedUpFileFixture, ADamagedMainFileNeverReplacesAGoodBackupAndIsToldOnce) {
    ASSERT_TRUE(folder.WriteText("save", "torn"));
    ASSERT_TRUE(folder.WriteText("save.bak", "ok last good"));
    Engine::LogCapture capture;
    ASSERT_TRUE(file.Write("ok new"));
    EXPECT_EQ(folder.ReadText("save.bak"), "ok last good");
    EXPECT_EQ(folder.ReadText("save"), "ok new");
    EXPECT_EQ(folder.ReadText("save.corrupt"), "torn");
    ASSERT_EQ(capture.Lines().size(), 1U);
    EXPECT_EQ(capture.Lines()[0].Text, "save does not hold a valid save (no ok), kept aside as save.corrupt; its backup stays as it was");

    // Damage found at loading is told there, and the save after it says nothing more.
    ASSERT_TRUE(folder.WriteText("save", "torn again"));
    Engine::LogCapture later;
    EXPECT_EQ(file.Read(), "ok last good");
    // Read has already moved the torn file aside, so this write finds no main file: there is
    // nothing to report and nothing that could replace the backup.
    ASSERT_TRUE(file.Write("ok newer"));
    EXPECT_EQ(later.Lines().size(), 1U);
    EXPECT_EQ(folder.ReadText("save.bak"), "ok last good");
}

TEST_F(BackedUpFileFixture, ATextLargerThanTheBoundIsNeverWritten) {
    ASSERT_TRUE(file.Write("ok one"));
    Engine::LogCapture capture;
    EXPECT_FALSE(file.Write("ok" + std::string(63, '.')));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Saving save refused: 65 bytes are more than the 64 it may hold"));
    EXPECT_EQ(file.Read(), "ok one");
    // The refusal comes before any file is touched; otherwise "ok one" would already have become
    // the backup.
    EXPECT_FALSE(folder.Exists("save.bak"));
}

TEST_F(BackedUpFileFixture, AWriteOnAFullDiskIsLoggedKeepsTheOldFileAndTheNextOneSucceeds) {
    ASSERT_TRUE(file.Write("ok old"));
    Engine::LogCapture capture;
    // Starts as true, so that only a write that reports failure can satisfy the check below.
    bool written = true;
    {
        // The limit ends with this block, before the later write that has to succeed.
        FullDisk full;
        written = file.Write("ok new content that does not fit");
    }
    EXPECT_FALSE(written);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Saving save failed; the previous version is kept"));
    EXPECT_EQ(file.Read(), "ok old");
    EXPECT_EQ(folder.ReadText("save.bak"), "ok old") << "the backup is a second name of the old file: whole, and no write";
    EXPECT_TRUE(file.Write("ok later"));
    EXPECT_EQ(file.Read(), "ok later");
    // The main file was still "ok old" when this write began, so it becomes the backup again,
    // although save.bak already held that same text.
    EXPECT_EQ(folder.ReadText("save.bak"), "ok old");
}

TEST_F(BackedUpFileFixture, DeleteRemovesBothAndMissingFilesAreFine) {
    // Nothing has been saved yet, and deleting nothing counts as success.
    EXPECT_TRUE(file.Delete());
    ASSERT_TRUE(file.Write("ok one"));
    // The second write is what creates a backup, so that Delete has two files to remove.
    ASSERT_TRUE(file.Write("ok two"));
    EXPECT_TRUE(file.Delete());
    EXPECT_FALSE(file.Exists());
    EXPECT_FALSE(folder.Exists("save.bak"));
}

TEST_F(BackedUpFileFixture, AnUnreadableMainFileIsNeitherClaimedKeptAsideNorWrittenOver) {
    ASSERT_TRUE(file.Write("ok one"));
    ASSERT_TRUE(file.Write("ok two"));
    if (::geteuid() != 0) {  // root reads whatever the permissions say
        // The content is good but cannot be seen, which is not the same as damaged: the file may
        // not be set aside, and a write may not replace it.
        std::filesystem::permissions(temp.Path() / "save", std::filesystem::perms::none);
        Engine::LogCapture capture;
        EXPECT_EQ(file.Read(), "ok one");
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "Cannot read"));
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "save cannot be read and is left as it is; loaded its backup save.bak"));
        EXPECT_FALSE(file.Write("ok three"));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "Saving save skipped: save cannot be read and is left as it is"));
        EXPECT_FALSE(folder.Exists("save.corrupt"));
        // Access has to come back before the checks below can read the file and show that it still
        // holds "ok two".
        std::filesystem::permissions(temp.Path() / "save", std::filesystem::perms::owner_all);
        EXPECT_EQ(folder.ReadText("save"), "ok two");
        EXPECT_EQ(folder.ReadText("save.bak"), "ok one");
    }
    // A folder where the file should be: not a file that can be read, nor replaced.
    folder.Delete("save");
    // Whether or not the block above ran, save.bak holds "ok one" at this point, so the fallback
    // has something to load.
    std::filesystem::create_directory(temp.Path() / "save");
    Engine::LogCapture capture;
    EXPECT_EQ(file.Read(), "ok one");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "loaded its backup save.bak"));
    EXPECT_FALSE(file.Write("ok three")) << "the folder cannot be replaced";
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Saving save failed"));
    // The failed write must not take the folder for a previous version and put it in place of the
    // backup.
    EXPECT_EQ(folder.ReadText("save.bak"), "ok one");
}
