#include "engine/sdl/SdlPlatform.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/QuitSignals.h"
#include "engine/render/PixelImage.h"
#include "engine/sdl/AcceleratedRendererProbe.h"
#include "engine/sdl/RendererSelection.h"

#include <SDL.h>
#include <SDL_image.h>

#if defined(__EMSCRIPTEN__)
#include <emscripten/html5.h>
#endif

#include <algorithm>
#include <string>

namespace Engine {

namespace {

#if defined(__EMSCRIPTEN__)
// The element SDL's browser video draws in and takes the touches of.
constexpr const char* CanvasSelector = "#canvas";
#endif

KeyCode ToKeyCode(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::Escape;  // a phone's back button is the game's Escape
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_LEFT:
    case SDLK_a:
        return KeyCode::Left;
    case SDLK_RIGHT:
    case SDLK_d:
        return KeyCode::Right;
    case SDLK_UP:
    case SDLK_w:
        return KeyCode::Up;
    case SDLK_DOWN:
    case SDLK_s:
        return KeyCode::Down;
    case SDLK_f:
        return KeyCode::F;
    case SDLK_c:
        return KeyCode::C;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_h:
        return KeyCode::H;
    case SDLK_r:
        return KeyCode::R;
    default:
        return KeyCode::Unknown;
    }
}

bool IsPaste(const SDL_Keysym& key) {
    return key.sym == SDLK_PASTE || (key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0);
}

// A controller plays as the keys do, so the game has one set of actions to read.
KeyCode ToKeyCode(SDL_GameControllerButton button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return KeyCode::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return KeyCode::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return KeyCode::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return KeyCode::Down;
    case SDL_CONTROLLER_BUTTON_A:
        return KeyCode::Return;
    case SDL_CONTROLLER_BUTTON_B:
        return KeyCode::Escape;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return KeyCode::F;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return KeyCode::C;
    case SDL_CONTROLLER_BUTTON_Y:
        return KeyCode::Tab;
    default:
        return KeyCode::Unknown;
    }
}

}  // namespace

SdlPlatform::~SdlPlatform() {
    for (SDL_GameController* controller : _controllers) {
        SDL_GameControllerClose(controller);
    }
    _backend.reset();  // its textures belong to the renderer
    if (_renderer) {
        SDL_DestroyRenderer(_renderer);
    }
    if (_target) {
        SDL_FreeSurface(_target);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    if (_started) {
        // Only what this platform started: tests may hold other SDL subsystems meanwhile.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_GAMECONTROLLER);
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
            SDL_Quit();
        }
    }
}

bool SdlPlatform::Start(const Settings& settings, const DataFolder* data) {
    _settings = settings;
    _settings.Width = std::clamp(settings.Width, 1, 8192);
    _settings.Height = std::clamp(settings.Height, 1, 8192);
    if (settings.IsHeadless) {
        // Over the environment's SDL_VIDEODRIVER too: a headless run never opens a window. The audio
        // driver stays the environment's choice, so a test can ask for SDL's disk driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    // The quit signals have one path, QuitSignals, which main installs before SDL starts.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // One pointer from mouse or finger: the input layer merges them itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    std::optional<RendererMemory> memory;
    const std::string display = RendererMemory::CurrentDisplay();
    std::optional<AcceleratedRendererProbe::Answer> seen;
    std::optional<AcceleratedRendererProbe> probe;
    if (!settings.IsHeadless && settings.Renderer == RendererChoice::Automatic) {
        if (data) {
            memory.emplace(*data);
            seen = memory->Recall(display);
        }
        if (!seen) {
            // Before SDL starts here (the child starts its own); it looks while this process starts
            // SDL and opens the window.
            probe.emplace();
        }
    }
    const bool isRemembered = seen.has_value();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::Error(std::string("SDL could not start: ") + SDL_GetError());
        return false;
    }
    _started = true;
    // A machine without controller support still plays by keys and pointer.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("No game controllers: ") + SDL_GetError());
    }
    _screen.SimulateNotch(settings.IsNotchSimulated);

    if (settings.IsHeadless) {
        _target = SDL_CreateRGBSurfaceWithFormat(0, _settings.Width, _settings.Height, 32, SDL_PIXELFORMAT_XRGB8888);
        _renderer = _target ? SDL_CreateSoftwareRenderer(_target) : nullptr;
        if (!_renderer) {
            Log::Error(std::string("No off-screen renderer: ") + SDL_GetError());
            return false;
        }
    } else {
        if (!OpenWindow()) {
            return false;
        }
        if (probe) {
            seen = probe->Wait();
            if (seen && memory) {
                memory->Remember(display, *seen);
            }
        }
        if (!CreateWindowRenderer(seen, isRemembered, memory ? &*memory : nullptr)) {
            return false;
        }
    }
    _backend = std::make_unique<SdlRenderBackend>(_renderer, _window, _target);
    UpdateScreenSize();
    return true;
}

