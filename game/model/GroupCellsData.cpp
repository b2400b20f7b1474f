/*
 * Moves a linked block as one rigid body. Create collects the pieces linked to a root, CanMove
 * tests whether the shift from the root's cell to another suits all of them, and Move applies it
 * through the game field. Both work from one column and row offset applied to each piece, and both
 * read the board as it stands at the call, while the piece list stays as Create collected it.
 */
#include "game/model/GroupCellsData.h"

#include "engine/core/Log.h"
#include "game/gameplay/MovingData.h"
#include "game/model/FieldConfig.h"
#include "game/model/IGameField.h"

#include <fmt/format.h>

#include <utility>

namespace Tessera::Model::Field {

namespace {

bool HasAnyLink(const CellData& piece) {
    for (int side = 0; side < CellData::CountLinkedCells; ++side) {
        if (piece.HasLinkedCell(side)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// An empty result sends GravityBlockMover down its single-piece path, so the root is never null in
// a view that exists.
std::optional<GroupCellsData> GroupCellsData::Create(IGameField& gameField, const std::shared_ptr<CellData>& data) {
    if (!data || !HasAnyLink(*data)) {
        return std::nullopt;
    }
    return GroupCellsData(gameField, data, gameField.Field().GetAllLinkedCells(data));
}

GroupCellsData::GroupCellsData(IGameField& gameField, std::shared_ptr<CellData> rootCell, CellList cellDatas)
    : _gameField(&gameField), _rootCell(std::move(rootCell)), _cellDatas(std::move(cellDatas)) {}

void GroupCellsData::CheckFrom(int indexFrom) const {
    if (indexFrom != _rootCell->Index()) {
        Engine::Log::Error(fmt::format("Invalid index From {0} {1} ", indexFrom, _rootCell->Index()));
    }
}

// With 5 columns, 7 to 12 is (2,1) to (2,2), an offset of (0,1); a piece at 8 then targets 13.
CellCoords GroupCellsData::Offset(int indexFrom, int indexTo) const {
    const IField& field = _gameField->Field();
    return field.GetIndices(indexTo) - field.GetIndices(indexFrom);
}

int GroupCellsData::TargetOf(const CellData& piece, CellCoords delta) const {
    const IField& field = _gameField->Field();
    return field.Config().GetIndex(field.GetIndices(piece.Index()) + delta);
}

bool GroupCellsData::CanMove(int indexFrom, int indexTo) const {
    CheckFrom(indexFrom);
    if (indexFrom == indexTo) {
        return true;
    }
    const IField& field = _gameField->Field();
    const CellCoords delta = Offset(indexFrom, indexTo);
    std::size_t free = 0;
    for (const auto& piece : _cellDatas) {
        // A cell held by the block's own piece counts as occupied too, so a shift onto itself is
        // refused.
        if (!piece->IsCaptured() && field.IsEmpty(TargetOf(*piece, delta))) {
            ++free;
        }
    }
    return free > 0 && free == _cellDatas.size();
}

void GroupCellsData::Move(GamePlay::MovingData& data, int indexFrom, int indexTo) {
    CheckFrom(indexFrom);
    if (indexFrom == indexTo) {
        return;
    }
    IField& field = _gameField->Field();
    const CellCoords delta = Offset(indexFrom, indexTo);
    std::size_t free = 0;
    for (const auto& piece : _cellDatas) {
        const int target = TargetOf(*piece, delta);
        // A block is never moved partly off the grid: the pieces that could go
        // would leave the others behind and tear the block.
        if (target == FieldConfig::InvalidIndex) {
            return;
        }
        if (field.IsEmpty(target)) {
            ++free;
        }
    }
    if (free == 0 || free != _cellDatas.size()) {
        return;
    }
    // All targets were empty beforehand, so no piece lands where another still stands and the
    // order is free. The target is computed before MoveAtom, which changes the piece's Index.
    for (const auto& piece : _cellDatas) {
        const int target = TargetOf(*piece, delta);
        if (field.IsEmpty(target)) {
            data.Add(_gameField->MoveAtom(piece->Index(), target, GamePlay::MoveType::Fall));
        }
    }
}

}  // namespace Tessera::Model::Field
