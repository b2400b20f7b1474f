#include "tests/support/AssetsFolder.h"
#include "tests/support/FormServer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// The game itself: named by TESSERA_BINARY, or built beside the tests.
std::filesystem::path GamePath() {
    if (const char* named = std::getenv("TESSERA_BINARY"); named && *named) {
        return named;
    }
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return self.parent_path().parent_path() / "app" / "tessera";
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A copy of the shipped resources in folder/assets, for a test to break or change.
std::filesystem::path CopyOfAssets(const std::filesystem::path& folder) {
    const auto assets = folder / "assets";
    std::filesystem::copy(Tessera::Tests::AssetsFolder(), assets, std::filesystem::copy_options::recursive);
    return assets;
}

// Points the copied resources' exception log at a server, in the given environment.
void SetExceptionLog(const std::filesystem::path& assets, const char* environment, const std::string& url) {
    std::ofstream(assets / "Configs/BuildConfig.json", std::ios::trunc)
        << R"({"Environment": ")" << environment
        << R"(", "BundleID": "org.tessera.game", "UseTutorial": true, "UseServer": false, "ExceptionLogUrl": ")" << url << "\"}";
}

// One headless run of the game on a data folder of its own, its console
// written to a file there. Whatever the run does, it ends with the object:
// a run that hangs is killed rather than left behind.
class GameRun final {
public:
    struct Settings {
        std::vector<std::string> Arguments;
        // Signals held back from the very start of the process, as a
        // launcher can: one sent meanwhile arrives as soon as the game lets it.
        std::vector<int> BlockedSignals;
    };

    GameRun(const std::filesystem::path& folder, const Settings& settings) : _console(folder / "console.txt") {
        std::vector<std::string> words{GamePath().string(), "--headless", "--data-dir", folder.string()};
        words.insert(words.end(), settings.Arguments.begin(), settings.Arguments.end());
        std::vector<char*> argv;
        for (auto& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string console = _console.string();
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t blocked;
        sigemptyset(&blocked);
        for (const int signal : settings.BlockedSignals) {
            sigaddset(&blocked, signal);
        }
        posix_spawnattr_setsigmask(&attributes, &blocked);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
        if (posix_spawn(&_pid, words.front().c_str(), &actions, &attributes, argv.data(), environ) != 0) {
            _pid = -1;
        }
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
    ~GameRun() {
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    bool IsStarted() const { return _pid > 0; }
    void Send(int signal) const { ::kill(_pid, signal); }
    std::string Console() const { return ReadFile(_console); }

    // True once the console shows the text; false when the run ended or the time ran out first.
    bool WaitForConsole(const std::string& text, std::chrono::seconds limit = 60s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (Console().find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline || HasEnded()) {
                return Console().find(text) != std::string::npos;
            }
            std::this_thread::sleep_for(10ms);
        }
        return true;
    }
    // The wait status of a run that ended within the limit; none (and the run killed) otherwise.
    std::optional<int> Wait(std::chrono::seconds limit = 60s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!HasEnded()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return std::nullopt;
            }
            std::this_thread::sleep_for(10ms);
        }
        return _status;
    }

private:
    bool HasEnded() {
        if (_pid <= 0) {
            return true;
        }
        int status = 0;
        if (::waitpid(_pid, &status, WNOHANG) == _pid) {
            _pid = -1;
            _status = status;
            return true;
        }
        return false;
    }

    std::filesystem::path _console;
    pid_t _pid = -1;
    std::optional<int> _status;
};

std::string Describe(std::optional<int> status) {
    if (!status) {
        return "still running: killed";
    }
    if (WIFSIGNALED(*status)) {
        return "ended by signal " + std::to_string(WTERMSIG(*status));
    }
    return "exit status " + std::to_string(WEXITSTATUS(*status));
}

bool IsCleanExit(std::optional<int> status) {
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

class MainTests : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(std::filesystem::exists(GamePath())) << "build the tessera target first: " << GamePath(); }
    Tessera::Tests::TempFolder folder;
};

}  // namespace

