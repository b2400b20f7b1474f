#pragma once

#include "game/gameplay/MovingData.h"
#include "game/model/BoardPoint.h"
#include "game/model/CellData.h"

namespace Tessera::GamePlay {

// What one step of a hold did, as the drag session reports it: the board's
// changes as move records (Force moves and Force merges, in the order they
// happened), where the held block's root piece is to be drawn now, and
// whether the hold ended (by a merge, or let go).
struct DragUpdate {
    enum class Placement {
        Snap,   // drawn there at once, following the finger
        Glide,  // eased there (the smooth placement of a near cell or of a put-back)
    };

    MovingData Records;
    Placement HowDrawn = Placement::Snap;
    Model::Field::BoardPoint DrawAt;
    // A merge ended the hold: the root's cell before the step and the cell it
    // was placed on, and the block as it was when the hold ended (its pieces
    // are still marked captured while the update is raised).
    int MergedFrom = -1;
    int MergedTo = -1;
    // The hold ended without a merge: the block was let go where it lies.
    bool IsLetGo = false;
    // A release that sent the block home first: the cell the finger let go
    // over, where that move ends; -1 otherwise.
    int MovedTo = -1;
    // The block as it was when the hold ended, a merge's or a release's.
    Model::Field::CellList Released;

    bool IsMerged() const { return MergedTo >= 0; }
    bool IsHoldEnded() const { return IsMerged() || IsLetGo; }
};

}  // namespace Tessera::GamePlay
