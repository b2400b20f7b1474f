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
#include "game/services/AdsNetworkChoice.h"

#include <chrono>
#include <memory>
#include <stdexcept>

namespace {

// What --raise-exception adds: a broken component, as the frame driver meets one.
class ExceptionRaiser final : public Engine::Component {
protected:
    void Start() override { throw std::runtime_error("Raised on request (--raise-exception)"); }
};

std::filesystem::path ChooseDataFolder(const Tessera::CommandLine& options) {
    if (!options.DataDir.empty()) {
        return options.DataDir;
    }
    if (auto path = Engine::SdlPlatform::PreferencesPath()) {
        return *path;
    }
    return Engine::DataFolder::DefaultRoot();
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

FSM::Bootstrapper::Options GameOptions(const Tessera::CommandLine& options, Engine::Presentation& presentation,
                                       const Engine::ISystemLocale& systemLocale) {
    FSM::Bootstrapper::Options game;
    game.Root.Sprites = &presentation.Sprites();
    game.Root.Language = options.Language;
    game.Root.SystemLocale = &systemLocale;
    game.Root.Services = FSM::DefaultGameServices(
        Tessera::Ads::ParseAdsNetworkChoice(options.Ads).value_or(Tessera::Ads::AdsNetworkChoice::House), options.IsReplayRecorderOn);
    if (options.Seed) {
        game.Root.FixedSeed = static_cast<std::int32_t>(static_cast<std::uint32_t>(*options.Seed));
    }
    if (!options.Mode.empty()) {
        const auto& mode = options.Mode == "endless" ? Tessera::GamePlay::GameMode::Endless() : Tessera::GamePlay::GameMode::Stage();
        game.Start = FSM::CommandLineStart::Request{&mode, options.IsNewGame};
    }
    if (!options.Replay.empty()) {
        game.Replay = FSM::Bootstrapper::ReplayRequest{options.Replay, options.IsHeadless};
    }
    return game;
}

}  // namespace

int main(int argc, char** argv) {
    // First: until this runs, closing the terminal or a SIGTERM ends the process without a save.
    Engine::QuitSignals::Install();
    const auto processStart = std::chrono::steady_clock::now();
    Tessera::CommandLine options;
    if (const auto exitCode = Tessera::CommandLine::Parse(argc, argv, options)) {
        return *exitCode;
    }
    Engine::Log::SetConsoleLevel(options.Level);

    const std::filesystem::path dataFolder = ChooseDataFolder(options);
    Engine::Host host({.Platform = {.IsHeadless = options.IsHeadless,
                                    .Width = options.Width,
                                    .Height = options.Height,
                                    .Title = options.IsGallery ? "Tessera gallery" : "Tessera",
                                    .IsNotchSimulated = options.IsSafeAreaSimulated,
                                    .Renderer = options.Renderer},
                       .Assets = ChooseAssets(options),
                       .Seed = ChooseSeed(options),
                       .Version = TESSERA_VERSION,
                       .Data = dataFolder,
                       .LogFile = "tessera.log"});
    if (!host.IsStarted()) {
        return 1;
    }
    Engine::Log::Info("Tessera " TESSERA_VERSION " starting; data folder " + dataFolder.string());

    Engine::Scene& scene = host.GetScene();
    Engine::Presentation& presentation = host.GetPresentation();
    std::unique_ptr<Engine::Gallery> gallery;
    Engine::Handle<Engine::GameObject> bootstrapper;
    if (options.IsGallery) {
        gallery = std::make_unique<Engine::Gallery>(presentation, scene);
    } else {
        auto& root = scene.CreateGameObject("Bootstrapper");
        root.AddComponent<FSM::Bootstrapper>(*host.GetRuntime(), GameOptions(options, presentation, host.GetSystemLocale()));
        bootstrapper = root.GetHandle();
        if (options.IsExceptionRaised) {
            scene.CreateGameObject("ExceptionRaiser").AddComponent<ExceptionRaiser>();
        }
    }

    long long frameCount = 0;
    bool isFirstFrameReported = false;
    Engine::Application& application = host.GetApplication();
    while (!application.IsQuitRequested()) {
        const double frameStart = host.GetPlatform().NowSeconds();
        host.RunFrame();
        if (!isFirstFrameReported && presentation.Stats().DrawnFrames > 0) {
            isFirstFrameReported = true;
            const auto startUp = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - processStart);
            Engine::Log::Info("First frame presented " + std::to_string(startUp.count()) + " ms after start");
        }
        ++frameCount;
        if (options.Frames && frameCount >= *options.Frames) {
            application.Quit(0);
        }
        host.GetPlatform().WaitForNextFrame(application, frameStart);
    }

    if (!options.Screenshot.empty()) {
        presentation.SaveScreenshot(options.Screenshot);
    }

    // A normal quit: everything that saves on quit saves before the process ends.
    application.NotifyQuit();
    // The game goes first, while every object it made is still there.
    if (Engine::GameObject* root = bootstrapper.Get()) {
        scene.Destroy(*root);
        scene.EndFrame();
    }
    host.GetPreferences()->Flush();
    gallery.reset();
    Engine::Log::Info("Tessera stopped after " + std::to_string(frameCount) + " frames");
    return application.ExitCode();
}
