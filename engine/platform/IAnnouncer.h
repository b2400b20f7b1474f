#pragma once

#include "engine/platform/AccessibleGrid.h"

#include <string_view>

namespace Engine {

// What the player's assistive technology (a screen reader) is told: short
// texts said as they happen (in the browser through the page's live region,
// on the desktop into the log, since there is no screen reader to reach
// there), and the board as a grid it can walk. Texts arrive in the player's
// language, already worded.
class IAnnouncer {
public:
    virtual ~IAnnouncer() = default;

    virtual void Announce(std::string_view text) = 0;
    // The grid as it is now, in place of the one shown before.
    virtual void DescribeGrid(const AccessibleGrid& grid) = 0;
};

}  // namespace Engine
