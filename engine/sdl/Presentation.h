#pragma once

#include "engine/core/Subscription.h"
#include "engine/input/EventSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawListDiff.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextCache.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/UiRaycaster.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

class FrameDriver;
class Input;
class Resources;
class Scene;
class Screen;
class SdlPlatform;

// What one scene shows and how it is touched, on a started platform: the
// render world, sprites by resource path, texts, and the event system.
// Create it before the scene's objects and destroy it after them.
//
// Each frame: the platform pumps events, BeginFrame delivers the pointer,
// the frame driver runs the frame, and at its Rendering step the frame is
// built as a draw list and compared with the last one drawn: only a frame
// that differs (or follows a screen change) is drawn and presented, and of
// it only the region that changed where the backend keeps its pixels.
class Presentation final {
public:
    struct Statistics {
        std::int64_t DrawnFrames = 0;
        std::int64_t SkippedFrames = 0;
        std::size_t LastQuads = 0;
        std::size_t LastCommands = 0;
    };

    // fontFolder: none for the game's fonts (FontRegistry::DefaultFolder()).
    Presentation(SdlPlatform& platform, Scene& scene, FrameDriver& frames, const Resources& resources,
                 std::optional<std::filesystem::path> fontFolder = std::nullopt);
    ~Presentation();
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

    Screen& GetScreen() const;
    Input& GetInput() const;
    RenderWorld& World() { return _world; }
    EventSystem& Events() { return _events; }
    SpriteLibrary& Sprites() { return _sprites; }
    TextCache& Texts() { return _texts; }
    FontRegistry& Fonts() { return _fonts; }
    TextRenderer& GetTextRenderer() { return _textRenderer; }

    // Applies the input that arrived since the last frame and delivers the pointer.
    void BeginFrame();
    // Builds the frame and draws and presents it when it changed (the frame driver's Rendering step calls it).
    void Render();
    // Reads the fonts again and lays every text out anew: fonts arrived since the
    // start (the web page fetches the Asian faces of the language in effect).
    void ReloadFonts();
    // Draws the next frame whole even if nothing changed.
    void RequestRedraw() { _isRedrawRequested = true; }
    // A PNG of the last frame drawn (drawing one first when none was).
    bool SaveScreenshot(const std::filesystem::path& file);
    bool WasLastFrameDrawn() const { return _wasLastFrameDrawn; }
    const Statistics& Stats() const { return _stats; }

private:
    SdlPlatform& _platform;
    RenderWorld _world;
    EventSystem _events;
    UiRaycaster _uiRaycaster;
    SpriteLibrary _sprites;
    FontRegistry _fonts;
    TextRenderer _textRenderer;
    TextCache _texts;
    DrawList _next;
    DrawList _last;
    DrawListDiff _diff;
    Subscription _rendering;
    // The text language whose fonts were last asked for.
    std::string _fontsLanguage;
    bool _isRedrawRequested = true;
    bool _isSharperFrameDue = false;  // the last frame drew stand-in textures
    bool _hasDrawn = false;
    bool _wasLastFrameDrawn = false;
    Statistics _stats;
};

}  // namespace Engine
