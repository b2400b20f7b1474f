#pragma once

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/sdl/AcceleratedRendererProbe.h"
#include "engine/sdl/RendererChoice.h"
#include "engine/sdl/RendererMemory.h"
#include "engine/sdl/SdlImageDecoder.h"
#include "engine/sdl/SdlRenderBackend.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct _SDL_GameController;

namespace Engine {

class Application;
class DataFolder;
struct PixelImage;

// SDL2 start-up, the window, its renderer and the event pump. Windowed runs
// get a resizable, high-DPI aware window with the GPU renderer on a real GPU
// and the software renderer otherwise (see RendererChoice); the choice and its
// reason are logged. Headless runs use SDL's dummy
// video and audio drivers and draw with the software renderer into an
// off-screen surface of the window's size.
class SdlPlatform final {
public:
    struct Settings {
        bool IsHeadless = false;
        int Width = 450;  // window points (headless: pixels)
        int Height = 800;
        const char* Title = "Tessera";  // read once, when the window opens
        // Simulates a phone's notch and home indicator in the screen's safe area.
        bool IsNotchSimulated = false;
        RendererChoice Renderer = RendererChoice::Automatic;
    };

    SdlPlatform() = default;
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // False with an error line when SDL, the window or a renderer cannot start. With a data folder,
    // the automatic renderer choice is remembered there for the display (RendererMemory), and a
    // later start on that display takes it from there instead of looking again.
    bool Start(const Settings& settings, const DataFolder* data = nullptr);

    // Maps window and lifecycle events to the application (a window close and
    // the quit signals QuitSignals caught to Quit; focus loss, minimising and
    // the background to a pause), size changes to the screen, and mouse, touch,
    // keys and game controllers (opened as they connect; their buttons arrive
    // as the keys they stand for) to the input queue.
    void PumpEvents(Application& application);
    // Applies the application's settings that the platform owns (screen sleep).
    void ApplySettings(const Application& application);
    // Sleeps what is left of a frame at the target rate (nothing when headless).
    void WaitForNextFrame(const Application& application, double frameStartSeconds);
    double NowSeconds() const;

    // SDL's per-user data folder for the game, none when SDL cannot tell (no HOME).
    static std::optional<std::filesystem::path> PreferencesPath();
    // A PNG of the pixels; false with an error line when it cannot be written.
    static bool WritePng(const PixelImage& pixels, const std::filesystem::path& file);

    // Whether the window was uncovered since the last call: what it shows must be presented whole,
    // as frames present only what changed.
    bool TakeWindowExposed() { return std::exchange(_isWindowExposed, false); }

    bool IsHeadless() const { return _settings.IsHeadless; }
    SDL_Window* Window() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }
    Screen& GetScreen() { return _screen; }
    Input& GetInput() { return _input; }
    SdlRenderBackend& Backend() { return *_backend; }
    const IImageDecoder& Decoder() const { return _decoder; }

private:
    bool OpenWindow();
    // seen: the GPU renderer as a child process saw it (now or on an earlier start), none when none
    // could look; memory: where what this process sees of it is kept, none without a data folder.
    bool CreateWindowRenderer(const std::optional<AcceleratedRendererProbe::Answer>& seen, bool isRemembered, const RendererMemory* memory);
    bool CreateSoftwareRenderer();
    void UpdateScreenSize();
    void OpenController(int deviceIndex);
    void CloseController(int instanceId);
    Vector2 ToScreen(float windowX, float windowY) const;

    Settings _settings;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _target = nullptr;  // headless
    std::unique_ptr<SdlRenderBackend> _backend;
    SdlImageDecoder _decoder;
    Screen _screen;
    Input _input;
    std::vector<_SDL_GameController*> _controllers;
    bool _started = false;
    bool _isWindowExposed = false;
};

}  // namespace Engine
