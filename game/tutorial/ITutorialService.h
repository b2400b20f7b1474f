#pragma once

#include "engine/core/Event.h"
#include "game/profile/ITutorialManager.h"

#include <vector>

namespace Tessera::View {
class IGameView;
}

namespace Tessera::Tutorial {

// The tutorial as start-up, the menus and the play session drive it, beyond
// what the rules ask of it.
class ITutorialService : public ITutorialManager {
public:
    // Raised when the tutorial has finished.
    virtual Engine::Event<>& Completed() = 0;
    // Starts watching the inventory and, when the tutorial is not complete, its first step.
    virtual void Initialize() = 0;
    // Shows the tutorial again to a player who has done it, from its first
    // step, without undoing that it was done: it ends (Completed) when its
    // last step or the player's skip writes the tutorial-complete count, and
    // silently when its game closes first.
    virtual void Replay() = 0;
    // Is the running tutorial a replay of one already done?
    virtual bool IsReplay() const = 0;
    // The game view of a new play session; null when the session ends.
    virtual void Setup(View::IGameView* gameView) = 0;
    // Stops the running step and the watching.
    virtual void Finish() = 0;
    virtual void LockCells(std::vector<int> cells) = 0;
};

}  // namespace Tessera::Tutorial
