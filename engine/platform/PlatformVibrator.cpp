/*
 * Forwards vibration requests to the browser's navigator, or logs their absence once elsewhere.
 */
#include "engine/platform/PlatformVibrator.h"

#include "engine/core/Log.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace Engine {

void PlatformVibrator::Vibrate([[maybe_unused]] int milliseconds) {
    // Counted ahead of the platform split, so requests that no device can carry out are included
    // in AskedCount too.
    ++_askedCount;
#if defined(__EMSCRIPTEN__)
    // clang-format off
    EM_ASM({
        if (typeof navigator !== 'undefined' && typeof navigator['vibrate'] === 'function') {
            navigator['vibrate']($0);
        }
    }, milliseconds);
    // clang-format on
#else
    if (!_isAbsenceLogged) {
        _isAbsenceLogged = true;
        Log::Info("Vibration: this platform has no vibration; the game's vibrations are left out");
    }
#endif
}

}  // namespace Engine
