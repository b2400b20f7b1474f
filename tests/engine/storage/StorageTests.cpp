/*
 * Runs the storage layer against a real temporary folder: AtomicFile replaces whole files,
 * DataFolder maps plain names to files of one folder, and FilePreferences keeps typed values that
 * reach preferences.json on Flush. The cases provoke failures with permissions, a file-size limit,
 * links, a pipe and damaged JSON, then check what is left on disk. Log lines are observed through
 * a LogCapture created before the call that is to write them. Permissions and limits that a test
 * changes are put back before it checks the files.
 */
#include "engine/core/LogCapture.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FilePreferences.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
    // A second store on the same folder starts from the file alone, so the values below prove what
    // was written rather than what the first one held in memory.
    Engine::FilePreferences reloaded(folder);
    EXPECT_EQ(reloaded.GetInt("ShowInterstitialTime"), 45);
    EXPECT_FLOAT_EQ(reloaded.GetFloat("Volume"), 0.5F);
    EXPECT_TRUE(reloaded.HasKey("Key"));
    EXPECT_FALSE(reloaded.HasKey("Gone"));
    EXPECT_EQ(reloaded.GetInt("Key", -1), -1);  // wrong type answers the fallback
    EXPECT_EQ(reloaded.GetString("Missing", "none"), "none");
}

// The game sets its preferences again at every save of a turn: a value that
// did not change is no reason to write and flush the file.
TEST(FilePreferencesTests, OnlyAChangeIsWritten) {
    Tessera::Tests::TempFolder temp;
    Engine::DataFolder folder(temp.Path());
    Engine::FilePreferences preferences(folder);
    preferences.SetString("Key", "null");
    preferences.SetInt("Count", 3);
    preferences.SetFloat("Volume", 0.5F);
    // This flush leaves nothing pending, so each case below starts from a store that matches its
    // last written state.
    ASSERT_TRUE(preferences.Flush());
    // The cases share one store and run in order: the first four repeat what it already holds, the
    // last three change it. Moving a changing case forward would alter what counts as the same
    // value for those after it.
    const struct {
        const char* Name;
        std::function<void()> Set;
        bool IsWritten;
    } cases[] = {
        {"the same text", [&] { preferences.SetString("Key", "null"); }, false},
        {"the same number", [&] { preferences.SetInt("Count", 3); }, false},
        {"the same fraction", [&] { preferences.SetFloat("Volume", 0.5F); }, false},
        {"a missing key deleted", [&] { preferences.DeleteKey("Absent"); }, false},
        {"another text", [&] { preferences.SetString("Key", "{}"); }, true},
        {"another number", [&] { preferences.SetInt("Count", 4); }, true},
        {"a key deleted", [&] { preferences.DeleteKey("Volume"); }, true},
    };
    for (const auto& test : cases) {
        // A mark in the file shows whether the flush wrote over it.
        ASSERT_TRUE(folder.WriteText("preferences.json", "{\"Mark\": 1}"));
        test.Set();
        // Fails only when a call that changes nothing marks the store as dirty; for the changing
        // cases the file comparison below decides.
        EXPECT_FALSE(preferences.IsDirty() && !test.IsWritten) << test.Name;
        // Flush answers true also when there is nothing to write, so its result alone does not
        // tell whether the file was touched.
        ASSERT_TRUE(preferences.Flush()) << test.Name;
        // The store does not reread the file, so the mark survives an idle flush and disappears
        // when the store's own content is written.
        EXPECT_EQ(folder.ReadText("preferences.json") != "{\"Mark\": 1}", test.IsWritten) << test.Name;
    }
}

