#include "game/model/GravityBlockMover.h"

#include "game/gameplay/MovingData.h"
#include "game/model/GroupCellsData.h"
#include "game/model/IGameField.h"

namespace Tessera::Model::Field {

namespace {

// Does some piece of the block stand on something? Then the block stays, and
// there is no need to collect it. Blocks run along a row through the left and
// right links; a piece in the bottom row counts as standing on nothing, as
// the block rule has it for cells outside the grid.
bool IsPropped(const CellList& cells, const CellData& piece, int columns) {
    const auto isStanding = [&cells, columns](const CellData& member) {
        if (member.Index() < 0) {
            return false;
        }
        const auto below = static_cast<std::size_t>(member.Index() + columns);
        return below < cells.size() && cells[below] != nullptr;
    };
    // A broken save could link pieces in a ring; no block is longer than the grid.
    const std::size_t most = cells.size();
    for (const int side : {0, 1}) {
        const CellData* member = piece.PeekLinkedCell(side);
        for (std::size_t steps = 0; member != nullptr && steps < most; ++steps) {
            if (isStanding(*member)) {
                return true;
            }
            member = member->PeekLinkedCell(side);
        }
    }
    return false;
}

}  // namespace

GravityBlockMover::GravityBlockMover(IGameField& gameField, const Configs::IGamePlayConfig& config)
    : _gameField(gameField), _config(config) {}

bool GravityBlockMover::CanMove() const {
    const IField& field = _gameField.Field();
    const IFieldConfig& grid = field.Config();
    const int columns = grid.CountColumns();
    const int rows = grid.CountRows();
    const CellList& cells = field.GetField();
    // Asked at every settle pass and only reads: the slots are walked in place.
    const std::shared_ptr<CellData>* slots = cells.data();
    const int last = (rows - 1) * columns;
    for (int from = 0; from < last; ++from) {
        const int to = from + columns;
        const auto& piece = slots[from];
        // Whatever stands on something stays, alone or in a block: a block
        // moves only when the cell beneath every one of its pieces is
        // free. A held piece stays, and so does its block.
        if (!piece || slots[to] || piece->IsCaptured() || IsPropped(cells, *piece, columns)) {
            continue;
        }
        if (const auto group = GroupCellsData::Create(_gameField, piece)) {
            if (group->CanMove(from, to)) {
                return true;
            }
        } else {
            return true;
        }
    }
    return false;
}

void GravityBlockMover::Move(GamePlay::MovingData& data) {
    // A pass moves something exactly when CanMove holds (the first piece the
    // scan finds free is met by the pass on the same board), so passes run
    // until one moves nothing. Every pass but the last moves something down
    // and nothing ever moves up, so this ends.
    while (MovePass(data)) {
    }
}

bool GravityBlockMover::MovePass(GamePlay::MovingData& data) {
    const IField& field = _gameField.Field();
    const IFieldConfig& grid = field.Config();
    const int columns = grid.CountColumns();
    const int rows = grid.CountRows();
    const std::size_t before = data.Data().size();
    // The same order as row by row, left to right. The grid is read through
    // its vector at every cell: a move tells the pieces' listeners, and what
    // they do to the board must be seen.
    const CellList& cells = field.GetField();
    const int last = (rows - 1) * columns;
    for (int from = 0; from < last; ++from) {
        const int to = from + columns;
        const auto& slot = cells[static_cast<std::size_t>(from)];
        if (!slot || cells[static_cast<std::size_t>(to)] || slot->IsCaptured() || IsPropped(cells, *slot, columns)) {
            continue;
        }
        if (auto group = GroupCellsData::Create(_gameField, slot)) {
            if (group->CanMove(from, to)) {
                group->Move(data, from, to);
            }
        } else {
            data.Add(_gameField.MoveAtom(from, to, GamePlay::MoveType::Fall));
        }
    }
    return data.Data().size() != before;
}

}  // namespace Tessera::Model::Field
