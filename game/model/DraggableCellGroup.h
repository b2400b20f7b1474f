#pragma once

#include "engine/core/Vector3.h"
#include "game/model/CellData.h"
#include "game/model/IDraggableCellView.h"
#include "game/model/IDraggableGroupView.h"

#include <functional>
#include <memory>
#include <vector>

namespace Tessera::Configs {
class IGamePlayConfig;
}
namespace Tessera::GamePlay {
class IGamePlayManager;
}

namespace Tessera::Model::Field {

class IGameField;

// The block the player holds, for the length of one hold: it answers whether
// the block may go to a cell, moves it there on the game field (merging the
// pieces that run into equal ones) and keeps the block's views together
// under the view of the piece under the finger (the root).
//
// While the group exists the root piece is captured: it and its direct
// neighbours neither fall nor count for the game-over test.
class DraggableCellGroup final {
public:
    // None for no view, or a view whose index is not an occupied cell of the
    // grid. Otherwise the group, with the view marked captured. The manager,
    // the view and the game field must outlive the group.
    static std::unique_ptr<DraggableCellGroup> Create(GamePlay::IGamePlayManager& gamePlayManager, IDraggableGroupView& gameView,
                                                      const std::shared_ptr<IDraggableCellView>& cellView);
    static std::unique_ptr<DraggableCellGroup> Create(IGameField& gameField, const Configs::IGamePlayConfig& config,
                                                      IDraggableGroupView& gameView, const std::shared_ptr<IDraggableCellView>& cellView);

    // Ends the hold if Dispose was not called.
    ~DraggableCellGroup();
    DraggableCellGroup(const DraggableCellGroup&) = delete;
    DraggableCellGroup& operator=(const DraggableCellGroup&) = delete;

    // The root piece's Index and Value, -1 without a root.
    int IndexRootCell() const;
    int ValueRootCell() const;

    // May the block (as it is now) go where the root lands on indexTo?
    bool CanPlace(int indexTo) const;
    // Moves the block by the offset from indexFrom to indexTo, the pieces in
    // front first; a piece meeting an equal one merges into it, a piece
    // meeting another value stays. True when any piece merged.
    bool PlaceGroup(int indexFrom, int indexTo);
    // PlaceGroup from the root to indexTo, then the root's view to position:
    // a glide of duration seconds ending in completed, or with duration 0 at
    // once followed by completed. False without a root.
    bool MoveTo(int indexTo, Engine::Vector3 position, std::function<void()> completed, float duration);
    // Runs callback once the root's view has finished its glides (at once
    // without a view).
    void TryDispose(std::function<void()> callback);
    // Ends the hold: the block's views on their cells and back under the
    // board, the root no longer captured. A second call does nothing.
    void Dispose();

private:
    DraggableCellGroup(IGameField& gameField, const Configs::IGamePlayConfig& config, IDraggableGroupView& gameView,
                       std::shared_ptr<CellData> root, const std::shared_ptr<IDraggableCellView>& rootCellView);

    // Puts a view on its cell's position (Cell positions of the board).
    void PlaceOnCell(IDraggableCellView& cellView, int index) const;

    // The block as it was when the hold began, root first.
    CellList _cells;
    std::vector<std::weak_ptr<IDraggableCellView>> _cellViews;
    IDraggableGroupView& _view;
    std::shared_ptr<CellData> _cellData;
    IGameField& _gameField;
    const Configs::IGamePlayConfig& _config;
    std::weak_ptr<IDraggableCellView> _rootCellView;
    bool _isDisposed = false;
};

}  // namespace Tessera::Model::Field
