/*
 * Runs the save writer tool as a separate process and checks the save folder it leaves behind,
 * even when it is killed in the middle of its work. Writer starts the process with its standard
 * output on a pipe, so a test can wait for "ready", read all the output, or kill the process.
 * LoadGeneration then reads the folder through the game's own storage classes and reduces the
 * result to one generation number. A process has to be ended and waited for before its folder is
 * judged, or it could still be writing.
 */
#include "common/inventory/StarterSetConsumablesConfig.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MessageBus.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FilePreferences.h"
#include "game/profile/LocalStorage.h"
#include "game/profile/UserProfile.h"
#include "tests/support/TempFolder.h"
#include "tools/save-writer/SaveGeneration.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Tessera::Tools::SaveGeneration;

// The save writer tool: named by TESSERA_SAVE_WRITER, or built beside the tests.
std::filesystem::path SaveWriterPath() {
    // A variable that is set but empty counts as not set.
    if (const char* named = std::getenv("TESSERA_SAVE_WRITER"); named && *named) {
        return named;
    }
    // With the error code a failed read gives an empty path instead of an exception, and the
    // existence check in each test then reports it. For a test program at build/tests/run the
    // result is build/tools/tessera-save-writer.
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return self.parent_path().parent_path() / "tools" / "tessera-save-writer";
}

// One run of the writer on a folder, reading its standard output.
class Writer final {
public:
    // Runs the tool with these arguments, in the given working folder (else the tests' own).
    Writer(const std::filesystem::path& tool, const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder = {}) {
        // The first descriptor is the reading end, the second the writing end. When no pipe can be
        // made both members stay -1, so IsRunning is false and the destructor has nothing to
        // release.
        int fds[2];
        if (::pipe(fds) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // These actions run in the child, in the order they are added: its standard output becomes
        // the writing end, then it drops the reading end it has no use for.
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        if (!workingFolder.empty()) {
            posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
        }
        const std::string toolText = tool.string();
        // The argument list points into toolText and the caller's strings, which live until the
        // spawn call returns. The null pointer added last marks its end.
        std::vector<char*> argv{const_cast<char*>(toolText.c_str())};
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        if (posix_spawn(&_pid, toolText.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
            // After a failed spawn the content of _pid is not specified, so it is reset before
            // Kill could send a signal to it.
            _pid = -1;
        }
        // The parent's copy of the writing end is closed right after this. While it stayed open, a
        // read would never see the end of the output and ReadToEnd would hang.
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        _output = fds[0];
    }
    // An assertion that ends a test early still passes through here, so no writer is left running
    // or unreaped.
    ~Writer() {
        Kill();
        if (_output >= 0) {
            ::close(_output);
        }
    }
    // Two copies would kill the same process and close the same descriptor twice.
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // True from a successful start until Wait; a process that has ended by itself still counts
    // until then.
    bool IsRunning() const { return _pid > 0; }

    // Waits for "ready": the first save of this run is on disk.
    bool WaitUntilReady() {
        std::string seen;
        // The text is gathered because one read may bring only part of the word, such as "rea".
        while (seen.find("ready\n") == std::string::npos) {
            pollfd wait{_output, POLLIN, 0};
            // The limit is 20 seconds for each wait, not for the whole loop.
            if (::poll(&wait, 1, 20000) <= 0) {
                return false;
            }
            char buffer[64];
            const ssize_t got = ::read(_output, buffer, sizeof buffer);
            // Zero means the tool closed its output without ever saying it was ready.
            if (got <= 0) {
                return false;
            }
            seen.append(buffer, static_cast<std::size_t>(got));
        }
        return true;
    }
    // Everything the tool prints until it closes its output.
    std::string ReadToEnd() {
        std::string seen;
        char buffer[256];
        for (ssize_t got = 0; (got = ::read(_output, buffer, sizeof buffer)) > 0;) {
            seen.append(buffer, static_cast<std::size_t>(got));
        }
        return seen;
    }
    void Kill() {
        // The guard matters: kill with a pid of -1 signals every process the user may signal.
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            // The signal cannot be caught, so the tool gets no chance to finish a save. Waiting
            // makes sure it is gone before the folder is read.
            Wait();
        }
    }
    // The exit status of a run that ends by itself.
    int Wait() {
        int status = 0;
        ::waitpid(_pid, &status, 0);
        // Once reaped, the number may be given to another process; clearing it turns a later Kill
        // into nothing.
        _pid = -1;
        return status;
    }

private:
    pid_t _pid = -1;
    int _output = -1;
};

// Loads the folder as the game does at start-up; none when the result is not one whole generation.
std::optional<std::int32_t> LoadGeneration(const Engine::DataFolder& folder) {
    // Everything is built anew on each call, so the result comes from the disk and not from an
    // earlier load.
    Engine::FilePreferences preferences(folder);
    Engine::MessageBus bus;
    Tessera::Profile::UserProfile profile(bus, Common::StarterSetConsumablesConfig({}), preferences);
    Tessera::Storages::LocalStorage storage(profile, folder);
    // The callback has to come before Load returns; without it the load counts as failed.
    bool calledBack = false;
    storage.Load([&] { calledBack = true; });
    if (!calledBack) {
        return std::nullopt;
    }
    return SaveGeneration::Check(profile.Inventory().Inventory());
}

}  // namespace

