#include "app/CommandLine.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/SteadyClock.h"
#include "engine/scene/FrameDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/sdl/Gallery.h"
#include "engine/sdl/Presentation.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FilePreferences.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/Bootstrapper.h"
#include "game/gameplay/GameMode.h"
#include "game/services/AdsNetworkChoice.h"

#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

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
    if (const char* fromEnvironment = std::getenv("TESSERA_ASSETS_DIR"); fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    return TESSERA_ASSETS_DIR;
}

std::uint64_t ChooseSeed(const Tessera::CommandLine& options) {
    if (options.Seed) {
        return *options.Seed;
    }
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

FSM::Bootstrapper::Options GameOptions(const Tessera::CommandLine& options, Engine::Presentation& presentation) {
    FSM::Bootstrapper::Options game;
    game.Root.Sprites = &presentation.Sprites();
    game.Root.AdsNetwork = Tessera::Ads::ParseAdsNetworkChoice(options.Ads).value_or(Tessera::Ads::AdsNetworkChoice::House);
    if (options.Seed) {
        game.Root.FixedSeed = static_cast<std::int32_t>(static_cast<std::uint32_t>(*options.Seed));
    }
    if (!options.Mode.empty()) {
        const auto& mode = options.Mode == "endless" ? Tessera::GamePlay::GameMode::Endless() : Tessera::GamePlay::GameMode::Stage();
        game.Start = FSM::CommandLineStart::Request{&mode, options.IsNewGame};
    }
    return game;
}

}  // namespace

int main(int argc, char** argv) {
    const auto processStart = std::chrono::steady_clock::now();
    Tessera::CommandLine options;
    if (const auto exitCode = Tessera::CommandLine::Parse(argc, argv, options)) {
        return *exitCode;
    }
    Engine::Log::SetConsoleLevel(options.Level);

    Engine::SdlPlatform platform;
    if (!platform.Start({.IsHeadless = options.IsHeadless,
                         .Width = options.Width,
                         .Height = options.Height,
                         .Title = options.IsGallery ? "Tessera gallery" : "Tessera",
                         .IsNotchSimulated = options.IsSafeAreaSimulated,
                         .IsSoftwareRendererForced = options.IsSoftwareRenderer})) {
        return 1;
    }
    Engine::DataFolder data(ChooseDataFolder(options));
    Engine::Log::OpenFile(data.Root() / "tessera.log");
    Engine::Log::Info("Tessera " TESSERA_VERSION " starting; data folder " + data.Root().string());

    Engine::Application application(TESSERA_VERSION);
    Engine::FilePreferences preferences(data);
    Engine::Resources resources(ChooseAssets(options));
    Engine::TemplateRegistry templates;
    Engine::RandomGenerator random(ChooseSeed(options));

    // Headless frames are exactly 1/60 s of game time, so a run is reproducible.
    Engine::ManualClock manualClock;
    Engine::SteadyClock steadyClock;
    Engine::IClock& clock = options.IsHeadless ? static_cast<Engine::IClock&>(manualClock) : steadyClock;

    Engine::TweenManager tweens;  // before the scene: tweens may point into it until it is gone
    auto scene = std::make_unique<Engine::Scene>(application);
    Engine::FrameDriver frames(*scene, clock);
    Engine::Runtime runtime{application, *scene, frames, resources, templates, data, preferences, random, tweens, options.IsHeadless};

    // Before any scene object: components find the presentation of their scene when they are enabled.
    Engine::Presentation presentation(platform, *scene, frames, resources);
    std::unique_ptr<Engine::Gallery> gallery;
    Engine::Handle<Engine::GameObject> bootstrapper;
    if (options.IsGallery) {
        gallery = std::make_unique<Engine::Gallery>(presentation, *scene);
    } else {
        auto& root = scene->CreateGameObject("Bootstrapper");
        root.AddComponent<FSM::Bootstrapper>(runtime, GameOptions(options, presentation));
        bootstrapper = root.GetHandle();
    }

    long long frameCount = 0;
    bool isFirstFrameReported = false;
    while (!application.IsQuitRequested()) {
        const double frameStart = platform.NowSeconds();
        platform.PumpEvents(application);
        if (options.IsHeadless) {
            manualClock.Advance(1.0 / application.TargetFrameRate());
        }
        presentation.BeginFrame();
        frames.RunFrame();  // draws and presents at its Rendering step, when the frame changed
        if (!isFirstFrameReported && presentation.Stats().DrawnFrames > 0) {
            isFirstFrameReported = true;
            const auto startUp = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - processStart);
            Engine::Log::Info("First frame presented " + std::to_string(startUp.count()) + " ms after start");
        }
        platform.ApplySettings(application);
        ++frameCount;
        if (options.Frames && frameCount >= *options.Frames) {
            application.Quit(0);
        }
        platform.WaitForNextFrame(application, frameStart);
    }

    if (!options.Screenshot.empty()) {
        presentation.SaveScreenshot(options.Screenshot);
    }

    // A normal quit: everything that saves on quit saves before the process ends.
    application.NotifyQuit();
    // The game goes first, while every object it made is still there.
    if (Engine::GameObject* root = bootstrapper.Get()) {
        scene->Destroy(*root);
        scene->EndFrame();
    }
    preferences.Flush();
    scene.reset();
    gallery.reset();
    Engine::Log::Info("Tessera stopped after " + std::to_string(frameCount) + " frames");
    Engine::Log::CloseFile();
    return application.ExitCode();
}
