#include "engine/render/ITextureSource.h"

namespace Engine {

std::uint64_t NewTextureKey() {
    // The main thread alone draws; no atomics needed.
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace Engine
