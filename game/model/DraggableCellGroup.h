#pragma once

#include "game/model/CellData.h"

#include <memory>
#include <vector>

namespace Tessera::GamePlay {
class MovingData;
}

namespace Tessera::Model::Field {

class IGameField;

// The block the player holds, for the length of one hold: it answers whether
// the block may go to a cell and moves it there on the game field, merging
// the pieces that run into equal ones. Every change is appended as a move
// record; the group knows nothing of how the board is drawn.
//
// While the group exists the root piece (the one under the finger) is
// captured: it and its direct neighbours neither fall nor count for the
// game-over test.
class DraggableCellGroup final {
public:
    // None for an index that is not an occupied cell of the grid; otherwise
    // the group, with the root piece captured. The game field must outlive it.
    static std::unique_ptr<DraggableCellGroup> Create(IGameField& gameField, int index);

    // Ends the hold if Dispose was not called.
    ~DraggableCellGroup();
    DraggableCellGroup(const DraggableCellGroup&) = delete;
    DraggableCellGroup& operator=(const DraggableCellGroup&) = delete;

    // The root piece's Index and Value.
    int IndexRootCell() const;
    int ValueRootCell() const;
    // The block as it is now (a merge cuts pieces loose), root first.
    CellList Block() const;

    // May the block (as it is now) go where the root lands on indexTo?
    bool CanPlace(int indexTo) const;
    // Moves the block by the offset from indexFrom to indexTo, the pieces in
    // front first; a piece meeting an equal one merges into it (a Force
    // merge record), a piece meeting an empty cell moves there (a Force move
    // record), a piece meeting another value stays. True when any piece merged.
    bool PlaceGroup(int indexFrom, int indexTo, GamePlay::MovingData& records);
    // Ends the hold: the root no longer captured. A second call does nothing.
    void Dispose();

private:
    DraggableCellGroup(IGameField& gameField, std::shared_ptr<CellData> root);

    // The pieces still linked to the root, into _block.
    void CollectBlock();

    // The block as it was when the hold began, root first.
    CellList _cells;
    // A placement's scratch, kept to reuse its room: the block as it is now,
    // and the pieces it moves in the order it moves them.
    std::vector<const CellData*> _block;
    std::vector<const CellData*> _order;
    std::shared_ptr<CellData> _cellData;
    IGameField& _gameField;
    bool _isDisposed = false;
};

}  // namespace Tessera::Model::Field
