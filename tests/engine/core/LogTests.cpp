/*
 * Exercises the engine's log: delivery to listeners, parsing of level names, and the log file with
 * its size cap and single old file. LogCapture collects lines in memory, while the file tests open
 * the log in a temporary folder, write past the cap and read the results back. The log is reached
 * through static calls, so an opened file stays in use until CloseFile, and the tests call that
 * before judging final sizes.
 */
#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string ReadFile(const std::filesystem::path& file) {
    // A file that cannot be opened yields an empty string, so a failed read shows up as missing
    // text in the checks.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(LogTests, CaptureSeesEveryLevelAndListenersStopWhenDisposed) {
    Engine::LogCapture capture;
    Engine::Log::Info("plain info");
    Engine::Log::Warning("a warning");
    Engine::Log::Error("an error");
    Engine::Log::Exception("boom");
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "a warning"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Exception, "boom"));
    // Exception is a level of its own, not a kind of Error, so a search by level must keep them
    // apart.
    EXPECT_FALSE(capture.Contains(Engine::LogLevel::Error, "boom"));
    EXPECT_EQ(capture.Count(Engine::LogLevel::Info), 1U);

    int heard = 0;
    // The comparison adds 1 for an exception and 0 for anything else. Only "first" arrives before
    // Dispose, so the count ends at 1.
    auto listener = Engine::Log::Listen([&](Engine::LogLevel level, std::string_view) { heard += level == Engine::LogLevel::Exception; });
    Engine::Log::Exception("first");
    listener.Dispose();
    Engine::Log::Exception("second");
    EXPECT_EQ(heard, 1);
}

TEST(LogTests, LevelNamesParse) {
    Engine::LogLevel level{};
    EXPECT_TRUE(Engine::TryParseLogLevel("WARNING", level));
    EXPECT_EQ(level, Engine::LogLevel::Warning);
    EXPECT_FALSE(Engine::TryParseLogLevel("verbose", level));
}

TEST(LogTests, TheLogFileIsRotatedOnceItOutgrowsItsCap) {
    Tessera::Tests::TempFolder folder;
    const auto file = folder.Path() / "tessera.log";
    const auto old = folder.Path() / "tessera.1.log";
    constexpr std::size_t cap = 4096;
    // A log left far over the cap by an earlier run.
    std::ofstream(file, std::ios::binary) << std::string(5 * cap, 'x') << "\n";

    Engine::LogCapture quiet;
    // The file holds 5 * 4096 + 1 = 20481 bytes at this point, so opening it has to move it aside
    // before the first line is written.
    ASSERT_TRUE(Engine::Log::OpenFile(file, cap));
    Engine::Log::Info("first line of this run");
    Engine::Log::Error("flushed");  // errors flush the file at once
    // Position 0 means the old file begins with the earlier run's content, untouched.
    EXPECT_EQ(ReadFile(old).find(std::string(5 * cap, 'x')), 0U) << "the earlier run's log is kept as the old file";
    EXPECT_NE(ReadFile(file).find("first line of this run"), std::string::npos);
    EXPECT_LT(std::filesystem::file_size(file), cap);

    // At 64 characters or more per line, 400 lines make at least 25600, over six times the cap, so
    // the file rotates repeatedly.
    for (int line = 0; line < 400; ++line) {
        Engine::Log::Info("a long run writes line " + std::to_string(line) + std::string(40, '.'));
    }
    Engine::Log::Error("last line");
    Engine::Log::CloseFile();
    EXPECT_LE(std::filesystem::file_size(file), cap);
    // The 20481-byte file from the earlier run must have been replaced by a later rotation to meet
    // this.
    EXPECT_LE(std::filesystem::file_size(old), cap) << "the oldest lines went";
    EXPECT_NE(ReadFile(file).find("last line"), std::string::npos);
    EXPECT_NE(ReadFile(old).find("a long run writes line"), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), std::filesystem::directory_iterator()), 2)
        << "one old file, no more";
}

// A link left at the log's name, or at its old file's, never gets the game's lines: what it points at stays as it was.
TEST(LogTests, ALinkAtTheLogsNameIsReplacedAndItsTargetNeverWritten) {
    Tessera::Tests::TempFolder folder;
    const auto file = folder.Path() / "tessera.log";
    const auto old = folder.Path() / "tessera.1.log";
    const auto target = folder.Path() / "someone_elses.txt";
    std::ofstream(target, std::ios::binary) << "theirs\n";
    std::filesystem::create_symlink(target, file);
    // Both names point at the same target, so writing through either link, at opening or at
    // rotation, would change it.
    std::filesystem::create_symlink(target, old);

    constexpr std::size_t cap = 4096;
    Engine::LogCapture capture;
    ASSERT_TRUE(Engine::Log::OpenFile(file, cap));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "was a link; it is replaced by a file of its own"));
    // At least 60 characters each, so 200 lines come to 12000 or more against a cap of 4096.
    for (int line = 0; line < 200; ++line) {  // past the cap: rotated at least once
        Engine::Log::Info("a line of this run " + std::to_string(line) + std::string(40, '.'));
    }
    Engine::Log::Error("last line");
    Engine::Log::CloseFile();
    EXPECT_EQ(ReadFile(target), "theirs\n");
    // is_symlink looks at the name itself without following it, so this proves the link was
    // replaced.
    EXPECT_FALSE(std::filesystem::is_symlink(file));
    EXPECT_NE(ReadFile(file).find("last line"), std::string::npos);
    EXPECT_NE(ReadFile(old).find("a line of this run"), std::string::npos);
}

TEST(LogTests, AFileThatCannotBeOpenedIsReportedAndTheConsoleGoesOn) {
    Tessera::Tests::TempFolder folder;
    Engine::LogCapture capture;
    EXPECT_FALSE(Engine::Log::OpenFile(folder.Path()));  // a folder, not a file
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Cannot open the log file"));
    // A failed open must leave the rest of logging working, so listeners still get later lines.
    Engine::Log::Info("still heard");
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "still heard"));
}
