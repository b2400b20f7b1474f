#include "tools/sim/HeadlessDrag.h"

#include "game/gameplay/DragSession.h"
#include "game/model/IFieldConfig.h"

namespace Tessera::Sim {

DragOutcome PlayDrag(GamePlay::DragSession& session, const Model::Field::IFieldConfig& grid, const Drag& drag, const DragHooks& hooks) {
    const auto centre = [&grid](int index) { return Model::Field::BoardPoint::Centre(grid.GetIndices(index)); };
    const auto dropped = [&hooks] {
        if (hooks.Dropped) {
            hooks.Dropped();
        }
    };
    DragOutcome outcome;
    if (!grid.IsValidIndex(drag.RootIndex) || !session.Capture(drag.RootIndex, centre(drag.RootIndex), centre(drag.RootIndex))) {
        return outcome;
    }
    outcome.IsCaptured = true;
    Model::Field::BoardPoint finger = centre(drag.RootIndex);
    for (std::size_t step = 0; step < drag.Steps && session.IsHolding(); ++step) {
        finger = centre(drag.Path[step]);
        session.MoveTo(finger);
    }
    if (!session.IsHolding()) {
        // A merge ended the hold; the screen reports the drop just after it.
        outcome.IsMerged = true;
        dropped();
        return outcome;
    }
    outcome.ReleasedAt = session.IndexRootCell();
    const auto drop = session.DropAt(finger);
    if (drop.IsOnFreeCell) {
        session.Release();
        dropped();
        return outcome;
    }
    // Back onto its cell: the screen reports the drop at once and ends the
    // hold when the glide back is over.
    session.PutBack(drop.Index);
    dropped();
    session.Release();
    return outcome;
}

}  // namespace Tessera::Sim
