#pragma once

#include "engine/platform/AccessibleGrid.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// What the player's assistive technology (a screen reader) is told: short
// texts said as they happen (in the browser through the page's live region,
// on the desktop into the log, since there is no screen reader to reach
// there), the board as a grid it can walk, and the window's buttons as real
// buttons that press the game's. Texts arrive in the player's
// language, already worded.
class IAnnouncer {
public:
    virtual ~IAnnouncer() = default;

    virtual void Announce(std::string_view text) = 0;
    // The grid as it is now, in place of the one shown before.
    virtual void DescribeGrid(const AccessibleGrid& grid) = 0;
    // The buttons of the window on top, by their words, in place of those
    // described before (none: no window takes presses now).
    virtual void DescribeButtons(const std::vector<std::string>& names) = 0;
    // A button the player pressed through assistive technology since the
    // last call: its index among the last described, -1 for none.
    virtual int TakePressedButton() = 0;
    // Do the window's buttons reach assistive technology here at all? Where
    // they do not (the desktop), nobody has to look for them every frame.
    virtual bool IsMirroringButtons() const = 0;
};

}  // namespace Engine
