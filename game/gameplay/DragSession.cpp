/*
 * Turns finger positions into moves of one held block on the board. Capture fixes the block and
 * the finger's offset from it, MoveTo then picks a cell for each finger step, and Release or
 * Abandon ends the hold. Board moves go through Place, which raises the change event and also ends
 * the hold itself when the block merges. The last cell taken is remembered between steps: paths
 * are measured from it, and a change of it asks the manager for gravity. A held-back spawn is kept
 * apart from the hold, so the caller must run or forget it.
 */
#include "game/gameplay/DragSession.h"

#include "game/gameplay/IGamePlayManager.h"
#include "game/model/DraggableCellGroup.h"
#include "game/model/IGameField.h"

#include <cstdlib>
#include <utility>

namespace Tessera::GamePlay {

using Model::Field::BoardPoint;
using Model::Field::CellCoords;
using Model::Field::CorrectAxis;

namespace {

int Sign(int value) {
    return (value > 0) - (value < 0);
}

}  // namespace

DragSession::DragSession(IGamePlayManager& gamePlayManager) : _gamePlayManager(gamePlayManager) {}

DragSession::~DragSession() {
    // Whoever listened may be gone already: the hold ends unheard.
    if (auto group = std::move(_group)) {
        group->Dispose();
    }
}

int DragSession::IndexRootCell() const {
    return _group ? _group->IndexRootCell() : -1;
}

Model::Field::CellList DragSession::HeldBlock() const {
    return _group ? _group->Block() : Model::Field::CellList{};
}

bool DragSession::CanCapture(int index) const {
    return !_group && _gamePlayManager.CanCapture(index);
}

bool DragSession::Capture(int index, BoardPoint finger, BoardPoint drawnAt) {
    if (!CanCapture(index)) {
        return false;
    }
    // Create can still give no group after CanCapture agreed, so the result is tested before the
    // last cell and the offset are overwritten.
    _group = Model::Field::DraggableCellGroup::Create(_gamePlayManager.GameField(), index);
    if (!_group) {
        return false;
    }
    _lastCapturedCellPosition = _gamePlayManager.GameField().Field().GetIndices(index);
    // Keeping this offset stops the block from jumping to the finger's exact point. With the
    // finger at 3.7 and the root drawn at 3.5, each later position is reduced by 0.2 before its
    // cell is found. FingerOver adds the offset back.
    _offsetTouchCellPosition = finger - drawnAt;
    return true;
}

void DragSession::MoveTo(BoardPoint finger) {
    if (!_group) {
        return;
    }
    const Model::Field::IFieldConfig& grid = _gamePlayManager.GameField().Field().Config();
    const BoardPoint held = finger - _offsetTouchCellPosition;
    const CellCoords cell = held.Cell();

    // The grid check comes first, so the path and placement tests here see only cells on the
    // board. A failure of any of the three falls through to the near placement.
    if (grid.IsValidIndices(cell.X, cell.Y) && CheckIsFreePath(cell) && CanPlace(cell)) {
        // Straight under the finger.
        Place(IndexOf(cell), DragUpdate::Placement::Snap, held);
        // This also runs when Place has just merged and ended the hold, so a merge on a new cell
        // still brings its gravity update.
        StoreLastCaptured(cell);
        return;
    }
    if (const auto near = GetPossibleNearPosition(cell, _group->IndexRootCell())) {
        // Snapped to the grid on one axis, following the finger (not the
        // block's offset from it) on the other.
        BoardPoint drawAt = BoardPoint::Centre(near->Cell);
        if (near->Axis == CorrectAxis::CorrectY) {
            drawAt.Y = finger.Y;
        } else if (near->Axis == CorrectAxis::CorrectX) {
            drawAt.X = finger.X;
        }
        Place(IndexOf(near->Cell), DragUpdate::Placement::Glide, drawAt);
        StoreLastCaptured(near->Cell);
        return;
    }
    // Nothing nearer is reachable, so the block is placed again on its last cell. That cell is
    // unchanged, so no gravity update is asked for.
    const int lastIndex = IndexOf(_lastCapturedCellPosition);
    if (lastIndex >= 0) {
        Place(lastIndex, DragUpdate::Placement::Snap, BoardPoint::Centre(_lastCapturedCellPosition));
    }
}

// The last captured cell stays as it was, so this asks for no gravity update; that is left to
// Release. The placement may merge and so end the hold.
void DragSession::PutBack(int index) {
    if (!_group) {
        return;
    }
    Place(index, DragUpdate::Placement::Glide, BoardPoint::Centre(_gamePlayManager.GameField().Field().GetIndices(index)));
}

DragSession::Drop DragSession::DropAt(BoardPoint finger) const {
    Drop drop;
    const int under = IndexOf((finger - _offsetTouchCellPosition).Cell());
    drop.IsOnFreeCell = under >= 0 && _gamePlayManager.GameField().Field().IsEmpty(under);
    drop.Index = drop.IsOnFreeCell ? under : IndexRootCell();
    drop.MovedTo = under >= 0 ? under : IndexOf(_lastCapturedCellPosition);
    return drop;
}

DragSession::Drop DragSession::DropOffBoard() const {
    return {.Index = IndexRootCell(), .IsOnFreeCell = false, .MovedTo = IndexOf(_lastCapturedCellPosition)};
}

void DragSession::Release(int movedTo) {
    if (!_group) {
        return;
    }
    // LetGo disposes the group before gravity is asked for, so the board settles with the hold
    // fully over. When a merge has already ended the hold, the early return above skips both.
    LetGo(movedTo);
    _gamePlayManager.UpdateGravity();
}

void DragSession::Abandon() {
    LetGo(-1);
}

BoardPoint DragSession::FingerOver(int index) const {
    const BoardPoint centre = BoardPoint::Centre(_gamePlayManager.GameField().Field().GetIndices(index));
    return _group ? centre + _offsetTouchCellPosition : centre;
}

void DragSession::LetGo(int movedTo) {
    // Moving the group out first makes IsHolding false for listeners, and a second call finds
    // nothing to end.
    auto group = std::move(_group);
    if (!group) {
        return;
    }
    // As with a merge, the hold is over before anyone hears of it, and its
    // pieces stay marked captured until then.
    DragUpdate update;
    update.IsLetGo = true;
    update.MovedTo = movedTo;
    update.DrawAt = BoardPoint::Centre(_gamePlayManager.GameField().Field().GetIndices(group->IndexRootCell()));
    update.Released = group->Block();
    _changed.Raise(update);
    group->Dispose();
}

bool DragSession::HoldBackSpawn(std::function<void()> spawn) {
    if (!_group) {
        return false;
    }
    // A later spawn replaces one already kept. When this method returns false, nothing was stored
    // and the spawn remains the caller's to run.
    _heldSpawn = std::move(spawn);
    return true;
}

bool DragSession::RunHeldBackSpawn() {
    if (!_heldSpawn) {
        return false;
    }
    // The slot is emptied before the call, so a spawn held back while this one runs is kept rather
    // than wiped, and this one cannot run twice.
    auto spawn = std::exchange(_heldSpawn, nullptr);
    spawn();
    return true;
}

bool DragSession::ForgetHeldBackSpawn() {
    return static_cast<bool>(std::exchange(_heldSpawn, nullptr));
}

// Needs a hold, since the group is used without a test; the callers make sure of it. A placement
// without a merge is reported too, so the drawn position can follow the finger within one cell.
bool DragSession::Place(int index, DragUpdate::Placement howDrawn, BoardPoint drawAt) {
    DragUpdate update;
    update.HowDrawn = howDrawn;
    update.DrawAt = drawAt;
    // Read before PlaceGroup, because the report needs the cell the root merged from.
    const int rootIndex = _group->IndexRootCell();
    if (!_group->PlaceGroup(rootIndex, index, update.Records)) {
        _changed.Raise(update);
        return false;
    }
    // The drag ends with the merge; the finger must touch again. The hold is
    // over before anyone hears of it, but its pieces stay marked captured
    // until then, so the block can still be drawn on its cells.
    auto group = std::move(_group);
    update.MergedFrom = rootIndex;
    update.MergedTo = index;
    update.Released = group->Block();
    _changed.Raise(update);
    group->Dispose();
    return true;
}

void DragSession::StoreLastCaptured(CellCoords cell) {
    // Only a change of cell asks for gravity, so small finger movements inside one cell leave the
    // board alone.
    if (cell != _lastCapturedCellPosition) {
        _lastCapturedCellPosition = cell;
        _gamePlayManager.UpdateGravity();
    }
}

// A finger that jumped more than one cell passes only when no cell on its
// way (along the last row, then along the last column) would take the block:
// otherwise the near placement stops the block on the way.
bool DragSession::CheckIsFreePath(CellCoords cell) const {
    const CellCoords last = _lastCapturedCellPosition;
    if (std::abs(last.X - cell.X) <= 1 && std::abs(last.Y - cell.Y) <= 1) {
        return true;
    }
    // From (1,1) to (4,3) this tests (2,1), (3,1) and (4,1), then the next loop tests (1,2) and
    // (1,3). On a straight jump the target itself is among the tested cells, so a target that
    // would take the block is handed to the near placement, which walks the way cell by cell.
    for (int x = last.X; x != cell.X;) {
        x += Sign(cell.X - x);
        if (CanPlace({x, last.Y})) {
            return false;
        }
    }
    for (int y = last.Y; y != cell.Y;) {
        y += Sign(cell.Y - y);
        if (CanPlace({last.X, y})) {
            return false;
        }
    }
    return true;
}

std::optional<DragSession::NearPosition> DragSession::GetPossibleNearPosition(CellCoords cell, int cellIndex) const {
    const CellCoords dragged = _gamePlayManager.GameField().Field().GetIndices(cellIndex);
    const CellCoords last = _lastCapturedCellPosition;

    // As far as the block can go from the dragged cell toward the finger, along one axis.
    const auto reach = [this](CellCoords start, CellCoords goal) {
        // The start is returned untested when the first step is refused, which is why both results
        // are checked with CanPlace again below.
        CellCoords reached = start;
        while (reached != goal) {
            const CellCoords next{reached.X + Sign(goal.X - reached.X), reached.Y + Sign(goal.Y - reached.Y)};
            if (!CanPlace(next)) {
                break;
            }
            reached = next;
        }
        return reached;
    };
    const auto step = [](CellCoords from, CellCoords toward) {
        // Both axes move at once, so a walk goes diagonally first: from (1,1) to (3,2) it visits
        // (2,2), then (3,2).
        return CellCoords{from.X + Sign(toward.X - from.X), from.Y + Sign(toward.Y - from.Y)};
    };
    const auto isEqual = [this, cellIndex](CellCoords at) { return _gamePlayManager.IsEqualValues(cellIndex, IndexOf(at)); };

    // The row candidate takes the finger's row and nears its column; the column candidate does the
    // reverse. With the block at (2,5), the finger at (6,4) and (5,4) refusing it, the row walk
    // starts at (2,4) and ends at (4,4).
    const CellCoords alongRow = reach({dragged.X, cell.Y}, cell);
    const CellCoords alongColumn = reach({cell.X, dragged.Y}, cell);

    if (CanPlace(alongRow)) {
        if (last == alongRow) {
            return NearPosition{alongRow, CorrectAxis::CorrectY};
        }
        bool isBlocked = false;
        CellCoords stop = alongRow;
        for (CellCoords at = last; at != alongRow;) {
            at = step(at, alongRow);
            if (!CanPlace(at)) {
                // One refused cell on the way rules out the row candidate, even if an equal piece
                // follows, and the column is tried instead.
                isBlocked = true;
                continue;
            }
            // The first equal piece on the way becomes the stop, so a fast finger does not carry
            // the block past it.
            if (isEqual(at)) {
                stop = at;
                break;
            }
        }
        if (!isBlocked) {
            return NearPosition{stop, CorrectAxis::CorrectY};
        }
    }
    if (CanPlace(alongColumn)) {
        if (last == alongColumn) {
            return NearPosition{alongColumn, CorrectAxis::CorrectX};
        }
        for (CellCoords at = last; at != alongColumn;) {
            at = step(at, alongColumn);
            if (!CanPlace(at)) {
                // The column is the last choice, so a refusal here ends the search and MoveTo
                // falls back to the last cell.
                return std::nullopt;
            }
            if (isEqual(at)) {
                return NearPosition{at, CorrectAxis::CorrectX};
            }
        }
        return NearPosition{alongColumn, CorrectAxis::CorrectX};
    }
    return std::nullopt;
}

bool DragSession::CanPlace(CellCoords cell) const {
    // False without a hold, so the path and near tests find no place for a block that is not
    // there.
    return _group && _group->CanPlace(IndexOf(cell));
}

int DragSession::IndexOf(CellCoords cell) const {
    return _gamePlayManager.GameField().Field().Config().GetIndex(cell);
}

}  // namespace Tessera::GamePlay
