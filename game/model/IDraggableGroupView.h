#pragma once

#include "engine/core/Vector3.h"
#include "game/gameplay/MoveType.h"
#include "game/model/CellData.h"
#include "game/model/IDraggableCellView.h"

#include <memory>

namespace Tessera::Model::Field {

// What a held block needs of the board's presentation (the game view): the
// views registered per cell, where cells lie in the world, and the merge
// animation.
class IDraggableGroupView {
public:
    virtual ~IDraggableGroupView() = default;

    // The view registered for a cell, or none.
    virtual std::shared_ptr<IDraggableCellView> GetCellView(int index) = 0;
    // World position of the cell in column col, row row.
    virtual Engine::Vector3 GetPos(int row, int col) const = 0;
    // Exchanges the views registered for two cells.
    virtual void SwapCells(int indexFrom, int indexTo) = 0;
    // Puts a view back under the board's container of cell views, keeping its world position.
    virtual void AddChildCell(IDraggableCellView& view) = 0;
    // Animates the piece that was at indexFrom merging into the one at
    // indexTo, which now shows value; linked lists both blocks as they were.
    virtual void MergeView(int indexFrom, int indexTo, int value, const CellList& linked, GamePlay::MoveType moveType) = 0;
};

}  // namespace Tessera::Model::Field