// Closing the launching terminal, a Ctrl-C or a service manager's stop, at
// any moment: the game quits as on any quit, so the player's save is written
// and the log says it stopped. "At once" is a request already waiting when
// the process starts, the earliest a signal can come.
TEST_F(MainTests, AQuitSignalAtAnyMomentSavesAndEndsTheRunCleanly) {
    struct Case {
        int Signal;
        const char* Name;
        bool IsAtOnce;
    };
    for (const auto c : {Case{SIGHUP, "SIGHUP", false}, Case{SIGTERM, "SIGTERM", false}, Case{SIGTERM, "SIGTERM", true},
                         Case{SIGINT, "SIGINT", true}, Case{SIGHUP, "SIGHUP", true}}) {
        const std::string what = std::string(c.Name) + (c.IsAtOnce ? " at once" : " while playing");
        Tessera::Tests::TempFolder data;
        GameRun game(data.Path(), {.Arguments = {}, .BlockedSignals = c.IsAtOnce ? std::vector<int>{c.Signal} : std::vector<int>{}});
        ASSERT_TRUE(game.IsStarted()) << what;
        if (c.IsAtOnce) {
            game.Send(c.Signal);
        } else {
            ASSERT_TRUE(game.WaitForConsole("First frame presented")) << what << ":\n" << game.Console();
            game.Send(c.Signal);
        }
        const auto status = game.Wait();
        EXPECT_TRUE(IsCleanExit(status)) << what << ": " << Describe(status) << "\n" << game.Console();
        EXPECT_TRUE(std::filesystem::exists(data.Path() / "save")) << what;
        const auto log = ReadFile(data.Path() / "tessera.log");
        EXPECT_NE(log.find(std::string("Quit requested by ") + c.Name), std::string::npos) << what << ":\n" << log;
        EXPECT_NE(log.find("Tessera stopped after"), std::string::npos) << what << ":\n" << log;
    }
}

TEST_F(MainTests, AGameThatCannotStartSaysWhyAndExitsWithAnError) {
    struct Case {
        const char* Asset;  // left broken in a copy of the shipped resources
        const char* Line;
    };
    for (const auto c : {Case{"Configs/GamePlayConfig.json", "The game cannot start: Configs/GamePlayConfig is missing or broken"},
                         Case{"Configs/Consumables/Score.json",
                              "The game cannot start: Config asset Configs/GamePlayConfig: field \"_scoreConsumable\""}}) {
        Tessera::Tests::TempFolder data;
        const auto assets = CopyOfAssets(data.Path());
        std::ofstream(assets / c.Asset, std::ios::trunc) << "{\"_storageType\": ";
        // No --frames: a game that cannot start must not run on for ever.
        GameRun game(data.Path(), {.Arguments = {"--assets", assets.string()}, .BlockedSignals = {}});
        ASSERT_TRUE(game.IsStarted());
        const auto status = game.Wait();
        ASSERT_TRUE(status && WIFEXITED(*status)) << c.Asset << ": " << Describe(status) << "\n" << game.Console();
        EXPECT_NE(WEXITSTATUS(*status), 0) << c.Asset;
        EXPECT_NE(game.Console().find(c.Line), std::string::npos) << c.Asset << ":\n" << game.Console();
    }
}

// Every bit of --seed reaches the game: seeds that differ only above the low
// 32 bits play different lines, and the log names the seed as given.
TEST_F(MainTests, EveryBitOfTheSeedReachesTheGame) {
    std::vector<std::string> boards;
    for (const char* seed : {"1", "4294967297", "18446744073709551615"}) {
        Tessera::Tests::TempFolder data;
        std::ofstream(data.Path() / "save") << R"({"Consumables":"{\"Level\":1,\"TutorialComplete\":1}","UserInfo":{}})";
        GameRun game(data.Path(), {.Arguments = {"--seed", seed, "--mode", "stage", "--new", "--frames", "30"}, .BlockedSignals = {}});
        ASSERT_TRUE(game.IsStarted()) << seed;
        const auto status = game.Wait();
        ASSERT_TRUE(IsCleanExit(status)) << seed << ": " << Describe(status) << "\n" << game.Console();
        EXPECT_NE(game.Console().find(std::string("SEED = ") + seed + "\n"), std::string::npos) << seed << ":\n" << game.Console();
        boards.push_back(ReadFile(data.Path() / "progress_Stage_v1.txt"));
        ASSERT_FALSE(boards.back().empty()) << seed << ": the game is saved at the quit";
    }
    EXPECT_NE(boards[0], boards[1]);
    EXPECT_NE(boards[1], boards[2]);
    EXPECT_NE(boards[0], boards[2]);
}

