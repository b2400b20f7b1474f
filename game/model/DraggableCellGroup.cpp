#include "game/model/DraggableCellGroup.h"

#include "game/configs/IGamePlayConfig.h"
#include "game/gameplay/IGamePlayManager.h"
#include "game/gameplay/MergeData.h"
#include "game/model/IGameField.h"

#include <algorithm>
#include <utility>

namespace Tessera::Model::Field {

namespace {

std::shared_ptr<IDraggableCellView> Live(const std::weak_ptr<IDraggableCellView>& view) {
    auto locked = view.lock();
    return locked && !locked->IsDestroyed() ? locked : nullptr;
}

bool Contains(const CellList& cells, const CellData* piece) {
    return std::any_of(cells.begin(), cells.end(), [piece](const auto& cell) { return cell.get() == piece; });
}

}  // namespace

std::unique_ptr<DraggableCellGroup> DraggableCellGroup::Create(GamePlay::IGamePlayManager& gamePlayManager, IDraggableGroupView& gameView,
                                                               const std::shared_ptr<IDraggableCellView>& cellView) {
    return Create(gamePlayManager.GameField(), gamePlayManager.GamePlayConfig(), gameView, cellView);
}

std::unique_ptr<DraggableCellGroup> DraggableCellGroup::Create(IGameField& gameField, const Configs::IGamePlayConfig& config,
                                                               IDraggableGroupView& gameView,
                                                               const std::shared_ptr<IDraggableCellView>& cellView) {
    if (!cellView || cellView->IsDestroyed() || !gameField.Field().Config().IsValidIndex(cellView->Index())) {
        return nullptr;
    }
    // A view whose cell is empty shows a piece that has already left the
    // grid (merged away, its effect still playing): nothing to hold.
    auto root = gameField.Field().GetCell(cellView->Index());
    if (!root) {
        return nullptr;
    }
    return std::unique_ptr<DraggableCellGroup>(new DraggableCellGroup(gameField, config, gameView, std::move(root), cellView));
}

DraggableCellGroup::DraggableCellGroup(IGameField& gameField, const Configs::IGamePlayConfig& config, IDraggableGroupView& gameView,
                                       std::shared_ptr<CellData> root, const std::shared_ptr<IDraggableCellView>& rootCellView)
    : _view(gameView), _cellData(std::move(root)), _gameField(gameField), _config(config), _rootCellView(rootCellView) {
    rootCellView->SetIsCaptured(true);
    _cells = _gameField.Field().GetAllLinkedCells(_cellData);
    for (const auto& piece : _cells) {
        auto pieceView = piece == _cellData ? rootCellView : _view.GetCellView(piece->Index());
        if (!pieceView || pieceView->IsDestroyed()) {
            continue;
        }
        if (pieceView != rootCellView) {
            pieceView->AttachTo(*rootCellView);
        }
        _cellViews.push_back(pieceView);
    }
}

DraggableCellGroup::~DraggableCellGroup() {
    Dispose();
}

int DraggableCellGroup::IndexRootCell() const {
    return _cellData ? _cellData->Index() : -1;
}

int DraggableCellGroup::ValueRootCell() const {
    return _cellData ? _cellData->Value() : -1;
}

bool DraggableCellGroup::CanPlace(int indexTo) const {
    if (!_cellData) {
        return false;
    }
    const IField& field = _gameField.Field();
    return field.CanMove(_cellData->Index(), indexTo, field.GetAllLinkedCells(_cellData));
}

bool DraggableCellGroup::PlaceGroup(int indexFrom, int indexTo) {
    IField& field = _gameField.Field();
    const IFieldConfig& grid = field.Config();
    if (!grid.IsValidIndex(indexFrom) || !grid.IsValidIndex(indexTo)) {
        return false;
    }
    const CellCoords delta = field.GetIndices(indexTo) - field.GetIndices(indexFrom);

    // Only the pieces still in the block move: one that merged on its own
    // during the hold (an automatic merge of a piece the hold does not pin)
    // has left it, and its stale Index would name another piece's cell.
    const CellList block = _cellData ? field.GetAllLinkedCells(_cellData) : CellList{};
    CellList order;
    for (const auto& piece : _cells) {
        if (Contains(block, piece.get()) && field.GetCell(piece->Index()) == piece) {
            order.push_back(piece);
        }
    }
    // The pieces in front go first, so nobody steps onto a cell its own block still fills.
    if (delta.X != 0) {
        std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
            const int ax = field.GetIndices(a->Index()).X;
            const int bx = field.GetIndices(b->Index()).X;
            return delta.X < 0 ? ax < bx : ax > bx;
        });
    }

    bool merged = false;
    for (const auto& piece : order) {
        const int from = piece->Index();
        const int target = grid.GetIndex(field.GetIndices(from) + delta);
        if (field.CanMerge(from, target)) {
            auto record = _gameField.MoveAtom(from, target, GamePlay::MoveType::Force);
            if (record && record->Result() == GamePlay::MoveResult::Merge) {
                const auto& merge = static_cast<const GamePlay::MergeData&>(*record);
                _view.MergeView(from, target, merge.Value, merge.Linked, GamePlay::MoveType::Force);
                merged = true;
            }
        } else if (target >= 0 && field.IsEmpty(target)) {
            if (field.Swap(from, target)) {
                _view.SwapCells(from, target);
                if (merged) {
                    // Cut loose from the merged piece, this one settles on its own cell.
                    if (auto pieceView = _view.GetCellView(target); pieceView && !pieceView->IsDestroyed()) {
                        const CellCoords cell = field.GetIndices(target);
                        pieceView->Move(_view.GetPos(cell.Y, cell.X), _config.TimeSmoothPlaceBlock(), {});
                    }
                }
            }
        }
    }
    return merged;
}

