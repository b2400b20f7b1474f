#include "app/CommandLine.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/QuitSignals.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/Gallery.h"
#include "engine/sdl/Host.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/storage/DataFolder.h"
#include "game/flow/Bootstrapper.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/PlayRules.h"
#include "game/replay/ReplayVerifier.h"
#include "game/replay/RunSharing.h"
#include "game/services/AdsNetworkChoice.h"

#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace {

#if defined(__EMSCRIPTEN__)
constexpr bool IsInBrowser = true;
#else
constexpr bool IsInBrowser = false;
#endif

// What --raise-exception adds: a broken component, as the frame driver meets one.
class ExceptionRaiser final : public Engine::Component {
protected:
    void Start() override { throw std::runtime_error("Raised on request (--raise-exception)"); }
};

std::filesystem::path ChooseDataFolder(const Tessera::CommandLine& options) {
    if (!options.DataDir.empty()) {
        return options.DataDir;
    }
#if defined(__EMSCRIPTEN__)
    // The page mounts this folder on IndexedDB before main runs (web/persist.js).
    return "/data";
#else
    if (auto path = Engine::SdlPlatform::PreferencesPath()) {
        return *path;
    }
    return Engine::DataFolder::DefaultRoot();
#endif
}

std::filesystem::path ChooseAssets(const Tessera::CommandLine& options) {
    if (!options.AssetsDir.empty()) {
        return options.AssetsDir;
    }
    return Engine::Resources::DefaultRoot();
}

std::uint64_t ChooseSeed(const Tessera::CommandLine& options) {
    if (options.Seed) {
        return *options.Seed;
    }
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// The frame's start is the running frame's (RunFrame sets it).
FSM::Bootstrapper::Options GameOptions(const Tessera::CommandLine& options, Engine::Presentation& presentation,
                                       const Engine::ISystemLocale& systemLocale, const std::chrono::steady_clock::time_point& frameStart) {
    FSM::Bootstrapper::Options game;
    game.Root.Sprites = &presentation.Sprites();
    game.Root.Language = options.Language;
    game.Root.SystemLocale = &systemLocale;
    game.Root.Services = FSM::DefaultGameServices(
        Tessera::Ads::ParseAdsNetworkChoice(options.Ads).value_or(Tessera::Ads::AdsNetworkChoice::House), options.IsReplayRecorderOn);
    game.Root.FixedSeed = options.Seed;
    game.Root.DailyDay = options.Date;
    if (!options.Mode.empty()) {
        using Tessera::GamePlay::GameMode;
        const auto& mode = options.Mode == "endless" ? GameMode::Endless()
                           : options.Mode == "daily" ? GameMode::Daily()
                                                     : GameMode::Stage();
        game.Start = FSM::CommandLineStart::Request{&mode, options.IsNewGame};
    }
    if (!options.Replay.empty()) {
        game.Replay = FSM::Bootstrapper::ReplayRequest{options.Replay, options.IsHeadless};
    }
    if (!options.OpenRun.empty()) {
        game.OpenRun = options.OpenRun;
    }
    if constexpr (IsInBrowser) {
        // A frame is a task of the browser's: between the frames of start-up it draws the page and
        // answers it. A frame's steps stop short of what the browser counts as a long task on a
        // phone four times slower than this machine.
        game.IsFrameSpent = [&frameStart] { return std::chrono::steady_clock::now() - frameStart >= std::chrono::milliseconds(10); };
    }
    return game;
}

// Everything a running game holds, on the heap: the browser's frame loop calls back into it after main
// has returned.
struct Run {
    Run(const Tessera::CommandLine& parsed, std::chrono::steady_clock::time_point started)
        : Options(parsed),
          ProcessStart(started),
          DataFolder(ChooseDataFolder(parsed)),
          Host({.Platform = {.IsHeadless = parsed.IsHeadless,
                             .Width = parsed.Width,
                             .Height = parsed.Height,
                             .Title = parsed.IsGallery ? "Tessera gallery" : "Tessera",
                             .IsNotchSimulated = parsed.IsSafeAreaSimulated,
                             .Renderer = parsed.Renderer},
                .Assets = ChooseAssets(parsed),
                .Seed = ChooseSeed(parsed),
                .Version = TESSERA_VERSION,
                .Data = DataFolder,
                .LogFile = "tessera.log",
                .IsAudioOpenedAside = true}) {}

    Tessera::CommandLine Options;
    std::chrono::steady_clock::time_point ProcessStart;
    std::filesystem::path DataFolder;
    Engine::Host Host;
    std::unique_ptr<Engine::Gallery> Gallery;
    Engine::Handle<Engine::GameObject> Bootstrapper;
    std::chrono::steady_clock::time_point FrameStart;
    long long FrameCount = 0;
    bool IsFirstFrameReported = false;
};

void Begin(Run& run) {
    Engine::Log::Info("Tessera " TESSERA_VERSION " starting; data folder " + run.DataFolder.string());
#if defined(__EMSCRIPTEN__)
    Engine::Log::Info("In the browser: no libcurl and no threads, so services that need them stay off");
#endif
    Engine::Scene& scene = run.Host.GetScene();
    Engine::Presentation& presentation = run.Host.GetPresentation();
    if (run.Options.IsGallery) {
        run.Gallery = std::make_unique<Engine::Gallery>(presentation, scene);
    } else {
        auto& root = scene.CreateGameObject("Bootstrapper");
        root.AddComponent<FSM::Bootstrapper>(*run.Host.GetRuntime(),
                                             GameOptions(run.Options, presentation, run.Host.GetSystemLocale(), run.FrameStart));
        run.Bootstrapper = root.GetHandle();
        if (run.Options.IsExceptionRaised) {
            scene.CreateGameObject("ExceptionRaiser").AddComponent<ExceptionRaiser>();
        }
    }
}

// The game's first frame is the one that shows it (a start-up spread over frames draws empty ones
// before it).
bool IsGameShown(const Run& run) {
    const Engine::GameObject* root = run.Bootstrapper.Get();
    if (!root) {
        return run.Gallery != nullptr;
    }
    const auto* bootstrapper = root->GetComponent<FSM::Bootstrapper>();
    return bootstrapper && bootstrapper->Root() && bootstrapper->Root()->IsMenuOpened();
}

void ReportFirstFrame(const Run& run) {
    const auto startUp = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - run.ProcessStart);
#if defined(__EMSCRIPTEN__)
    // Start-up is over: a frame an animation frame from now on, and the page uncovers the game.
    emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
    EM_ASM({
        if (Module['onGameShown']) {
            Module['onGameShown']();
        }
    });
#endif
    Engine::Log::Info("First frame presented " + std::to_string(startUp.count()) + " ms after start");
}

