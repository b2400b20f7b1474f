#pragma once

#include "engine/assets/Resources.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/ManualClock.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/SteadyClock.h"
#include "engine/core/WallClock.h"
#include "engine/platform/IHttpClient.h"
#include "engine/platform/PlatformAnnouncer.h"
#include "engine/platform/PlatformVibrator.h"
#include "engine/platform/SystemInfo.h"
#include "engine/scene/FrameDriver.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/sdl/Presentation.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlSystemLocale.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FilePreferences.h"
#include "engine/tween/TweenManager.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

// The engine assembled once: the platform (a window, or SDL's dummy drivers
// with the software renderer on an off-screen surface), the application, a
// scene with its frame driver, tweens, templates, the random generator, the
// resources, the sound output with its clips, and the presentation that draws
// the scene and delivers its input.
// The executable, the tests, the tools and the benchmarks all run on it.
//
// Headless hosts take their time from a manual clock: frames are stepped with
// an explicit delta, so a run is reproducible. Windowed hosts read the steady
// clock. Everything the host made outlives the scene's objects.
class Host final {
public:
    static constexpr double DefaultFrameSeconds = 1.0 / 60.0;

    struct Definition {
        SdlPlatform::Settings Platform{.IsHeadless = true};
        // The resource folder: config assets, text assets, pictures.
        std::filesystem::path Assets{};
        std::uint64_t Seed = 1;
        std::string Version{};
        // The persistent data folder. Only with one does the host hold preferences and a game runtime.
        std::optional<std::filesystem::path> Data{};
        // A log file of this name in the data folder, open from before the preferences are read until
        // the scene is gone; none logs to the console only.
        std::string LogFile{};
        // The fonts' folder; none for the game's (FontRegistry::DefaultFolder()).
        std::optional<std::filesystem::path> Fonts{};
        // The calendar time of the start, in seconds since 1970 UTC; none reads the system's. Tests fix it
        // to know every time stamp the game writes.
        std::optional<double> StartUnixSeconds{};
        // The generated sounds' resource folder; none for the game's (ClipLibrary::DefaultFolder()).
        std::optional<std::filesystem::path> Sounds{};
        // Whether the sound output opens on a thread of its own while the host and the first frame
        // get ready (SdlAudioDevice::StartOpening), instead of before the host is done. Either way it
        // is open, or known to be silent, from the first frame on. Only where there are threads.
        bool IsAudioOpenedAside = false;
    };

    // A platform that cannot start is logged; IsStarted() then answers false and no frame runs.
    explicit Host(const Definition& definition);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    bool IsStarted() const { return _isStarted; }
    bool IsHeadless() const { return _platform.IsHeadless(); }

    // One frame with an explicit delta: the pointer delivered, then the frame and its drawing. SDL's
    // events are not read: a test or tool pushes the input it means.
    void Step(double seconds = DefaultFrameSeconds);
    // One frame as the executable runs it: the platform's events, the clock (a headless clock moves by
    // one frame at the application's target rate), the frame, and the platform's settings.
    void RunFrame();

    SdlPlatform& GetPlatform() { return _platform; }
    Application& GetApplication() { return _application; }
    Resources& GetResources() { return _resources; }
    // Open when the platform found an output; closed (silent) otherwise, with the reason logged once.
    SdlAudioDevice& GetAudio() { return _audio; }
    ClipLibrary& GetSounds() { return _sounds; }
    TemplateRegistry& GetTemplates() { return _templates; }
    IRandom& GetRandom() { return _random; }
    TweenManager& GetTweens() { return _tweens; }
    PlatformVibrator& GetVibrator() { return _vibrator; }
    Scene& GetScene() { return *_scene; }
    FrameDriver& GetFrameDriver() { return _frames; }
    const WallClock& GetCalendar() const { return _calendar; }
    Engine::Presentation& GetPresentation() { return _presentation; }
    Screen& GetScreen() { return _platform.GetScreen(); }
    Input& GetInput() { return _platform.GetInput(); }
    // The player's system languages, asked anew at every call.
    const ISystemLocale& GetSystemLocale() const { return _systemLocale; }
    const SystemInfo& GetSystemInfo() const { return _system; }
    // Null in a build without HTTP.
    IHttpClient* GetHttp() { return _http.get(); }
    // Null without a data folder.
    DataFolder* GetData() { return _data ? &*_data : nullptr; }
    FilePreferences* GetPreferences() { return _preferences ? &*_preferences : nullptr; }
    Runtime* GetRuntime() { return _runtime ? &*_runtime : nullptr; }

private:
    static bool StartPlatform(SdlPlatform& platform, const Definition& definition);
    static IClock& ChooseClock(bool isHeadless, ManualClock& manual, SteadyClock& steady);

    SdlPlatform _platform;
    SdlSystemLocale _systemLocale;
    bool _isStarted = false;
    bool _isLogFileOpen = false;
    SystemInfo _system;
    std::unique_ptr<IHttpClient> _http;
    Application _application;
    Resources _resources;
    // Before the scene: its audio sources stop their voices when they are destroyed.
    SdlAudioDevice _audio;
    PlatformAnnouncer _announcer;
    PlatformVibrator _vibrator;
    ClipLibrary _sounds;
    TemplateRegistry _templates;
    std::optional<DataFolder> _data;
    std::optional<FilePreferences> _preferences;
    RandomGenerator _random;
    ManualClock _manualClock;
    SteadyClock _steadyClock;
    TweenManager _tweens;  // before the scene: tweens may point into it until it is gone
    std::unique_ptr<Scene> _scene;
    FrameDriver _frames;
    WallClock _calendar;  // reads the scene's real time
    // Before any scene object: components find the presentation of their scene when they are enabled.
    Engine::Presentation _presentation;
    std::optional<Runtime> _runtime;
};

}  // namespace Engine
