#include "engine/storage/BrowserStorage.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace Engine {

void BrowserStorage::RequestSync() {
#if defined(__EMSCRIPTEN__)
    // A page without web/persist.js (a bare test page) has no store: the data then lasts as long as the page.
    EM_ASM({
        if (Module['tesseraPersist']) {
            Module['tesseraPersist']();
        }
    });
#endif
}

}  // namespace Engine
