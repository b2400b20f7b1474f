#pragma once

namespace Tessera::Tutorial {

// What the rules need to know of the tutorial: whether it is running, and
// which pieces it lets the player pick up. The tutorial itself lives with the
// presentation.
class ITutorialManager {
public:
    virtual ~ITutorialManager() = default;

    virtual bool IsActiveTutorial() const = 0;
    // May the player pick up the piece at cellIndex? Asked only while the
    // tutorial is active; a tutorial that locks no cells allows every one.
    virtual bool CanCapture(int /*cellIndex*/) const { return true; }
};

}  // namespace Tessera::Tutorial
