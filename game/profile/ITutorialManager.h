#pragma once

namespace Tessera::Tutorial {

// What the rules need to know of the tutorial: whether it is running. The
// tutorial itself lives with the presentation.
class ITutorialManager {
public:
    virtual ~ITutorialManager() = default;

    virtual bool IsActiveTutorial() const = 0;
};

}  // namespace Tessera::Tutorial