bool SdlPlatform::OpenWindow() {
    _window = SDL_CreateWindow(_settings.Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _settings.Width, _settings.Height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        Log::Error(std::string("The window could not open: ") + SDL_GetError());
        return false;
    }
#if defined(__EMSCRIPTEN__)
    // SDL takes a touch the browser cancels for a lifted finger, so the game
    // would drop the block where the finger was; and it cancels the event's
    // default, which a browser refuses for touchcancel with a console error.
    // The canvas's own handler replaces SDL's: it reports the cancel as one
    // and leaves the event alone.
    emscripten_set_touchcancel_callback(CanvasSelector, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchcancel_callback(CanvasSelector, this, EM_FALSE, [](int, const EmscriptenTouchEvent* event, void* owner) -> EM_BOOL {
        auto& platform = *static_cast<SdlPlatform*>(owner);
        double width = 0.0;
        double height = 0.0;
        emscripten_get_element_css_size(CanvasSelector, &width, &height);
        for (int i = 0; i < event->numTouches && width > 0.0 && height > 0.0; ++i) {
            const EmscriptenTouchPoint& touch = event->touches[i];
            if (touch.isChanged) {
                const auto x = static_cast<float>(static_cast<double>(touch.targetX) / width);
                const auto y = static_cast<float>(static_cast<double>(touch.targetY) / height);
                platform._input.PushFingerCancel(
                    static_cast<std::int64_t>(touch.identifier),
                    {x * static_cast<float>(platform._screen.Width()), (1.0F - y) * static_cast<float>(platform._screen.Height())});
            }
        }
        return EM_FALSE;
    });
#endif
    return true;
}

bool SdlPlatform::CreateWindowRenderer(const std::optional<AcceleratedRendererProbe::Answer>& seen, bool isRemembered,
                                       const RendererMemory* memory) {
    const RendererChoice choice = _settings.Renderer;
    if (choice == RendererChoice::Automatic && seen) {
        const RendererSelection selection = RendererSelection::Choose(choice, seen->Name, seen->GlRenderer);
        if (selection.IsSoftware) {
            Log::Info(selection.Reason + (isRemembered ? " (as found on an earlier start on this display)" : ""));
            return CreateSoftwareRenderer();
        }
    }
    std::string acceleratedName;
    std::string glRenderer;
    if (choice != RendererChoice::Software) {
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        SDL_RendererInfo info{};
        if (!_renderer) {
            Log::Warning(std::string("No GPU renderer: ") + SDL_GetError());
        } else if (SDL_GetRendererInfo(_renderer, &info) == 0 && info.name) {
            acceleratedName = info.name;
            if (acceleratedName.rfind("opengl", 0) == 0) {
                glRenderer = AcceleratedRendererProbe::CurrentGlRenderer();
            }
        } else {
            acceleratedName = "unknown";
        }
    }
    const RendererSelection selection = RendererSelection::Choose(choice, acceleratedName, glRenderer);
    Log::Info(selection.Reason);
    if (choice == RendererChoice::Automatic && memory && (!seen || seen->Name != acceleratedName || seen->GlRenderer != glRenderer)) {
        // What was remembered no longer holds (a new driver, another GPU): the next start knows better.
        memory->Remember(RendererMemory::CurrentDisplay(), {acceleratedName, glRenderer});
    }
    if (!selection.IsSoftware) {
        return true;
    }
    if (_renderer) {
        SDL_DestroyRenderer(_renderer);
        _renderer = nullptr;
        SDL_DestroyWindow(_window);
        _window = nullptr;
        // Only where the child process could not look first. The software rasterizer's threads
        // belong to the display connection, not to the renderer or the window: closing the video
        // subsystem, and with it the connection, ends them (its libraries stay loaded).
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("SDL video could not start again: ") + SDL_GetError());
            return false;
        }
        if (!OpenWindow()) {
            return false;
        }
    }
    return CreateSoftwareRenderer();
}