void RunFrame(Run& run) {
    run.FrameStart = std::chrono::steady_clock::now();
    run.Host.RunFrame();
    if (!run.IsFirstFrameReported && run.Host.GetPresentation().Stats().DrawnFrames > 0 && IsGameShown(run)) {
        run.IsFirstFrameReported = true;
        ReportFirstFrame(run);
    }
    ++run.FrameCount;
    if (run.Options.Frames && run.FrameCount >= *run.Options.Frames) {
        run.Host.GetApplication().Quit(0);
    }
}

int Finish(Run& run) {
    Engine::Application& application = run.Host.GetApplication();
    if (!run.Options.Screenshot.empty()) {
        run.Host.GetPresentation().SaveScreenshot(run.Options.Screenshot);
    }

    // A normal quit: everything that saves on quit saves before the process ends.
    application.NotifyQuit();
    // The game goes first, while every object it made is still there.
    Engine::Scene& scene = run.Host.GetScene();
    if (Engine::GameObject* root = run.Bootstrapper.Get()) {
        scene.Destroy(*root);
        scene.EndFrame();
    }
    run.Host.GetPreferences()->Flush();
    run.Gallery.reset();
    Engine::Log::Info("Tessera stopped after " + std::to_string(run.FrameCount) + " frames");
    return application.ExitCode();
}

// The exit code of a game that ends before its first frame. The page has no terminal: it is told,
// and says so where the game would have been (web/index.html).
int EndBeforeStart(int exitCode) {
#if defined(__EMSCRIPTEN__)
    EM_ASM(
        {
            if (Module['onGameEnded']) {
                Module['onGameEnded']($0);
            }
        },
        exitCode);
#endif
    return exitCode;
}

#if defined(__EMSCRIPTEN__)
// The one run of the page; the page's lifetime is the process's.
Run* pageRun = nullptr;

void RunBrowserFrame(void* argument) {
    Run& run = *static_cast<Run*>(argument);
    RunFrame(run);
    if (run.Host.GetApplication().IsQuitRequested()) {
        emscripten_cancel_main_loop();
        const int exitCode = Finish(run);
        // What is left of the page is its last frame: the page says the game ended (web/index.html).
        EM_ASM(
            {
                if (Module['onGameStopped']) {
                    Module['onGameStopped']($0);
                }
            },
            exitCode);
    }
}

