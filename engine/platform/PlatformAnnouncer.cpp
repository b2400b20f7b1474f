/*
 * Carries announcements, the grid and button names from the game to the page's `tesseraA11y`
 * object, and asks that object which button was pressed. Plain text crosses as a UTF-8 pointer,
 * structured data as JSON that the page parses. Each call looks the object up again and keeps no
 * state here, so a page without it gets nothing and reports no press.
 */
#include "engine/platform/PlatformAnnouncer.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <string>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace Engine {

void PlatformAnnouncer::Announce(std::string_view text) {
    // The view need not end in a zero, but UTF8ToString reads up to one, so the page is given this
    // terminated copy.
    const std::string words(text);
    Log::Info("Announce: " + words);
#if defined(__EMSCRIPTEN__)
    // clang-format off
    EM_ASM({
        if (typeof window !== 'undefined' && window['tesseraA11y']) {
            window['tesseraA11y']['announce'](UTF8ToString($0));
        }
    }, words.c_str());
    // clang-format on
#endif
}

void PlatformAnnouncer::DescribeGrid([[maybe_unused]] const AccessibleGrid& grid) {
#if defined(__EMSCRIPTEN__)
    const nlohmann::json described = {
        {"label", grid.Label}, {"rows", grid.Rows}, {"columns", grid.Columns}, {"cells", grid.Cells}, {"cursor", grid.Cursor}};
    // With `replace`, invalid UTF-8 in a label or cell becomes U+FFFD; the default handler would
    // throw.
    const std::string text = described.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // clang-format off
    EM_ASM({
        if (typeof window !== 'undefined' && window['tesseraA11y']) {
            window['tesseraA11y']['grid'](JSON.parse(UTF8ToString($0)));
        }
    }, text.c_str());
    // clang-format on
#endif
}

void PlatformAnnouncer::DescribeButtons([[maybe_unused]] const std::vector<std::string>& names) {
#if defined(__EMSCRIPTEN__)
    const std::string text = nlohmann::json(names).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // clang-format off
    EM_ASM({
        if (typeof window !== 'undefined' && window['tesseraA11y']) {
            window['tesseraA11y']['buttons'](JSON.parse(UTF8ToString($0)));
        }
    }, text.c_str());
    // clang-format on
#endif
}

int PlatformAnnouncer::TakePressedButton() {
#if defined(__EMSCRIPTEN__)
    // clang-format off
    return EM_ASM_INT({
        return (typeof window !== 'undefined' && window['tesseraA11y']) ? window['tesseraA11y']['takePress']() : -1;
    });
    // clang-format on
#else
    return -1;
#endif
}

bool PlatformAnnouncer::IsMirroringButtons() const {
#if defined(__EMSCRIPTEN__)
    // True even when the page has no `tesseraA11y`.
    return true;
#else
    return false;
#endif
}

}  // namespace Engine
