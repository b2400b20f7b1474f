#include "engine/sdl/Presentation.h"

#include "engine/core/Log.h"
#include "engine/scene/FrameDriver.h"
#include "engine/sdl/SdlPlatform.h"

#include <string>
#include <utility>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace Engine {

namespace {

// Natively every face is on disk from the start. The page's first download holds the Latin faces
// and, of the Asian ones, only what the language names need; a language's own faces are fetched
// when it comes into effect (web/fonts.js), and the page calls tessera_fonts_arrived once they are
// in the file system.
void AskForFontsOf(const std::string& language) {
#if defined(__EMSCRIPTEN__)
    const FontFamily family = FontFamilyForLanguage(language);
    if (!IsCjkFace(family.Regular)) {
        return;
    }
    const std::string regular(FontFileName(family.Regular));
    const std::string bold(FontFileName(family.Bold));
    EM_ASM(
        {
            if (Module['tesseraFetchFonts']) {
                Module['tesseraFetchFonts']([ UTF8ToString($0), UTF8ToString($1) ]);
            }
        },
        regular.c_str(), bold.c_str());
#else
    static_cast<void>(language);
#endif
}

}  // namespace

Presentation::Presentation(SdlPlatform& platform, Scene& scene, FrameDriver& frames, const Resources& resources,
                           std::optional<std::filesystem::path> fontFolder)
    : _platform(platform),
      _world(scene, platform.GetScreen()),
      _events(scene, platform.GetInput()),
      _uiRaycaster(_world),
      _sprites(resources, platform.Decoder()),
      _fonts(fontFolder ? *fontFolder : FontRegistry::DefaultFolder()),
      _textRenderer(_fonts),
      _texts(_textRenderer) {
    _world.SetTexts(&_texts);
    _world.SetSprites(&_sprites);
    _events.AddRaycaster(_uiRaycaster);
    _rendering = frames.Rendering.Subscribe([this] { Render(); });
}

// Rendering is unsubscribed first, so no frame can be built while the world loses its texts and
// sprites.
Presentation::~Presentation() {
    _rendering.Dispose();
    _events.RemoveRaycaster(_uiRaycaster);
    _world.SetTexts(nullptr);
    _world.SetSprites(nullptr);
    _texts.ReleaseTextures();
}

Screen& Presentation::GetScreen() const {
    return _platform.GetScreen();
}
Input& Presentation::GetInput() const {
    return _platform.GetInput();
}

void Presentation::BeginFrame() {
    // The input is brought up to date first, so the events processed next work on this frame's
    // state.
    _platform.GetInput().BeginFrame();
    _events.Process();
}

void Presentation::ReloadFonts() {
    _fonts.Reopen();
    _texts.Clear();
    RequestRedraw();
}

void Presentation::Render() {
    if (_world.TextLanguage() != _fontsLanguage) {
        _fontsLanguage = _world.TextLanguage();
        AskForFontsOf(_fontsLanguage);
    }
    _world.BuildFrame(_next);
    _stats.LastQuads = _next.QuadCount();
    _stats.LastCommands = _next.Commands().size();
    // An uncovered window shows what it was last sent, not what its surface holds.
    const bool isWhole = !_hasDrawn || _isRedrawRequested || _platform.TakeWindowExposed();
    if (!isWhole && !_isSharperFrameDue && _next == _last) {
        ++_stats.SkippedFrames;
        _wasLastFrameDrawn = false;
        return;
    }
    ChangedRegion changed;
    if (isWhole) {
        changed = ChangedRegion::Full(_next.Width(), _next.Height());
    } else {
        // Empty when only sharper textures are due: the backend knows where it drew the stand-ins.
        _diff.Compare(_last, _next, changed);
    }
    SdlRenderBackend& backend = _platform.Backend();
    _isRedrawRequested = false;
    _isSharperFrameDue = backend.Draw(_next, changed);
    backend.Present();
    std::swap(_next, _last);
    _hasDrawn = true;
    _wasLastFrameDrawn = true;
    ++_stats.DrawnFrames;
}

bool Presentation::SaveScreenshot(const std::filesystem::path& file) {
    if (!_hasDrawn) {
        // _isRedrawRequested is left alone here, so a first Render after an early screenshot still
        // draws the whole frame.
        _world.BuildFrame(_last);
        _hasDrawn = true;
    }
    SdlRenderBackend& backend = _platform.Backend();
    // Drawn again without presenting: a presented back buffer's content is undefined.
    backend.Draw(_last, ChangedRegion::Full(_last.Width(), _last.Height()));
    PixelImage pixels;
    if (!backend.ReadPixels(pixels)) {
        return false;
    }
    const bool isWritten = SdlPlatform::WritePng(pixels, file);
    if (isWritten) {
        Log::Info("Screenshot written to " + file.string());
    }
    return isWritten;
}

}  // namespace Engine