TEST(FilePreferencesTests, ADamagedFileIsKeptAsideTheStoreStartsEmptyAndTheNextFlushIsClean) {
    Tessera::Tests::TempFolder temp;
    Engine::DataFolder folder(temp.Path());
    // Builds objects nested to the given depth around the number 1: nested(2) gives {"a":{"a":1}}.
    const auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) {
            text += "{\"a\":";
        }
        return text + "1" + std::string(static_cast<std::size_t>(depth), '}');
    };
    // The wrapping {"Key":" and "} add 8 and 2 bytes to the 1048576 of the filler, which makes the
    // 1048586 bytes named in the expected message.
    const std::string tooLarge = "{\"Key\":\"" + std::string(Engine::FilePreferences::MaxFileBytes, 'x') + "\"}";
    struct Case {
        std::string Name;
        std::string Text;
        std::string Line;
    };
    // Each Line is a part of the expected message, not all of it. The binary text is given its
    // length of 9 because its leading zero byte would otherwise end it at once. The text nested
    // 100000 deep takes 5 bytes to open and 1 to close each level, 600001 in all, so it passes the
    // size bound and is stopped by the depth check.
    const std::vector<Case> cases{
        {"cut off", "{\"Key\": tru", "preferences.json is not valid JSON; kept aside as preferences.json.corrupt and starting empty"},
        {"a list", "[1, 2]", "preferences.json is not valid: it is not one JSON object; kept aside"},
        {"binary", std::string("\x00\x01garbage", 9), "preferences.json is not valid JSON; kept aside"},
        // Deep enough to overflow the stack of a recursive writer, and small enough to pass the size bound.
        {"nested 100000 deep", nested(100000), "preferences.json is not valid: it nests deeper than 256 levels; kept aside"},
        {"nested one past the bound", nested(Engine::FilePreferences::MaxDepth + 1), "it nests deeper than 256 levels"},
        {"too large", tooLarge, "preferences.json is 1048586 bytes, more than the 1048576 preferences may hold; kept aside"},
    };
    for (const auto& c : cases) {
        // Removes the copy kept by the previous case, so that the one compared below can only come
        // from this pass.
        folder.Delete("preferences.json.corrupt");
        ASSERT_TRUE(folder.WriteText("preferences.json", c.Text));
        // The file is read and judged in the constructor of the store, so the capture has to be in
        // place before it.
        Engine::LogCapture capture;
        Engine::FilePreferences preferences(folder);
        EXPECT_FALSE(preferences.HasKey("Key")) << c.Name;
        // One damaged file gives exactly one line; the assertion also guards the indexing that
        // follows.
        ASSERT_EQ(capture.Lines().size(), 1U) << c.Name;
        EXPECT_EQ(capture.Lines()[0].Level, Engine::LogLevel::Error) << c.Name;
        EXPECT_NE(capture.Lines()[0].Text.find(c.Line), std::string::npos) << c.Name << ": " << capture.Lines()[0].Text;
        // The copy set aside must hold the damaged text byte for byte, including zero bytes and
        // oversized content.
        EXPECT_EQ(folder.ReadText("preferences.json.corrupt"), c.Text) << c.Name;
        preferences.SetString("Key", "null");
        ASSERT_TRUE(preferences.Flush()) << c.Name;
        // Nothing of the damaged text returns: the new file holds just the key set after the
        // failed load.
        EXPECT_EQ(folder.ReadText("preferences.json"), "{\n  \"Key\": \"null\"\n}") << c.Name;
    }
    // The counterpart of the case one past the bound: exactly MaxDepth levels are still accepted,
    // without a log line.
    ASSERT_TRUE(folder.WriteText("preferences.json", nested(Engine::FilePreferences::MaxDepth)));
    Engine::LogCapture capture;
    Engine::FilePreferences deepest(folder);
    EXPECT_TRUE(deepest.HasKey("a")) << "nesting up to the bound is read";
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(FilePreferencesTests, AFileThatCannotBeReadIsNeitherClaimedKeptAsideNorWrittenOver) {
    Tessera::Tests::TempFolder temp;
    Engine::DataFolder folder(temp.Path());
    const std::string players = "{\"Key\": \"null\", \"ShowInterstitialTime\": 45}";
    ASSERT_TRUE(folder.WriteText("preferences.json", players));
    if (::geteuid() != 0) {  // root reads whatever the permissions say
        // Only the file is closed; the folder stays writable, so renaming or replacing the file
        // would succeed. That it stays in place is therefore the store's decision and not the
        // system's.
        std::filesystem::permissions(temp.Path() / "preferences.json", std::filesystem::perms::none);
        Engine::LogCapture capture;
        Engine::FilePreferences preferences(folder);
        EXPECT_FALSE(preferences.HasKey("Key"));
        EXPECT_TRUE(capture.Contains(
            Engine::LogLevel::Error,
            "Preferences file preferences.json cannot be read; starting with empty preferences, which are not saved over it"));
        EXPECT_FALSE(capture.Contains(Engine::LogLevel::Error, "kept aside"));
        // A real change gives Flush something to write, so the false below is a refusal to replace
        // content that was never read.
        preferences.SetInt("ShowInterstitialTime", 0);
        EXPECT_FALSE(preferences.Flush());
        std::filesystem::permissions(temp.Path() / "preferences.json",
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        EXPECT_EQ(folder.ReadText("preferences.json"), players);
        EXPECT_FALSE(folder.Exists("preferences.json.corrupt"));
    }
    // A damaged file that cannot be moved aside (a read-only folder) is not written over either.
    ASSERT_TRUE(folder.WriteText("preferences.json", "[damaged"));
    if (::geteuid() != 0) {  // root ignores folder permissions
        // Without write permission on the folder its files can still be read, but none can be
        // created, renamed or removed, so moving the damaged file aside fails.
        std::filesystem::permissions(temp.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        Engine::LogCapture capture;
        Engine::FilePreferences preferences(folder);
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "preferences.json is not valid JSON and could not be kept aside"));
        // No value was set here, and Flush still answers false.
        EXPECT_FALSE(preferences.Flush());
        // Write permission is needed again before anything in the folder can be removed.
        std::filesystem::permissions(temp.Path(), std::filesystem::perms::owner_all);
        EXPECT_EQ(folder.ReadText("preferences.json"), "[damaged");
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
    // Exceeding the limit raises SIGXFSZ, whose default action ends the process. Ignored, it lets
    // the write return an error that AtomicFile can handle.
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    // Only the soft limit is lowered: a process without privileges could not raise the hard one
    // again. Four bytes let the write begin but not finish.
    tiny.rlim_cur = 4;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    // The result is kept and checked after the limit is restored, since the limit holds for every
    // file the process writes, including any the test output goes to.
    const bool written = Engine::AtomicFile::Write(file, "new content that does not fit");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(Engine::AtomicFile::Read(file), "old content");

    if (::geteuid() != 0) {  // root ignores folder permissions
        std::filesystem::permissions(temp.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        // The file itself is still writable, so false also shows that the write does not fall back
        // to changing it in place.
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
    // The missing parent folder is not created on the way; the write fails and logs one error.
    EXPECT_FALSE(Engine::AtomicFile::Write(temp.Path() / "absent" / "save", "x"));
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1U);
    const auto file = temp.Path() / "save";
    ASSERT_TRUE(Engine::AtomicFile::Write(file, "one"));
    ASSERT_TRUE(Engine::AtomicFile::Write(file, "two"));
    EXPECT_EQ(Engine::AtomicFile::Read(file), "two");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()), {}), 1);  // no temporary left behind
    // A missing file gives an empty result, which is distinct from the empty text of an empty
    // file.
    EXPECT_FALSE(Engine::AtomicFile::Read(temp.Path() / "nothing"));
}

