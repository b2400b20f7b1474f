/*
 * Assembles the engine's parts, starts the platform and runs frames. Each frame settles the sound
 * output and begins the presentation before the frame driver runs; RunFrame also pumps events and
 * applies settings around that. When the platform did not start, both frame methods return at
 * once.
 */
#include "engine/sdl/Host.h"

#include "engine/core/Log.h"
#include "engine/sdl/SdlSystemInfo.h"

#ifdef TESSERA_HAS_CURL
#include "engine/platform/CurlHttpClient.h"
#endif

namespace Engine {

// Members are initialized in the order Host.h declares them, not the order written here: the
// platform starts before its system information is read, and the scene exists before the frame
// driver, calendar and presentation that refer to it.
Host::Host(const Definition& definition)
    : _isStarted(StartPlatform(_platform, definition)),
      _system(SdlSystemInfo::Read(_platform)),
      _application(definition.Version),
      _resources(definition.Assets),
      _sounds(_audio, _resources, definition.Sounds.value_or(ClipLibrary::DefaultFolder())),
      _random(definition.Seed),
      _scene(std::make_unique<Scene>(_application)),
      _frames(*_scene, ChooseClock(definition.Platform.IsHeadless, _manualClock, _steadyClock)),
      _calendar(definition.StartUnixSeconds.value_or(WallClock::SystemUnixSeconds()), _scene->GetTime()),
      _presentation(_platform, *_scene, _frames, _resources, definition.Fonts) {
    if (_isStarted && definition.IsAudioOpenedAside) {
        // If the opening could not be started aside, SettleAudio opens the output on the first
        // frame instead.
        _isAudioOpenDue = !_audio.StartOpening();
    }
#ifdef TESSERA_HAS_CURL
    _http = std::make_unique<CurlHttpClient>();
#endif
    if (definition.Data) {
        _data.emplace(*definition.Data);
        if (!definition.LogFile.empty()) {
            Log::OpenFile(_data->Root() / definition.LogFile);
            _isLogFileOpen = true;
        }
        _preferences.emplace(*_data);
        // Runtime holds references and a raw HTTP pointer, so the data folder, preferences and
        // HTTP client must exist by now.
        _runtime.emplace(Runtime{_application, *_scene, _frames, _resources, _templates, *_data, *_preferences, _random, _tweens, _calendar,
                                 _system, _http.get(), _audio, _sounds, _announcer, _vibrator, _clipboard, definition.Platform.IsHeadless});
    }
    // After the log file opened: a machine without sound says so there too.
    if (_isStarted && !definition.IsAudioOpenedAside) {
        _audio.Open();
    }
}

Host::~Host() {
    // Scene objects go before the presentation that draws them and the tweens that move them.
    _runtime.reset();
    // Reset by hand because _presentation is declared after _scene and would otherwise be
    // destroyed first.
    _scene.reset();
    if (_isLogFileOpen) {
        Log::CloseFile();
    }
}

bool Host::StartPlatform(SdlPlatform& platform, const Definition& definition) {
    // A local folder is used because this runs while _isStarted is initialized, before the _data
    // member is constructed.
    std::optional<DataFolder> data;
    if (definition.Data) {
        data.emplace(*definition.Data);
    }
    return platform.Start(definition.Platform, data ? &*data : nullptr);
}

IClock& Host::ChooseClock(bool isHeadless, ManualClock& manual, SteadyClock& steady) {
    // The cast gives both branches the common type IClock.
    return isHeadless ? static_cast<IClock&>(manual) : steady;
}

void Host::SettleAudio() {
    if (_isAudioOpenDue) {
        // Cleared first, so the opening is attempted once.
        _isAudioOpenDue = false;
        _audio.Open();
    }
    _audio.Settle();
}

void Host::Step(double seconds) {
    if (!_isStarted) {
        return;
    }
    SettleAudio();
    _presentation.BeginFrame();
    _frames.Step(seconds);
}

void Host::RunFrame() {
    if (!_isStarted) {
        return;
    }
    _platform.PumpEvents(_application);
    if (IsHeadless()) {
        // At a target rate of 60 the clock moves by 1/60 second, before the frame driver runs.
        _manualClock.Advance(1.0 / _application.TargetFrameRate());
    }
    SettleAudio();
    _presentation.BeginFrame();
    _frames.RunFrame();  // draws and presents at its Rendering step, when the frame changed
    _platform.ApplySettings(_application);
}

}  // namespace Engine