bool SdlPlatform::CreateSoftwareRenderer() {
    // Drawn into the window's own surface, not one that SDL would back with a hidden GL
    // renderer: that would cost the start-up a GL context for nothing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) {
        Log::Error(std::string("No renderer: ") + SDL_GetError());
        return false;
    }
    return true;
}

// Takes the size in pixels from the renderer and in points from the window. A window 450 points
// wide with an output of 900 pixels gives a density of 2. A window reporting no width leaves the
// density as it was.
void SdlPlatform::UpdateScreenSize() {
    int width = _settings.Width;
    int height = _settings.Height;
    if (_renderer) {
        SDL_GetRendererOutputSize(_renderer, &width, &height);
    }
    _screen.SetSize(width, height);
    if (_window) {
        int windowWidth = 0;
        int windowHeight = 0;
        SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
        if (windowWidth > 0) {
            _screen.SetPixelDensity(static_cast<float>(width) / static_cast<float>(windowWidth));
        }
    }
}

Vector2 SdlPlatform::ToScreen(float windowX, float windowY) const {
    // Window points, y down, to render pixels, y up.
    float scaleX = 1.0F;
    float scaleY = 1.0F;
    if (_window) {
        int windowWidth = 0;
        int windowHeight = 0;
        SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
        if (windowWidth > 0 && windowHeight > 0) {
            scaleX = static_cast<float>(_screen.Width()) / static_cast<float>(windowWidth);
            scaleY = static_cast<float>(_screen.Height()) / static_cast<float>(windowHeight);
        }
    }
    // In a 450 × 800 window with a 900 × 1600 output, the point (100, 200) becomes (200, 1600 -
    // 400) = (200, 1200). Without a window both scales stay 1.
    return {windowX * scaleX, static_cast<float>(_screen.Height()) - windowY * scaleY};
}