// The system's language as the process's environment says it, unless the command line names another.
TEST_F(MainTests, TheGameSpeaksTheSystemsLanguageOrTheOneAskedFor) {
    struct Case {
        std::vector<std::string> Arguments;
        const char* Logged;
    };
    const Case cases[] = {
        {{}, "Language changed: Japanese, result: Japanese"},
        {{"--language", "Portuguese(BR)"}, "Language changed: Portuguese(BR), result: Portuguese(BR)"},
    };
    ::setenv("LANG", "ja_JP.UTF-8", 1);
    ::unsetenv("LANGUAGE");
    int run = 0;
    for (const Case& test : cases) {
        const auto data = folder.Path() / std::to_string(++run);
        std::filesystem::create_directories(data);
        std::vector<std::string> arguments{"--frames", "10"};
        arguments.insert(arguments.end(), test.Arguments.begin(), test.Arguments.end());
        GameRun game(data, {.Arguments = arguments, .BlockedSignals = {}});
        ASSERT_TRUE(game.IsStarted());
        const auto status = game.Wait();
        EXPECT_TRUE(IsCleanExit(status)) << Describe(status) << "\n" << game.Console();
        EXPECT_NE(game.Console().find(test.Logged), std::string::npos) << game.Console();
    }
}

TEST_F(MainTests, ABrokenLevelTableIsReportedOnceAndTheStageModeIsPlayedOnTheBuiltInOne) {
    const auto assets = CopyOfAssets(folder.Path());
    std::ofstream(assets / "Configs/LevelsConfig.json", std::ios::trunc) << R"({"_scoreData": [{"LevelThreshold": 1,)";
    const auto data = folder.Path() / "data";
    std::filesystem::create_directories(data);

    GameRun game(data, {.Arguments = {"--assets", assets.string(), "--mode", "stage", "--new", "--frames", "120"}, .BlockedSignals = {}});
    ASSERT_TRUE(game.IsStarted());
    const auto status = game.Wait();
    const auto console = game.Console();
    EXPECT_TRUE(IsCleanExit(status)) << Describe(status) << "\n" << console;
    std::size_t reports = 0;
    for (std::size_t at = console.find("LevelsConfig"); at != std::string::npos; at = console.find("LevelsConfig", at + 1)) {
        ++reports;
    }
    EXPECT_EQ(reports, 1U) << console;
    EXPECT_NE(console.find("[error] Config asset is not valid JSON: Configs/LevelsConfig"), std::string::npos) << console;
    // The play session got as far as asking for its window.
    EXPECT_NE(console.find("OPEN === Tessera::UI::UIGameController"), std::string::npos) << console;
}

// A run that dies of a fatal signal leaves its exception report in the data
// folder; the next start sends it to the configured log and removes it.
// SIGKILL (a crash, the system's out-of-memory killer, a dead battery:
// nothing runs after it) in the middle of an endless game of a player past
// the tutorial. The next start continues the game the files held at the
// kill: the board of the last settled turn, its score, the tutorial done.
// Only a move still in progress can be missing.
TEST_F(MainTests, AKilledRunLosesAtMostTheMoveInProgress) {
    const auto data = folder.Path();
    const auto board = data / "progress_Endless_v1.txt";
    const auto profile = data / "save";
    std::ofstream(profile, std::ios::binary) << "\xEF\xBB\xBF"
                                             << R"({"Consumables":"{\"TutorialComplete\":1}","UserInfo":{}})";
    const auto scoreIn = [](const std::string& saved) {
        const std::string key = R"(\"Score\":)";
        const auto at = saved.find(key);
        return at == std::string::npos ? -1 : std::atoi(saved.c_str() + at + key.size());
    };
    std::string boardAtKill;
    std::string profileAtKill;
    {
        GameRun game(data, {.Arguments = {"--mode", "endless", "--new", "--seed", "5"}, .BlockedSignals = {}});
        ASSERT_TRUE(game.IsStarted());
        // Lines rise on their own and merge: wait for a few turns kept on disk, then kill between frames.
        std::vector<std::string> seen;
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (seen.size() < 6 && std::chrono::steady_clock::now() < deadline) {
            const std::string now = ReadFile(board);
            if (!now.empty() && (seen.empty() || seen.back() != now)) {
                seen.push_back(now);
            }
            std::this_thread::sleep_for(2ms);
        }
        game.Send(SIGKILL);
        const auto status = game.Wait();
        ASSERT_TRUE(status && WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL) << Describe(status);
        ASSERT_GE(seen.size(), 6U) << "fewer turns than asked reached the disk:\n" << game.Console();
        boardAtKill = ReadFile(board);
        profileAtKill = ReadFile(profile);
    }
    EXPECT_NE(profileAtKill.find(R"(\"TutorialComplete\":1)"), std::string::npos) << profileAtKill;
    const int score = scoreIn(profileAtKill);
    EXPECT_GT(score, 0) << "the lines' merges scored, and the score was kept: " << profileAtKill;

    // Continued: the board and the score come back as they were, and a quit
    // keeps them again, even one before the board is laid out (2 frames).
    for (const char* frames : {"2", "90"}) {
        GameRun next(data, {.Arguments = {"--mode", "endless", "--frames", frames}, .BlockedSignals = {}});
        ASSERT_TRUE(next.IsStarted());
        const auto status = next.Wait();
        EXPECT_TRUE(IsCleanExit(status)) << Describe(status) << "\n" << next.Console();
        const std::string console = next.Console();
        EXPECT_EQ(console.find("TUTOR STEP"), std::string::npos) << "the tutorial stays done:\n" << console;
        EXPECT_EQ(ReadFile(board), boardAtKill) << frames << " frames";
        EXPECT_EQ(scoreIn(ReadFile(profile)), score) << frames << " frames";
        if (std::string_view(frames) == "90") {
            EXPECT_NE(console.find("Loaded progress_Endless_v1.txt"), std::string::npos) << console;
        }
    }
}

