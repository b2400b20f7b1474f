/*
 * Turns a scene into drawn frames and feeds it input, skipping the drawing when nothing calls for
 * it. Two draw lists alternate: Render builds one, compares it with the one drawn last, and either
 * skips the frame or draws, presents and swaps them. SaveScreenshot draws from that same last
 * list, so the swap must follow every drawn frame.
 */
#include "engine/sdl/Presentation.h"

#include "engine/core/Log.h"
#include "engine/scene/FrameDriver.h"
#include "engine/sdl/SdlPlatform.h"

#include <utility>

namespace Engine {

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

void Presentation::Render() {
    _world.BuildFrame(_next);
    _stats.LastQuads = _next.QuadCount();
    _stats.LastCommands = _next.Commands().size();
    // An uncovered window shows what it was last sent, not what its surface holds.
    const bool isWhole = !_hasDrawn || _isRedrawRequested || _platform.TakeWindowExposed();
    // A due sharper frame gets past this test even when the lists are equal, and does so each
    // frame until Draw returns false.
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
    // After the swap _last is the frame just presented, and the older list becomes the one the
    // next Render builds into, without copying a frame.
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
