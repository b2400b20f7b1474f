#include "game/model/GravityBlockMover.h"

#include "game/gameplay/MovingData.h"
#include "game/model/GroupCellsData.h"
#include "game/model/IGameField.h"

namespace Tessera::Model::Field {

GravityBlockMover::GravityBlockMover(IGameField& gameField, const Configs::IGamePlayConfig& config) : _gameField(gameField), _config(config) {}

bool GravityBlockMover::CanMove() const {
    const IField& field = _gameField.Field();
    const IFieldConfig& grid = field.Config();
    const int columns = grid.CountColumns();
    const int rows = grid.CountRows();
    const CellList& cells = field.GetField();
    for (int y = 0; y + 1 < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const int from = x + y * columns;
            const int to = from + columns;
            const auto& piece = cells[static_cast<std::size_t>(from)];
            // Whatever stands on something stays, alone or in a block: a block
            // moves only when the cell beneath every one of its pieces is free.
            if (!piece || cells[static_cast<std::size_t>(to)]) {
                continue;
            }
            if (const auto group = GroupCellsData::Create(_gameField, piece)) {
                if (group->CanMove(from, to)) {
                    return true;
                }
            } else if (!piece->IsCaptured()) {
                return true;
            }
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
    const CellList& cells = field.GetField();
    for (int y = 0; y + 1 < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const int from = x + y * columns;
            const int to = from + columns;
            const auto& slot = cells[static_cast<std::size_t>(from)];
            if (!slot || cells[static_cast<std::size_t>(to)]) {
                continue;
            }
            if (auto group = GroupCellsData::Create(_gameField, slot)) {
                if (group->CanMove(from, to)) {
                    group->Move(data, from, to);
                }
            } else if (!slot->IsCaptured()) {
                data.Add(_gameField.MoveAtom(from, to, GamePlay::MoveType::Fall));
            }
        }
    }
    return data.Data().size() != before;
}

}  // namespace Tessera::Model::Field