TEST_F(MainTests, ARunKilledByAFatalSignalIsReportedByTheNextStart) {
    Tessera::Tests::FormServer server;
    const auto assets = CopyOfAssets(folder.Path());
    SetExceptionLog(assets, "Test", server.Url());
    const auto data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    const auto report = data / "exception_report.txt";
    {
        GameRun game(data, {.Arguments = {"--assets", assets.string()}, .BlockedSignals = {}});
        ASSERT_TRUE(game.IsStarted());
        ASSERT_TRUE(game.WaitForConsole("First frame presented")) << game.Console();
        game.Send(SIGSEGV);
        const auto status = game.Wait();
        EXPECT_FALSE(IsCleanExit(status)) << Describe(status);
    }
    ASSERT_TRUE(std::filesystem::exists(report)) << ReadFile(data / "tessera.log");
    EXPECT_TRUE(server.Requests().empty());

    GameRun next(data, {.Arguments = {"--assets", assets.string()}, .BlockedSignals = {}});
    ASSERT_TRUE(next.IsStarted());
    ASSERT_TRUE(server.WaitForRequests(1)) << next.Console();
    // Removed once the request completed, a frame or so after the server had it.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (std::filesystem::exists(report) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
    }
    next.Send(SIGTERM);
    const auto status = next.Wait();
    EXPECT_TRUE(IsCleanExit(status)) << Describe(status) << "\n" << next.Console();
    EXPECT_FALSE(std::filesystem::exists(report));

    const auto received = server.Requests();
    ASSERT_EQ(received.size(), 1U);
    const Engine::HttpForm& form = received[0].Form;
    ASSERT_GE(form.Fields().size(), 5U) << received[0].Body;
    EXPECT_EQ(form.Fields()[0].Name, "environment");
    EXPECT_EQ(*form.Find("environment"), "Test");
    EXPECT_EQ(*form.Find("version"), TESSERA_VERSION);
    EXPECT_EQ(*form.Find("condition"), "Fatal signal SIGSEGV");
    EXPECT_EQ(form.Fields().back().Name, "systemMemorySize");
    for (const auto& field : form.Fields()) {
        EXPECT_EQ(field.Value.find(folder.Path().string()), std::string::npos) << field.Name << ": " << field.Value;
    }
}

