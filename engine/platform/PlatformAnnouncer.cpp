#include "engine/platform/PlatformAnnouncer.h"

#include "engine/core/Log.h"

#include <string>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace Engine {

void PlatformAnnouncer::Announce(std::string_view text) {
    const std::string words(text);
    Log::Info("Announce: " + words);
#if defined(__EMSCRIPTEN__)
    // clang-format off
    EM_ASM({
        if (Module['tesseraAnnounce']) {
            Module['tesseraAnnounce'](UTF8ToString($0));
        }
    }, words.c_str());
    // clang-format on
#endif
}

}  // namespace Engine
