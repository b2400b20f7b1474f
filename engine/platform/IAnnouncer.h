#pragma once

#include <string_view>

namespace Engine {

// Says a short text to the player's assistive technology (a screen reader):
// in the browser through the page's live region, on the desktop into the
// log, since there is no screen reader to reach there. Texts arrive in the
// player's language, already worded.
class IAnnouncer {
public:
    virtual ~IAnnouncer() = default;

    virtual void Announce(std::string_view text) = 0;
};

}  // namespace Engine