// The first exception of a run goes to the configured log while the game goes
// on; --raise-exception makes one, as nothing the player does can.
TEST_F(MainTests, AnExceptionIsReportedWhileTheGamePlaysOn) {
    Tessera::Tests::FormServer server;
    const auto assets = CopyOfAssets(folder.Path());
    SetExceptionLog(assets, "Production", server.Url());
    const auto data = folder.Path() / "data";
    std::filesystem::create_directories(data);

    GameRun game(data,
                 {.Arguments = {"--assets", assets.string(), "--raise-exception", "--mode", "endless", "--new"}, .BlockedSignals = {}});
    ASSERT_TRUE(game.IsStarted());
    ASSERT_TRUE(server.WaitForRequests(1)) << game.Console();
    ASSERT_TRUE(game.WaitForConsole("OPEN === Tessera::UI::UIGameController")) << game.Console();
    game.Send(SIGTERM);
    const auto status = game.Wait();
    EXPECT_TRUE(IsCleanExit(status)) << Describe(status) << "\n" << game.Console();

    const auto received = server.Requests();
    ASSERT_EQ(received.size(), 1U);
    const Engine::HttpForm& form = received[0].Form;
    ASSERT_GE(form.Fields().size(), 5U) << received[0].Body;
    EXPECT_EQ(form.Fields()[0].Name, "environment");
    EXPECT_EQ(*form.Find("environment"), "Production");
    EXPECT_NE(form.Find("condition")->find("Raised on request (--raise-exception)"), std::string::npos) << *form.Find("condition");
    EXPECT_FALSE(std::filesystem::exists(data / "exception_report.txt"));
}

// A recording played from the command line, headless: it plays as fast as
// frames allow, logs the board it ends on and quits; a file that is no
// recording of this game is refused with one line and an error status.
// Either way the player's own saved game is left as it was.
TEST_F(MainTests, AReplayFromTheCommandLinePlaysAndQuitsOrIsRefused) {
    struct Case {
        const char* Name;
        std::string Text;
        int ExitStatus;
        const char* Line;
    };
    const std::string header =
        std::string(R"({"$type":"Tessera.Replay.Recording","Format":1,"GameVersion":")") + TESSERA_VERSION +
        R"(","Mode":{"$type":"Tessera.GamePlay.GameMode","Name":"Endless"},"Seed":3,"Profile":{},"TailSeconds":0.5,)";
    const std::string click =
        R"({"$type":"Tessera.Messages.ButtonPlayClickMessage","Mode":{"$type":"Tessera.GamePlay.GameMode","Name":"Endless"},)"
        R"("ForceStart":true,"TimeStamp":0.0})";
    for (const auto& c : {Case{"played.rec", header + R"("$values":[)" + click + "]}", 0, "Replay finished: board hash "},
                          Case{"cut.rec", header + R"("$values":[)" + click, 1, "cut.rec is not played: it is no complete JSON text"},
                          Case{"other.rec", R"({"$type":"Tessera.Replay.Recording","Format":7})", 1,
                               "other.rec is not played: it is in replay format 7"}}) {
        Tessera::Tests::TempFolder data;
        const auto file = data.Path() / c.Name;
        std::ofstream(file) << c.Text;
        const std::string savedBoard = R"({"field":[{"Index":79,"Value":3,"Linked":[-1,-1,-1,-1]}]})";
        std::ofstream(data.Path() / "progress_Endless_v1.txt") << savedBoard;
        GameRun game(data.Path(), {.Arguments = {"--replay", file.string()}, .BlockedSignals = {}});
        ASSERT_TRUE(game.IsStarted()) << c.Name;
        const auto status = game.Wait();
        ASSERT_TRUE(status && WIFEXITED(*status)) << c.Name << ": " << Describe(status) << "\n" << game.Console();
        EXPECT_EQ(WEXITSTATUS(*status), c.ExitStatus) << c.Name << ":\n" << game.Console();
        EXPECT_NE(game.Console().find(c.Line), std::string::npos) << c.Name << ":\n" << game.Console();
        EXPECT_EQ(ReadFile(data.Path() / "progress_Endless_v1.txt"), savedBoard) << c.Name << ": the player's own game is kept";
    }
}

