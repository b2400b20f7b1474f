#pragma once

#include "game/model/CellCoords.h"
#include "game/model/CellData.h"

#include <memory>
#include <optional>

namespace Tessera::GamePlay {
class MovingData;
}

namespace Tessera::Model::Field {

class IGameField;

// A short-lived view of one multi-piece block, built for one gravity test or
// move and dropped at once: the block is collected when the view is made, so
// it goes stale as soon as the board changes under it.
class GroupCellsData final {
public:
    // None for no piece, or for a piece without any live link (a block of one
    // is moved as a single piece). The game field must outlive the view.
    static std::optional<GroupCellsData> Create(IGameField& gameField, const std::shared_ptr<CellData>& data);

    // May the whole block translate so that the root lands on indexTo? Only
    // when every piece is free to go (none held, directly or through a direct
    // link) and every target is empty; a target outside the grid counts as
    // empty. A move that does not start at the root is logged and judged for
    // the root's block all the same.
    bool CanMove(int indexFrom, int indexTo) const;
    // Translates the block when every target is empty, appending one Fall
    // record per piece in block order. Held pieces are not looked at here:
    // callers ask CanMove first. A move that would put any piece outside the
    // grid does nothing.
    void Move(GamePlay::MovingData& data, int indexFrom, int indexTo);

    const std::shared_ptr<CellData>& RootCell() const { return _rootCell; }
    // The block's pieces, root first.
    const CellList& Cells() const { return _cellDatas; }

private:
    GroupCellsData(IGameField& gameField, std::shared_ptr<CellData> rootCell, CellList cellDatas);

    // The root's index when indexFrom is not it, after the log line.
    void CheckFrom(int indexFrom) const;
    CellCoords Offset(int indexFrom, int indexTo) const;
    // The cell the piece lands on when the block moves by delta; -1 outside the grid.
    int TargetOf(const CellData& piece, CellCoords delta) const;

    IGameField* _gameField;
    std::shared_ptr<CellData> _rootCell;
    CellList _cellDatas;
};

}  // namespace Tessera::Model::Field