TEST(SaveCrashTests, AWriterKilledAtRandomMomentsAlwaysLeavesAWholeSave) {
    const auto tool = SaveWriterPath();
    ASSERT_TRUE(std::filesystem::exists(tool)) << "build the tessera-save-writer target first: " << tool;
    Tessera::Tests::TempFolder temp;
    Engine::DataFolder folder(temp.Path());
    Engine::LogCapture quiet;

    constexpr unsigned Seed = 20261223;
    constexpr int Kills = 25;
    // The fixed seed repeats the delays, up to 20 milliseconds, but where in a save the kill lands
    // still depends on the machine.
    std::mt19937 random(Seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
    std::int32_t last = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        Writer writer(tool, {temp.Path().string()});
        ASSERT_TRUE(writer.IsRunning()) << tool;
        ASSERT_TRUE(writer.WaitUntilReady()) << "run " << kill;
        // Somewhere in the middle of the saves that follow the first one.
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        writer.Kill();

        const auto loaded = LoadGeneration(folder);
        ASSERT_TRUE(loaded.has_value()) << "a torn save after kill " << kill << " (seed " << Seed << ")";
        // "ready" follows a completed save, so each run adds at least one generation to the one it
        // found.
        EXPECT_GE(*loaded, last + 1) << "every run saved at least once before the kill, and a save never goes back";
        last = *loaded;
        // A missing backup is accepted; one that exists has to be readable.
        if (const auto backup = folder.ReadText("save.bak")) {
            std::string problem;
            EXPECT_TRUE(Tessera::Storages::LocalStorage::SavedForm(*backup, problem).has_value())
                << "a torn backup after kill " << kill << ": " << problem;
        }
    }
    EXPECT_GE(last, Kills);
}

TEST(SaveCrashTests, AWriterThatRunsToItsEndLeavesItsLastGeneration) {
    const auto tool = SaveWriterPath();
    ASSERT_TRUE(std::filesystem::exists(tool)) << "build the tessera-save-writer target first: " << tool;
    Tessera::Tests::TempFolder temp;
    Engine::DataFolder folder(temp.Path());
    Engine::LogCapture quiet;
    // The first run saves 3 generations into an empty folder, the second adds 2 to them: 3 + 2 =
    // 5.
    for (const std::int32_t expected : {3, 5}) {
        Writer writer(tool, {temp.Path().string(), expected == 3 ? "3" : "2"});
        ASSERT_TRUE(writer.IsRunning());
        const int status = writer.Wait();
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(LoadGeneration(folder), expected) << "each run continues from the save it finds";
    }
}

// Whatever the command line, the tool writes saves only into a data folder that exists: help and
// mistakes print a usage line and leave the working folder as it was.
TEST(SaveCrashTests, TheWriterAnswersHelpAndRefusesWhatIsNotAFolderWithoutWritingAnything) {
    const auto tool = SaveWriterPath();
    ASSERT_TRUE(std::filesystem::exists(tool)) << "build the tessera-save-writer target first: " << tool;
    struct Case {
        std::vector<std::string> Arguments;
        bool IsHelp;
    };
    // The "1" makes an option look like a folder followed by a count, so a tool that took "--help"
    // for a folder name would be noticed. In {".", "none"} the folder exists and the count is
    // wrong.
    const Case cases[] = {
        {{"--help", "1"}, true},          {{"-h", "1"}, true},    {{"--generations", "1"}, false},
        {{"no-such-folder", "1"}, false}, {{".", "none"}, false}, {{}, false},
    };
    for (const Case& test : cases) {
        Tessera::Tests::TempFolder working;
        Writer writer(tool, test.Arguments, working.Path());
        ASSERT_TRUE(writer.IsRunning());
        // The output is read before waiting, because a process blocked on a full pipe would never
        // end.
        const std::string output = writer.ReadToEnd();
        const int status = writer.Wait();
        const std::string named = test.Arguments.empty() ? "(none)" : test.Arguments.front();
        ASSERT_TRUE(WIFEXITED(status)) << named;
        EXPECT_EQ(WEXITSTATUS(status) == 0, test.IsHelp) << named;
        // The pipe carries standard output alone, and there only help may print the usage line.
        EXPECT_EQ(output.find("Usage:") != std::string::npos, test.IsHelp) << named << ": " << output;
        EXPECT_EQ(output.find("ready"), std::string::npos) << named << ": nothing saved";
        EXPECT_TRUE(std::filesystem::is_empty(working.Path())) << named << ": nothing written where it ran";
    }
}
