#include "game/model/DraggableCellGroup.h"

#include "game/gameplay/MovingData.h"
#include "game/model/IGameField.h"

#include <algorithm>
#include <utility>

namespace Tessera::Model::Field {

namespace {

bool Contains(const CellList& cells, const CellData* piece) {
    return std::any_of(cells.begin(), cells.end(), [piece](const auto& cell) { return cell.get() == piece; });
}

}  // namespace

std::unique_ptr<DraggableCellGroup> DraggableCellGroup::Create(IGameField& gameField, int index) {
    // An empty cell (a piece that has already merged away, its effect still
    // playing) leaves nothing to hold.
    auto root = gameField.Field().GetCell(index);
    if (!root) {
        return nullptr;
    }
    return std::unique_ptr<DraggableCellGroup>(new DraggableCellGroup(gameField, std::move(root)));
}

DraggableCellGroup::DraggableCellGroup(IGameField& gameField, std::shared_ptr<CellData> root)
    : _cellData(std::move(root)), _gameField(gameField) {
    _cellData->SetIsCaptured(true);
    _cells = _gameField.Field().GetAllLinkedCells(_cellData);
}

DraggableCellGroup::~DraggableCellGroup() {
    Dispose();
}

int DraggableCellGroup::IndexRootCell() const {
    return _cellData->Index();
}

int DraggableCellGroup::ValueRootCell() const {
    return _cellData->Value();
}

CellList DraggableCellGroup::Block() const {
    return _gameField.Field().GetAllLinkedCells(_cellData);
}

bool DraggableCellGroup::CanPlace(int indexTo) const {
    const IField& field = _gameField.Field();
    return field.CanMove(_cellData->Index(), indexTo, field.GetAllLinkedCells(_cellData));
}

bool DraggableCellGroup::PlaceGroup(int indexFrom, int indexTo, GamePlay::MovingData& records) {
    IField& field = _gameField.Field();
    const IFieldConfig& grid = field.Config();
    if (!grid.IsValidIndex(indexFrom) || !grid.IsValidIndex(indexTo)) {
        return false;
    }
    const CellCoords delta = field.GetIndices(indexTo) - field.GetIndices(indexFrom);

    // Only the pieces still in the block move: one that merged on its own
    // during the hold (an automatic merge of a piece the hold does not pin)
    // has left it, and its stale Index would name another piece's cell.
    const CellList block = field.GetAllLinkedCells(_cellData);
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
        const bool isMerge = field.CanMerge(from, target);
        if (!isMerge && !(target >= 0 && field.IsEmpty(target))) {
            continue;
        }
        if (auto record = _gameField.MoveAtom(from, target, GamePlay::MoveType::Force)) {
            merged = merged || isMerge;
            records.Add(std::move(record));
        }
    }
    return merged;
}

void DraggableCellGroup::Dispose() {
    if (_isDisposed) {
        return;
    }
    _isDisposed = true;
    _cellData->SetIsCaptured(false);
}

}  // namespace Tessera::Model::Field