TEST(DataFolderTests, ASecondNameKeepsTheOldVersionThroughTheNextWrite) {
    Tessera::Tests::TempFolder temp;
    Engine::DataFolder folder(temp.Path());
    ASSERT_TRUE(folder.WriteText("save", "one"));
    ASSERT_TRUE(folder.WriteText("save.bak", "older"));
    // The second name already exists with other content, so linking has to replace it and not
    // merely create it.
    ASSERT_TRUE(folder.LinkAs("save", "save.bak"));
    EXPECT_EQ(folder.ReadText("save.bak"), "one") << "replaced";
    // If the write changed the file in place, both names would show "two"; the backup depends on
    // the write putting a new file under the first name.
    ASSERT_TRUE(folder.WriteText("save", "two"));
    EXPECT_EQ(folder.ReadText("save"), "two");
    EXPECT_EQ(folder.ReadText("save.bak"), "one") << "an atomic write gives the name a new file";
    // A missing source fails without removing the backup that already carries the second name.
    EXPECT_FALSE(folder.LinkAs("missing", "save.bak"));
    EXPECT_EQ(folder.ReadText("save.bak"), "one");
    EXPECT_EQ(folder.ListFiles("*"), (std::vector<std::string>{"save", "save.bak"})) << "no temporary name left behind";
}

// How the game learns that progress is not kept: the system's reason of a
// failed write, once, until the next failure.
TEST(DataFolderTests, AFailedWriteKeepsItsReasonUntilAsked) {
    Tessera::Tests::TempFolder temp;
    Engine::DataFolder folder(temp.Path());
    Engine::LogCapture capture;
    EXPECT_FALSE(folder.TakeWriteFailure());
    ASSERT_TRUE(folder.WriteText("save", "one"));
    EXPECT_FALSE(folder.TakeWriteFailure());
    std::filesystem::create_directory(temp.Path() / "board");  // a folder where the file should be
    EXPECT_FALSE(folder.WriteText("board", "x"));
    ASSERT_TRUE(folder.WriteText("save", "two")) << "a write that works later does not hide the failure";
    // The successful write in between neither clears nor replaces the stored reason; taking it is
    // what clears it.
    EXPECT_EQ(folder.TakeWriteFailure(), std::make_error_code(std::errc::is_a_directory));
    EXPECT_FALSE(folder.TakeWriteFailure()) << "told once";
    EXPECT_FALSE(folder.WriteText("../outside", "x"));
    EXPECT_FALSE(folder.TakeWriteFailure()) << "a refused name is the caller's fault, not the folder's";
}

