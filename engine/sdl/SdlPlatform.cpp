#include "engine/sdl/SdlPlatform.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <SDL.h>

namespace Engine {

SdlPlatform::~SdlPlatform() {
    if (_renderer) {
        SDL_DestroyRenderer(_renderer);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    if (_started) {
        SDL_Quit();
    }
}

bool SdlPlatform::Start(const Settings& settings) {
    _settings = settings;
    if (settings.IsHeadless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::Error(std::string("SDL could not start: ") + SDL_GetError());
        return false;
    }
    _started = true;
    if (settings.IsHeadless) {
        return true;
    }
    _window = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.Width, settings.Height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        Log::Error(std::string("The window could not open: ") + SDL_GetError());
        return false;
    }
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!_renderer) {
        Log::Warning(std::string("No GPU renderer, using the software one: ") + SDL_GetError());
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!_renderer) {
        Log::Error(std::string("No renderer: ") + SDL_GetError());
        return false;
    }
    return true;
}

void SdlPlatform::PumpEvents(Application& application) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: application.Quit(0); break;
        case SDL_APP_WILLENTERBACKGROUND: application.NotifyPause(true); break;
        case SDL_APP_DIDENTERFOREGROUND: application.NotifyPause(false); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED: application.NotifyPause(true); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED: application.NotifyPause(false); break;
            default: break;
            }
            break;
        default: break;
        }
    }
}

void SdlPlatform::ApplySettings(const Application& application) {
    if (application.SleepTimeout() < 0) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void SdlPlatform::Present() {
    if (!_renderer) {
        return;
    }
    SDL_SetRenderDrawColor(_renderer, 0x1F, 0x24, 0x33, 0xFF);
    SDL_RenderClear(_renderer);
    SDL_RenderPresent(_renderer);
}

double SdlPlatform::NowSeconds() const { return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()); }

void SdlPlatform::WaitForNextFrame(const Application& application, double frameStartSeconds) {
    if (_settings.IsHeadless) {
        return;
    }
    const double budget = 1.0 / application.TargetFrameRate();
    const double left = budget - (NowSeconds() - frameStartSeconds);
    if (left > 0.001) {
        SDL_Delay(static_cast<Uint32>(left * 1000.0));
    }
}

std::optional<std::filesystem::path> SdlPlatform::PreferencesPath() {
    char* path = SDL_GetPrefPath("", "tessera");
    if (!path) {
        return std::nullopt;
    }
    std::filesystem::path result(path);
    SDL_free(path);
    return result;
}

}  // namespace Engine
