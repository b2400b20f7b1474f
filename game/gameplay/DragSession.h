#pragma once

#include "engine/core/Event.h"
#include "game/gameplay/DragUpdate.h"
#include "game/model/BoardPoint.h"
#include "game/model/CellCoords.h"
#include "game/model/CellData.h"
#include "game/model/CorrectAxis.h"

#include <functional>
#include <memory>
#include <optional>

namespace Tessera::Model::Field {
class DraggableCellGroup;
}

namespace Tessera::GamePlay {

class IGamePlayManager;

// The player's drags on one board, as the rules see them: picking up a
// block, following the finger cell by cell (the path test, the near
// placement, merging on the way, the put-back), the release, and the line
// spawn held back while a block is held. Positions are board points (cell
// units); whoever draws the board converts the finger to them. Every change
// of the board is reported through Changed, as the move records the
// gameplay manager reports, together with where the block is drawn, and
// the end of every hold (a merge, a release, an abandon) is reported there
// too, its pieces still marked captured; each change of cell asks the
// manager for a gravity update, as a drop does.
//
// The play screen, the simulator's bot and the tests all drag through it.
// At most one block is held at a time. The manager must outlive the session.
class DragSession final {
public:
    using ChangedEvent = Engine::Event<const DragUpdate&>;

    // Where a release lands.
    struct Drop {
        // Over a free cell the block could not reach: that cell (and the
        // block stays where it is); otherwise the root's own cell.
        int Index = -1;
        bool IsOnFreeCell = false;
        // The cell under the finger, or the block's last cell when the
        // finger is off the grid.
        int MovedTo = -1;
    };

    explicit DragSession(IGamePlayManager& gamePlayManager);
    // Ends a hold still in progress, without a gravity update or a report.
    ~DragSession();
    DragSession(const DragSession&) = delete;
    DragSession& operator=(const DragSession&) = delete;

    ChangedEvent& Changed() { return _changed; }

    bool IsHolding() const { return _group != nullptr; }
    // The held root piece's cell, -1 when nothing is held.
    int IndexRootCell() const;
    // The held block as it is now, root first; empty when nothing is held.
    Model::Field::CellList HeldBlock() const;

    // May the player pick up the piece at index now (the manager's CanCapture, one hold at a time)?
    bool CanCapture(int index) const;
    // Picks up the block of the piece at index, touched at finger while its
    // root is drawn at drawnAt. False, and nothing held, when CanCapture
    // refuses or the cell is empty.
    bool Capture(int index, Model::Field::BoardPoint finger, Model::Field::BoardPoint drawnAt);
    // One step of the finger: the block goes to the cell under it when it
    // can get there, else to the nearest cell it can reach on the way, else
    // back to its last cell. Nothing without a hold.
    void MoveTo(Model::Field::BoardPoint finger);
    // The block goes to the cell index and glides onto it (a release or a
    // replayed drop). Nothing without a hold.
    void PutBack(int index);
    // Where a release of the finger at this point lands; it changes nothing.
    Drop DropAt(Model::Field::BoardPoint finger) const;
    // Where a release with no finger on the board lands (a cancelled touch).
    Drop DropOffBoard() const;
    // Ends the hold and lets the board settle (a gravity update). movedTo:
    // the cell a drop that sent the block home was let go over, -1 when the
    // block stayed where it was let go.
    void Release(int movedTo = -1);
    // Ends the hold without letting the board settle: the board is being
    // replaced or the screen closes.
    void Abandon();
    // Where a finger would let go for the held root to land on the cell
    // index (a recording that kept only the cell); the cell's centre without a hold.
    Model::Field::BoardPoint FingerOver(int index) const;

    // No line may push the board up under the player's finger: while a block
    // is held, the spawn is kept (true) until the drop runs it.
    bool HoldBackSpawn(std::function<void()> spawn);
    bool IsSpawnHeldBack() const { return static_cast<bool>(_heldSpawn); }
    // The drop: runs a held-back spawn; true when there was one.
    bool RunHeldBackSpawn();
    // Forgets a held-back spawn (the freeze booster, a new board); true when there was one.
    bool ForgetHeldBackSpawn();

private:
    struct NearPosition {
        Model::Field::CellCoords Cell;
        Model::Field::CorrectAxis Axis;
    };

    // Places the block at index and reports it, drawn as asked; a merge ends
    // the hold. True when it merged.
    bool Place(int index, DragUpdate::Placement howDrawn, Model::Field::BoardPoint drawAt);
    // Ends the hold and reports it; nothing without a hold.
    void LetGo(int movedTo);
    void StoreLastCaptured(Model::Field::CellCoords cell);
    bool CheckIsFreePath(Model::Field::CellCoords cell) const;
    std::optional<NearPosition> GetPossibleNearPosition(Model::Field::CellCoords cell, int cellIndex) const;
    bool CanPlace(Model::Field::CellCoords cell) const;
    int IndexOf(Model::Field::CellCoords cell) const;

    IGamePlayManager& _gamePlayManager;
    std::unique_ptr<Model::Field::DraggableCellGroup> _group;
    Model::Field::CellCoords _lastCapturedCellPosition{-1, -1};
    // The finger minus the root's drawn position at capture.
    Model::Field::BoardPoint _offsetTouchCellPosition;
    std::function<void()> _heldSpawn;
    ChangedEvent _changed;
};

}  // namespace Tessera::GamePlay
