/*
 * Turns a planned drag into the player actions a session takes and reads back from its hold state
 * how the drag ended.
 */
#include "game/coach/SessionDrag.h"

#include "game/gameplay/PlaySession.h"
#include "game/model/IFieldConfig.h"

namespace Tessera::Coach {

DragOutcome PlayDrag(GamePlay::PlaySession& session, const Model::Field::IFieldConfig& grid, const Drag& drag) {
    using GamePlay::PlayAction;
    const auto centre = [&grid](int index) { return Model::Field::BoardPoint::Centre(grid.GetIndices(index)); };
    DragOutcome outcome;
    // The index check runs first, so a cell outside the grid is never turned into a point.
    if (!grid.IsValidIndex(drag.RootIndex) ||
        !session.Apply(PlayAction::Capture(drag.RootIndex, centre(drag.RootIndex), centre(drag.RootIndex)))) {
        return outcome;
    }
    outcome.IsCaptured = true;
    Model::Field::BoardPoint finger = centre(drag.RootIndex);
    for (std::size_t step = 0; step < drag.Steps && session.Drag().IsHolding(); ++step) {
        finger = centre(drag.Path[step]);
        session.Apply(PlayAction::MoveTo(finger));
    }
    // A block no longer held before the drop counts as merged, so no drop is sent.
    if (!session.Drag().IsHolding()) {
        outcome.IsMerged = true;
        return outcome;
    }
    // Read before the drop, which ends the hold.
    outcome.ReleasedAt = session.Drag().IndexRootCell();
    session.Apply(PlayAction::Drop(finger));
    return outcome;
}

}  // namespace Tessera::Coach