void SdlPlatform::PumpEvents(Application& application) {
    SDL_Event event;
    const auto fingerPosition = [this](const SDL_TouchFingerEvent& finger) {
        return Vector2{finger.x * static_cast<float>(_screen.Width()), (1.0F - finger.y) * static_cast<float>(_screen.Height())};
    };
    if (!application.IsQuitRequested()) {
        if (const auto signal = QuitSignals::Received()) {
            Log::Info("Quit requested by " + std::string(*signal));
            application.Quit(0);
        }
    }
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            application.Quit(0);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            application.NotifyPause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            application.NotifyPause(false);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            // A hidden window (a browser's hidden tab arrives so too) is as far away as a minimised one.
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                application.NotifyPause(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
                application.NotifyPause(false);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESIZED:
                UpdateScreenSize();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                _isWindowExposed = true;
                break;
            default:
                break;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // Some drivers lose every texture with the device: rasterize again.
            if (_backend) {
                _backend->ForgetTextures();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                _input.PushPointerDown(ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                _input.PushPointerUp(ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                _input.PushPointerMove(ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            }
            break;
        case SDL_FINGERDOWN:
            _input.PushFingerDown(static_cast<std::int64_t>(event.tfinger.fingerId), fingerPosition(event.tfinger));
            break;
        case SDL_FINGERMOTION:
            _input.PushFingerMove(static_cast<std::int64_t>(event.tfinger.fingerId), fingerPosition(event.tfinger));
            break;
        case SDL_FINGERUP:
            _input.PushFingerUp(static_cast<std::int64_t>(event.tfinger.fingerId), fingerPosition(event.tfinger));
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat == 0) {
                if (const KeyCode key = IsPaste(event.key.keysym) ? KeyCode::Paste : ToKeyCode(event.key.keysym.sym);
                    key != KeyCode::Unknown) {
                    _input.PushKeyDown(key);
                }
            }
            break;
        case SDL_KEYUP:
            if (const KeyCode key = ToKeyCode(event.key.keysym.sym); key != KeyCode::Unknown) {
                _input.PushKeyUp(key);
            }
            // Whichever of Ctrl and V is let go first, the paste is over.
            if (event.key.keysym.sym == SDLK_v || event.key.keysym.sym == SDLK_PASTE) {
                _input.PushKeyUp(KeyCode::Paste);
            }
            break;
        case SDL_CONTROLLERDEVICEADDED:
            OpenController(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const KeyCode key = ToKeyCode(static_cast<SDL_GameControllerButton>(event.cbutton.button)); key != KeyCode::Unknown) {
                _input.Push(
                    {event.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, {}, 0, key, true});
            }
            break;
        default:
            break;
        }
    }
}

void SdlPlatform::OpenController(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning(std::string("A game controller could not be opened: ") + SDL_GetError());
        return;
    }
    const char* name = SDL_GameControllerName(controller);
    Log::Info(std::string("Game controller connected: ") + (name ? name : "unnamed"));
    _controllers.push_back(controller);
}

void SdlPlatform::CloseController(int instanceId) {
    SDL_GameController* controller = SDL_GameControllerFromInstanceID(instanceId);
    if (std::erase(_controllers, controller) > 0) {
        SDL_GameControllerClose(controller);
        Log::Info("Game controller disconnected");
    }
}

void SdlPlatform::ApplySettings(const Application& application) {
    // Only the sign matters: a negative timeout keeps the screen awake, while zero and any
    // positive value leave it to the system.
    if (application.SleepTimeout() < 0) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

// The counter's starting point is arbitrary, so only differences between two calls mean anything.
double SdlPlatform::NowSeconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlPlatform::WaitForNextFrame(const Application& application, double frameStartSeconds) {
    if (_settings.IsHeadless) {
        return;
    }
    // The target rate is a divisor and must not be zero. At 60 frames a second the budget is 16.7
    // ms, so a frame that took 10 ms leaves 6.7 ms.
    const double budget = 1.0 / application.TargetFrameRate();
    const double left = budget - (NowSeconds() - frameStartSeconds);
    // SDL_Delay takes whole milliseconds. The fraction is cut off, 6.7 becoming 6, so the request
    // does not exceed what is left, and less than a millisecond is not slept at all.
    if (left > 0.001) {
        SDL_Delay(static_cast<Uint32>(left * 1000.0));
    }
}

std::optional<std::filesystem::path> SdlPlatform::PreferencesPath() {
    // SDL creates the folder if it is missing and hands over a string the caller must release, so
    // it is copied into the path first.
    char* path = SDL_GetPrefPath("", "tessera");
    if (!path) {
        return std::nullopt;
    }
    std::filesystem::path result(path);
    SDL_free(path);
    return result;
}

bool SdlPlatform::WritePng(const PixelImage& pixels, const std::filesystem::path& file) {
    if (pixels.IsEmpty()) {
        Log::Error("No frame to write to " + file.string());
        return false;
    }
    // The surface borrows the pixels instead of copying them, so they must outlive it, and freeing
    // it leaves them alone. The const_cast is needed because SDL takes a writable pointer, though
    // saving only reads.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.Pixels.data()), pixels.Width, pixels.Height, 32,
                                           pixels.Width * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("The frame could not be wrapped for saving: ") + SDL_GetError());
        return false;
    }
    const bool isWritten = IMG_SavePNG(surface, file.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!isWritten) {
        Log::Error("The screenshot could not be written to " + file.string() + ": " + IMG_GetError());
    }
    return isWritten;
}

}  // namespace Engine