bool DraggableCellGroup::MoveTo(int indexTo, Engine::Vector3 position, std::function<void()> completed, float duration) {
    if (!_cellData) {
        return false;
    }
    const bool merged = PlaceGroup(_cellData->Index(), indexTo);
    auto rootView = Live(_rootCellView);
    if (rootView && duration != 0.0F) {
        rootView->Move(position, duration, std::move(completed));
        return merged;
    }
    if (rootView) {
        rootView->SetPosition(position);
    }
    // Without a view there is nothing to wait for.
    if (completed) {
        completed();
    }
    return merged;
}

void DraggableCellGroup::TryDispose(std::function<void()> callback) {
    if (auto rootView = Live(_rootCellView)) {
        rootView->Method(std::move(callback));
        return;
    }
    if (callback) {
        callback();
    }
}

void DraggableCellGroup::Dispose() {
    if (_isDisposed) {
        return;
    }
    _isDisposed = true;
    const IField& field = _gameField.Field();
    if (_cellData) {
        for (const auto& piece : field.GetAllLinkedCells(_cellData)) {
            // A root that merged away has no cell of its own any more.
            if (field.GetCell(piece->Index()) != piece) {
                continue;
            }
            if (auto pieceView = _view.GetCellView(piece->Index()); pieceView && !pieceView->IsDestroyed()) {
                PlaceOnCell(*pieceView, piece->Index());
            }
        }
        _cellData->SetIsCaptured(false);
    }
    auto cellViews = std::move(_cellViews);
    _cellViews.clear();
    for (const auto& weakView : cellViews) {
        if (auto cellView = Live(weakView)) {
            _view.AddChildCell(*cellView);
        }
    }
    if (auto rootView = Live(_rootCellView)) {
        rootView->SetIsCaptured(false);
    }
}

void DraggableCellGroup::PlaceOnCell(IDraggableCellView& cellView, int index) const {
    const CellCoords cell = _gameField.Field().GetIndices(index);
    cellView.SetPosition(_view.GetPos(cell.Y, cell.X));
}

}  // namespace Tessera::Model::Field
