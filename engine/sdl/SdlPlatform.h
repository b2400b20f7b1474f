#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace Engine {

class Application;

// SDL2 start-up, the window and the event pump. Headless runs use SDL's dummy
// video and audio drivers and open no window.
class SdlPlatform final {
public:
    struct Settings {
        bool IsHeadless = false;
        int Width = 450;
        int Height = 800;
        std::string Title = "Tessera";
    };

    SdlPlatform() = default;
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // False with an error line when SDL or the window cannot start.
    bool Start(const Settings& settings);

    // Maps window and lifecycle events to the application: quit and SIGTERM to
    // Quit, focus loss, minimising and going to the background to a pause.
    void PumpEvents(Application& application);
    // Applies the application's settings that the platform owns (screen sleep).
    void ApplySettings(const Application& application);
    void Present();
    // Sleeps what is left of a frame at the target rate (nothing when headless).
    void WaitForNextFrame(const Application& application, double frameStartSeconds);
    double NowSeconds() const;

    // SDL's per-user data folder for the game, none when SDL cannot tell (no HOME).
    static std::optional<std::filesystem::path> PreferencesPath();

    bool IsHeadless() const { return _settings.IsHeadless; }
    SDL_Window* Window() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }

private:
    Settings _settings;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _started = false;
};

}  // namespace Engine
