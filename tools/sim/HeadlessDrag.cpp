#include "tools/sim/HeadlessDrag.h"

#include "game/gameplay/IGamePlayManager.h"
#include "game/model/IGameField.h"

#include <algorithm>
#include <array>
#include <memory>

namespace Tessera::Sim {

namespace {

// The block as held moves by the offset from indexFrom to indexTo, the
// pieces in front first; true when a piece merged.
bool PlaceGroup(Model::Field::IGameField& gameField, const Model::Field::CellList& held, int indexFrom, int indexTo) {
    Model::Field::IField& field = gameField.Field();
    const auto delta = field.GetIndices(indexTo) - field.GetIndices(indexFrom);
    // Blocks are a few pieces wide: an insertion sort keeps the stored order
    // within a column and allocates nothing.
    std::array<Model::Field::CellData*, 64> order{};
    const std::size_t count = std::min(held.size(), order.size());
    for (std::size_t i = 0; i < count; ++i) {
        order[i] = held[i].get();
        const int column = field.GetIndices(order[i]->Index()).X;
        for (std::size_t j = i; j > 0 && delta.X != 0; --j) {
            const int other = field.GetIndices(order[j - 1]->Index()).X;
            const bool isInFront = delta.X < 0 ? column < other : column > other;
            if (!isInFront) {
                break;
            }
            std::swap(order[j], order[j - 1]);
        }
    }
    bool isMerged = false;
    for (std::size_t i = 0; i < count; ++i) {
        const int index = order[i]->Index();
        // A piece of the held block that merged away meanwhile is not moved.
        if (field.GetCell(index).get() != order[i]) {
            continue;
        }
        const int target = field.Config().GetIndex(field.GetIndices(index) + delta);
        if (field.CanMerge(index, target)) {
            isMerged = gameField.MoveAtom(index, target, GamePlay::MoveType::Force) != nullptr || isMerged;
        } else if (target >= 0 && field.IsEmpty(target)) {
            field.Swap(index, target);
        }
    }
    return isMerged;
}

}  // namespace

DragOutcome PlayDrag(GamePlay::IGamePlayManager& manager, const Drag& drag, const DragHooks& hooks) {
    DragOutcome outcome;
    Model::Field::IGameField& gameField = manager.GameField();
    Model::Field::IField& field = gameField.Field();
    const auto root = field.GetCell(drag.RootIndex);
    if (!root || !manager.CanCapture(drag.RootIndex)) {
        return outcome;
    }
    outcome.IsCaptured = true;
    root->SetIsCaptured(true);
    const Model::Field::CellList held = field.GetAllLinkedCells(root);
    for (std::size_t step = 0; step < drag.Steps; ++step) {
        const int target = drag.Path[step];
        if (!field.CanMove(root->Index(), target, field.GetAllLinkedCells(root))) {
            break;
        }
        ++outcome.StepsTaken;
        if (PlaceGroup(gameField, held, root->Index(), target)) {
            outcome.IsMerged = true;
            break;
        }
        manager.UpdateGravity();
    }
    root->SetIsCaptured(false);
    if (hooks.HoldEnded) {
        hooks.HoldEnded();
    }
    manager.UpdateGravity();
    if (hooks.Dropped) {
        hooks.Dropped();
    }
    return outcome;
}

}  // namespace Tessera::Sim
