#include "engine/platform/PageAddress.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace Engine {

std::optional<std::string> PageAddress::Current() {
#if defined(__EMSCRIPTEN__)
    // Measured first and then written into the game's own buffer: the page needs no allocator of the game's.
    // clang-format off
    const int size = EM_ASM_INT({ return lengthBytesUTF8(String(location.href).split('#')[0]) + 1; });
    std::string address(static_cast<std::size_t>(size), '\0');
    EM_ASM({ stringToUTF8(String(location.href).split('#')[0], $0, $1); }, address.data(), size);
    // clang-format on
    address.resize(static_cast<std::size_t>(size > 0 ? size - 1 : 0));
    return address;
#else
    return std::nullopt;
#endif
}

}  // namespace Engine