// Options that ask for what only a process does (stop after some frames, run without a window,
// write files in a folder of the machine): a page has no such thing, and would end up dead or
// losing its saves. The first one given, or nothing.
const char* ProcessOnlyOption(const Tessera::CommandLine& options) {
    if (options.IsHeadless) {
        return "--headless";
    }
    if (options.Frames) {
        return "--frames";
    }
    if (!options.Screenshot.empty()) {
        return "--screenshot";
    }
    if (!options.DataDir.empty()) {
        return "--data-dir";
    }
    if (!options.AssetsDir.empty()) {
        return "--assets";
    }
    if (!options.Replay.empty()) {
        return "--replay";
    }
    if (!options.ShareRun.empty()) {
        return "--share-run";
    }
    return nullptr;
}
#endif

// A recording file's check by the rules alone, with no window, scene or view: --replay FILE --verify plays
// it again, --share-run FILE prints its run code once it does. Exit status 2 when the rules cannot be loaded.
int CheckByRules(const Tessera::CommandLine& options, const std::function<int(const Tessera::GamePlay::PlayRules&, std::ostream&)>& check) {
    try {
        const auto rules = Tessera::GamePlay::PlayRules::Load(Engine::Resources(ChooseAssets(options)));
        return check(rules, std::cout);
    } catch (const std::runtime_error& refusal) {
        std::cout << "The game's configs cannot be loaded: " << refusal.what() << "\n";
        return 2;
    }
}

}  // namespace

#if defined(__EMSCRIPTEN__)
// Called by the page (web/persist.js) when it is hidden or shown. A hidden page may be closed or
// reloaded without another frame, so this is the game's moment to go to the background and save,
// as a phone's app does; the page then writes the data folder to IndexedDB.
extern "C" EMSCRIPTEN_KEEPALIVE void tessera_page_hidden(int isHidden) {
    if (!pageRun || pageRun->Host.GetApplication().IsQuitRequested()) {
        return;
    }
    pageRun->Host.GetApplication().NotifyPause(isHidden != 0);
    if (isHidden != 0) {
        pageRun->Host.GetPreferences()->Flush();
    }
}
#endif

#if defined(__EMSCRIPTEN__)
// Called by the page (web/fonts.js) once the fonts the game asked for are in its file system.
extern "C" EMSCRIPTEN_KEEPALIVE void tessera_fonts_arrived() {
    if (pageRun) {
        pageRun->Host.GetPresentation().ReloadFonts();
    }
}
#endif

int main(int argc, char** argv) {
    // First: until this runs, closing the terminal or a SIGTERM ends the process without a save.
    Engine::QuitSignals::Install();
    const auto processStart = std::chrono::steady_clock::now();
    Tessera::CommandLine options;
    if (const auto exitCode = Tessera::CommandLine::Parse(argc, argv, options)) {
        return EndBeforeStart(*exitCode);
    }
#if defined(__EMSCRIPTEN__)
    if (const char* refused = ProcessOnlyOption(options)) {
        Engine::Log::Error(std::string(refused) + " is not for the page: a page cannot quit, run headless or use the machine's files");
        return EndBeforeStart(2);
    }
#endif
    Engine::Log::SetConsoleLevel(options.Level);
    if (options.IsReplayVerified) {
        return EndBeforeStart(CheckByRules(options, [&](const auto& rules, std::ostream& out) {
            return Tessera::Replay::ReplayVerifier::CheckFile(options.Replay, rules, out);
        }));
    }
    if (!options.ShareRun.empty()) {
        return EndBeforeStart(CheckByRules(options, [&](const auto& rules, std::ostream& out) {
            return Tessera::Replay::RunSharing::PrintCode(options.ShareRun, rules, out);
        }));
    }

    auto run = std::make_unique<Run>(options, processStart);
    if (!run->Host.IsStarted()) {
        return EndBeforeStart(1);
    }
#if defined(__EMSCRIPTEN__)
    run->Host.GetApplication().SetQuitOffered(false);
#endif
    Begin(*run);

#if defined(__EMSCRIPTEN__)
    // The browser owns the loop: a frame per animation frame, and main returns at once. The run
    // stays for the page's lifetime. Until the game is shown, the start-up's steps follow one
    // another as soon as the browser has had its turn, without waiting for the display.
    pageRun = run.release();
    emscripten_set_main_loop_arg(RunBrowserFrame, pageRun, 0, false);
    emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
    return 0;
#else
    Engine::Application& application = run->Host.GetApplication();
    while (!application.IsQuitRequested()) {
        const double frameStart = run->Host.GetPlatform().NowSeconds();
        RunFrame(*run);
        run->Host.GetPlatform().WaitForNextFrame(application, frameStart);
    }
    return Finish(*run);
#endif
}
