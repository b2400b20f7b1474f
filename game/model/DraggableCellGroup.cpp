#include "game/model/DraggableCellGroup.h"

#include "game/gameplay/MovingData.h"
#include "game/model/IGameField.h"

#include <algorithm>
#include <utility>

namespace Tessera::Model::Field {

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
    if (indexFrom == indexTo || !grid.IsValidIndex(indexFrom) || !grid.IsValidIndex(indexTo)) {
        return false;
    }
    const CellCoords delta = field.GetIndices(indexTo) - field.GetIndices(indexFrom);

    // Only the pieces still in the block move: one that merged on its own
    // during the hold (an automatic merge of a piece the hold does not pin)
    // has left it, and its stale Index would name another piece's cell.
    CollectBlock();
    _order.clear();
    for (const auto& piece : _cells) {
        if (std::find(_block.begin(), _block.end(), piece.get()) != _block.end() && field.GetCell(piece->Index()) == piece) {
            _order.push_back(piece.get());
        }
    }
    // The pieces in front go first, so nobody steps onto a cell its own block
    // still fills. Blocks are a few pieces wide: an insertion sort keeps the
    // stored order within a column and allocates nothing.
    for (std::size_t i = 1; i < _order.size() && delta.X != 0; ++i) {
        for (std::size_t j = i; j > 0; --j) {
            const int column = field.GetIndices(_order[j]->Index()).X;
            const int other = field.GetIndices(_order[j - 1]->Index()).X;
            if (delta.X < 0 ? column >= other : column <= other) {
                break;
            }
            std::swap(_order[j], _order[j - 1]);
        }
    }

    bool merged = false;
    for (const CellData* piece : _order) {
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

void DraggableCellGroup::CollectBlock() {
    // Links join row neighbours only (sides 0 and 1): the block is the run of
    // linked pieces to either side of the root.
    _block.assign(1, _cellData.get());
    for (int side = 0; side < 2 && _cells.size() > 1; ++side) {
        for (auto next = _cellData->GetLinkedCell(side); next && _block.size() < _cells.size(); next = next->GetLinkedCell(side)) {
            _block.push_back(next.get());
        }
    }
}

void DraggableCellGroup::Dispose() {
    if (_isDisposed) {
        return;
    }
    _isDisposed = true;
    _cellData->SetIsCaptured(false);
}

}  // namespace Tessera::Model::Field