// Sound that cannot be had never stops the game: no sound device, a broken
// mixer asset, a sound file that is not a sound. Each is said once, and the
// game plays on.
TEST_F(MainTests, BrokenSoundIsReportedOnceAndTheGamePlaysOn) {
    struct Case {
        const char* Name;
        const char* Driver;
        bool IsMixerBroken;
        bool IsMusicBroken;
        std::vector<const char*> Lines;
    };
    for (const auto& c : {Case{"no sound device", "no-such-driver", false, false, {"No audio device, the game plays without sound"}},
                          Case{"broken mixer and music",
                               "dummy",
                               true,
                               true,
                               {"Audio mixer mixer/AudioMixer is unusable", "Sound Sounds/BackgroundMusic cannot be decoded"}}}) {
        SCOPED_TRACE(c.Name);
        Tessera::Tests::TempFolder data;
        const auto assets = CopyOfAssets(data.Path());
        if (c.IsMixerBroken) {
            std::ofstream(assets / "mixer/AudioMixer.json", std::ios::trunc) << R"({"_groups": [{"_name": "FX", "_parent": "Master"}]})";
        }
        // The build's synthesised sounds, beside the game's folder.
        const auto sounds = data.Path() / "sounds";
        std::filesystem::copy(GamePath().parent_path().parent_path() / "sounds", sounds, std::filesystem::copy_options::recursive);
        if (c.IsMusicBroken) {
            std::ofstream(sounds / "Sounds/BackgroundMusic.wav", std::ios::trunc) << "RIFF, and then nothing";
        }
        setenv("SDL_AUDIODRIVER", c.Driver, 1);
        setenv("TESSERA_SOUNDS_DIR", sounds.c_str(), 1);
        GameRun game(data.Path(),
                     {.Arguments = {"--assets", assets.string(), "--mode", "stage", "--new", "--frames", "120"}, .BlockedSignals = {}});
        unsetenv("TESSERA_SOUNDS_DIR");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(game.IsStarted());
        const auto status = game.Wait();
        const auto console = game.Console();
        EXPECT_TRUE(IsCleanExit(status)) << Describe(status) << "\n" << console;
        for (const char* line : c.Lines) {
            const auto first = console.find(line);
            EXPECT_NE(first, std::string::npos) << line << "\n" << console;
            EXPECT_EQ(console.find(line, first + 1), std::string::npos) << line << " more than once\n" << console;
        }
        EXPECT_NE(console.find("OPEN === Tessera::UI::UIGameController"), std::string::npos) << console;
        EXPECT_NE(console.find("Tessera stopped after 120 frames"), std::string::npos) << console;
    }
}

// The game moved away from its build, as a package installs it: bin/tessera
// beside share/tessera/. It reads the files laid out there, ahead of any
// environment variable, so an installed game never depends on the clone it
// was built from nor on a shell's leftover settings.
TEST_F(MainTests, AnInstalledGameReadsTheFilesInstalledBesideIt) {
    Tessera::Tests::TempFolder root;
    const auto prefix = root.Path() / "prefix";
    std::filesystem::create_directories(prefix / "bin");
    const auto game = prefix / "bin" / "tessera";
    std::error_code linkError;
    std::filesystem::create_hard_link(GamePath(), game, linkError);
    if (linkError) {
        std::filesystem::copy_file(GamePath(), game);
    }
    const auto data = prefix / "share" / "tessera";
    std::filesystem::create_directories(data);
    const auto build = GamePath().parent_path().parent_path();
    std::filesystem::create_directory_symlink(Tessera::Tests::AssetsFolder(), data / "Resources");
    std::filesystem::create_directory_symlink(build / "fonts", data / "fonts");
    std::filesystem::create_directory_symlink(build / "sounds", data / "sounds");

    const std::vector<std::pair<const char*, std::string>> variables{{"TESSERA_BINARY", game.string()},
                                                                     {"TESSERA_ASSETS_DIR", (root.Path() / "gone").string()},
                                                                     {"TESSERA_FONTS_DIR", (root.Path() / "gone").string()},
                                                                     {"TESSERA_SOUNDS_DIR", (root.Path() / "gone").string()}};
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
    for (const auto& [name, value] : variables) {
        const char* previous = std::getenv(name);
        saved.emplace_back(name, previous ? std::optional<std::string>(previous) : std::nullopt);
        setenv(name, value.c_str(), 1);
    }
    Tessera::Tests::TempFolder player;
    GameRun run(player.Path(), {.Arguments = {"--mode", "stage", "--new", "--frames", "60"}, .BlockedSignals = {}});
    for (const auto& [name, value] : saved) {
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ASSERT_TRUE(run.IsStarted());
    const auto status = run.Wait();
    const auto console = run.Console();
    EXPECT_TRUE(IsCleanExit(status)) << Describe(status) << "\n" << console;
    for (const auto& line : {"The game's resources: " + (data / "Resources").string() + " (installed)",
                             "The game's fonts: " + (data / "fonts").string() + " (installed)",
                             "The game's sounds: " + (data / "sounds").string() + " (installed)"}) {
        EXPECT_NE(console.find(line), std::string::npos) << line << "\n" << console;
    }
    EXPECT_NE(console.find("Tessera stopped after 60 frames"), std::string::npos) << console;
}