TEST(DataFolderTests, NamesCannotLeaveTheFolderAndPatternsMatch) {
    Tessera::Tests::TempFolder temp;
    // The data folder lies one level below the temporary one, so "../escape" would land where the
    // test can look for it.
    Engine::DataFolder folder(temp.Path() / "data");
    Engine::LogCapture capture;
    // "a/b" would stay inside the folder but is refused as well: a name may not contain a path
    // separator.
    for (const char* bad : {"../escape", "/etc/passwd", "a/b", "..", ""}) {
        EXPECT_FALSE(folder.WriteText(bad, "x")) << bad;
    }
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "escape"));
    ASSERT_TRUE(folder.WriteText("2026-12-23_10-00-00.rec", "[]"));
    ASSERT_TRUE(folder.WriteText("2026-12-24_10-00-00.rec", "[]"));
    ASSERT_TRUE(folder.WriteText("save", "{}"));
    EXPECT_EQ(folder.ListFiles("*.rec"), (std::vector<std::string>{"2026-12-23_10-00-00.rec", "2026-12-24_10-00-00.rec"}));
    // Here * stands for "Stage" and ? for the single character "1". The pattern must cover the
    // whole name, so the same name with .bak after it does not match.
    EXPECT_TRUE(Engine::DataFolder::MatchesPattern("progress_Stage_v1.txt", "progress_*_v?.txt"));
    EXPECT_FALSE(Engine::DataFolder::MatchesPattern("progress_Stage_v1.txt.bak", "progress_*_v?.txt"));
    // There is no b to find, so a matcher that tried every way of sharing 200 letters among 50
    // stars would practically never finish.
    EXPECT_FALSE(Engine::DataFolder::MatchesPattern(std::string(200, 'a'), std::string(50, '*') + "b"));
}

TEST(DataFolderTests, AppendingCreatesTheFileThenAddsAtItsEndAndRefusesWhatCannotBeAFile) {
    Tessera::Tests::TempFolder temp;
    Engine::DataFolder folder(temp.Path());
    Engine::LogCapture capture;
    ASSERT_TRUE(folder.AppendText("events.jsonl", "{\"n\":1}\n"));
    ASSERT_TRUE(folder.AppendText("events.jsonl", "{\"n\":2}\n"));
    EXPECT_EQ(folder.ReadText("events.jsonl"), std::optional<std::string>("{\"n\":1}\n{\"n\":2}\n"));
    EXPECT_FALSE(folder.AppendText("../escape", "x"));
    std::filesystem::create_directories(temp.Path() / "taken");
    EXPECT_FALSE(folder.AppendText("taken", "x")) << "a folder of that name";
    // Opening a pipe for writing normally blocks until a reader appears. The mode lets the owner
    // write, so the refusal below does not come from permissions.
    ASSERT_EQ(::mkfifo((temp.Path() / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(folder.AppendText("pipe", "x")) << "a pipe nobody reads: refused at once, never waited on";
}

TEST(DataFolderTests, AppendingToALinkReplacesTheLinkAndLeavesItsTargetAlone) {
    Tessera::Tests::TempFolder temp;
    // The link's target lies outside the data folder but inside the temporary one.
    Engine::DataFolder folder(temp.Path() / "data");
    const auto target = temp.Path() / "someone_elses.txt";
    for (const bool isTargetThere : {true, false}) {
        std::filesystem::remove(target);
        if (isTargetThere) {
            std::ofstream(target, std::ios::binary) << "theirs\n";
        }
        // The previous pass left a regular file under this name, and creating the link would fail
        // while it exists.
        folder.Delete("events.jsonl");
        std::filesystem::create_symlink(target, temp.Path() / "data" / "events.jsonl");
        Engine::LogCapture capture;
        ASSERT_TRUE(folder.AppendText("events.jsonl", "{\"n\":1}\n"));
        // The first append has already put a regular file in the link's place, so this one adds to
        // it and gives no second warning.
        ASSERT_TRUE(folder.AppendText("events.jsonl", "{\"n\":2}\n"));
        // The text of the target is not carried over: the new file starts with the first appended
        // line.
        EXPECT_EQ(folder.ReadText("events.jsonl"), std::optional<std::string>("{\"n\":1}\n{\"n\":2}\n"));
        EXPECT_FALSE(std::filesystem::is_symlink(temp.Path() / "data" / "events.jsonl"));
        EXPECT_EQ(std::filesystem::exists(target), isTargetThere) << "a dangling link creates nothing where it points";
        if (isTargetThere) {
            EXPECT_EQ(Engine::AtomicFile::Read(target), "theirs\n");
        }
        EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 1U) << "said once";
    }
}
