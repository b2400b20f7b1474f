#pragma once

#include <array>
#include <cstddef>
#include <functional>

namespace Tessera::GamePlay {
class IGamePlayManager;
}

namespace Tessera::Sim {

// A drag as a finger makes it: pick up the piece at RootIndex, then move it
// cell by cell to each cell of the path in turn (one straight step each).
struct Drag {
    static constexpr std::size_t MaxSteps = 40;

    int RootIndex = -1;
    std::array<int, MaxSteps> Path{};
    std::size_t Steps = 0;

    void Add(int index) {
        if (Steps < MaxSteps) {
            Path[Steps++] = index;
        }
    }
};

struct DragOutcome {
    bool IsCaptured = false;  // the manager let the piece be picked up
    int StepsTaken = 0;
    bool IsMerged = false;    // a piece ran into an equal one; the drag ended there
};

// Plays a drag on the board the way the play screen does, with the same
// calls on the game field and the gameplay manager and nothing drawn:
//   capture: refused unless the manager's CanCapture allows the root cell;
//     the root piece is marked held (it and its direct neighbours neither
//     fall nor count for a loss);
//   each step: taken only when the block (collected afresh from the root)
//     can be placed so that the root lands on the step's cell (the field's
//     CanMove); the block as it was at capture then moves by that offset,
//     pieces in front first, a piece meeting an equal one merging into it
//     (MoveAtom with Force), a piece meeting an empty cell swapped into it,
//     any other piece staying; then a gravity update, as every change of cell
//     during a drag asks for one;
//   a merge ends the drag, and the end of the path releases it: the hold
//     ends, then the gravity update of a drop.
struct DragHooks {
    // Right after the hold ends (no block is held any more), before the gravity update.
    std::function<void()> HoldEnded;
    // After that gravity update: the play screen's drop, which lets a spawn
    // held back during the drag happen.
    std::function<void()> Dropped;
};

DragOutcome PlayDrag(GamePlay::IGamePlayManager& manager, const Drag& drag, const DragHooks& hooks);

}  // namespace Tessera::Sim
