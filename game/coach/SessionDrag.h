#pragma once

#include "game/coach/Drag.h"

namespace Tessera::GamePlay {
class PlaySession;
}
namespace Tessera::Model::Field {
class IFieldConfig;
}

namespace Tessera::Coach {

struct DragOutcome {
    bool IsCaptured = false;  // the session let the piece be picked up
    bool IsMerged = false;    // a piece ran into an equal one; the drag ended there
    // The root's cell when the finger let go, before the drop settles; -1 after a merge.
    int ReleasedAt = -1;
};

// Gives the session the drag as the player's actions, all at one moment of
// game time: the capture at the root's centre, a move to the centre of each
// cell of the path while the block is held, the drop where the path ends.
// What the drop does (a release, or a glide home and the release after it)
// is the session's.
DragOutcome PlayDrag(GamePlay::PlaySession& session, const Model::Field::IFieldConfig& grid, const Drag& drag);

}  // namespace Tessera::Coach
