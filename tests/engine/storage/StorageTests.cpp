#include "engine/core/LogCapture.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FilePreferences.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <fstream>

TEST(FilePreferencesTests, RoundTripsEveryTypeThroughTheFile) {
    Tessera::Tests::TempFolder temp;
    Engine::DataFolder folder(temp.Path());
    {
        Engine::FilePreferences preferences(folder);
        preferences.SetString("Key", "profile \xff text");  // invalid UTF-8 must not throw on flush
        preferences.SetInt("ShowInterstitialTime", 45);
        preferences.SetFloat("Volume", 0.5F);
        preferences.SetInt("Gone", 1);
        preferences.DeleteKey("Gone");
        ASSERT_TRUE(preferences.Flush());
    }
    Engine::FilePreferences reloaded(folder);
    EXPECT_EQ(reloaded.GetInt("ShowInterstitialTime"), 45);
    EXPECT_FLOAT_EQ(reloaded.GetFloat("Volume"), 0.5F);
    EXPECT_TRUE(reloaded.HasKey("Key"));
    EXPECT_FALSE(reloaded.HasKey("Gone"));
    EXPECT_EQ(reloaded.GetInt("Key", -1), -1);  // wrong type answers the fallback
    EXPECT_EQ(reloaded.GetString("Missing", "none"), "none");
}

TEST(FilePreferencesTests, CorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
    Tessera::Tests::TempFolder temp;
    Engine::DataFolder folder(temp.Path());
    for (const std::string broken : {"{\"Key\": tru", "[1, 2]", "\x00\x01garbage"}) {
        folder.Delete("preferences.json.corrupt");
        ASSERT_TRUE(folder.WriteText("preferences.json", broken));
        Engine::LogCapture capture;
        Engine::FilePreferences preferences(folder);
        EXPECT_FALSE(preferences.HasKey("Key"));
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "preferences.json is not valid")) << broken;
        EXPECT_EQ(folder.ReadText("preferences.json.corrupt"), broken);
    }
}

TEST(AtomicFileTests, FailedWriteLeavesTheOldFileIntact) {
    Tessera::Tests::TempFolder temp;
    const auto file = temp.Path() / "save";
    ASSERT_TRUE(Engine::AtomicFile::Write(file, "old content"));
    Engine::LogCapture capture;

    // A full disk, as a file-size limit (works for root too): the write fails midway.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    tiny.rlim_cur = 4;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    const bool written = Engine::AtomicFile::Write(file, "new content that does not fit");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(Engine::AtomicFile::Read(file), "old content");

    if (::geteuid() != 0) {  // root ignores folder permissions
        std::filesystem::permissions(temp.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_FALSE(Engine::AtomicFile::Write(file, "new content"));
        std::filesystem::permissions(temp.Path(), std::filesystem::perms::owner_all);
        EXPECT_EQ(Engine::AtomicFile::Read(file), "old content");
    }
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Cannot write"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()), {}), 1);  // no temporary left behind
}

TEST(AtomicFileTests, WriteIntoAMissingFolderFailsCleanlyAndReplacingWorks) {
    Tessera::Tests::TempFolder temp;
    Engine::LogCapture capture;
    EXPECT_FALSE(Engine::AtomicFile::Write(temp.Path() / "absent" / "save", "x"));
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1U);
    const auto file = temp.Path() / "save";
    ASSERT_TRUE(Engine::AtomicFile::Write(file, "one"));
    ASSERT_TRUE(Engine::AtomicFile::Write(file, "two"));
    EXPECT_EQ(Engine::AtomicFile::Read(file), "two");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()), {}), 1);  // no temporary left behind
    EXPECT_FALSE(Engine::AtomicFile::Read(temp.Path() / "nothing"));
}

TEST(DataFolderTests, NamesCannotLeaveTheFolderAndPatternsMatch) {
    Tessera::Tests::TempFolder temp;
    Engine::DataFolder folder(temp.Path() / "data");
    Engine::LogCapture capture;
    for (const char* bad : {"../escape", "/etc/passwd", "a/b", "..", ""}) {
        EXPECT_FALSE(folder.WriteText(bad, "x")) << bad;
    }
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "escape"));
    ASSERT_TRUE(folder.WriteText("2026-12-23_10-00-00.rec", "[]"));
    ASSERT_TRUE(folder.WriteText("2026-12-24_10-00-00.rec", "[]"));
    ASSERT_TRUE(folder.WriteText("save", "{}"));
    EXPECT_EQ(folder.ListFiles("*.rec"), (std::vector<std::string>{"2026-12-23_10-00-00.rec", "2026-12-24_10-00-00.rec"}));
    EXPECT_TRUE(Engine::DataFolder::MatchesPattern("progress_Stage_v1.txt", "progress_*_v?.txt"));
    EXPECT_FALSE(Engine::DataFolder::MatchesPattern("progress_Stage_v1.txt.bak", "progress_*_v?.txt"));
    EXPECT_FALSE(Engine::DataFolder::MatchesPattern(std::string(200, 'a'), std::string(50, '*') + "b"));
}
