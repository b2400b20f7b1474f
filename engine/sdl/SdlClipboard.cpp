#include "engine/sdl/SdlClipboard.h"

#include "engine/core/Log.h"

#include <SDL.h>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include <string>

namespace Engine {

bool SdlClipboard::SetText(std::string_view text) {
    const std::string copied(text);
#if defined(__EMSCRIPTEN__)
    // clang-format off
    EM_ASM({
        if (typeof navigator !== 'undefined' && navigator['clipboard'] && navigator['clipboard']['writeText']) {
            navigator['clipboard']['writeText'](UTF8ToString($0)).catch(function() {});
        }
    }, copied.c_str());
    // clang-format on
#endif
    if (SDL_SetClipboardText(copied.c_str()) != 0) {
        Log::Warning(std::string("Clipboard: the text could not be copied: ") + SDL_GetError());
        return false;
    }
    return true;
}

std::optional<std::string> SdlClipboard::Text() const {
    if (SDL_HasClipboardText() == SDL_FALSE) {
        return std::nullopt;
    }
    char* text = SDL_GetClipboardText();
    if (!text) {
        return std::nullopt;
    }
    std::string copy(text);
    SDL_free(text);
    return copy;
}

}  // namespace Engine
