#include "game/model/UpBlockMover.h"

#include "game/gameplay/MovingData.h"
#include "game/model/IGameField.h"

#include <algorithm>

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

UpBlockMover::UpBlockMover(IGameField& gameField, const Configs::IGamePlayConfig& config) : _gameField(gameField), _config(config) {}

void UpBlockMover::Move(GamePlay::MovingData& data) {
    IField& field = _gameField.Field();
    const IFieldConfig& grid = field.Config();
    // Only Fall records can be dropped, and this mover appends none: when the
    // list holds none to start with, there is nothing to look for.
    const bool hasFalls = std::any_of(data.Data().begin(), data.Data().end(), [](const auto& record) {
        return record->MoveType == GamePlay::MoveType::Fall && record->Result() == GamePlay::MoveResult::Move;
    });
    const int columns = grid.CountColumns();
    const int rows = grid.CountRows();
    // Top down: a piece that rose leaves its cell free for the one beneath it
    // in the same scan, so a whole stack rises by exactly one row. The cells
    // are row by row, so the cell above is one row's width back.
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y + 1 < rows; ++y) {
            const int to = x + y * columns;
            const int from = to + columns;
            const CellData* piece = field.GetField()[static_cast<std::size_t>(from)].get();
            if (piece == nullptr || !field.IsEmpty(to)) {
                continue;
            }
            if (y + 2 < rows && field.IsEmpty(from + columns) && !HasAnyLink(*piece)) {
                continue;
            }
            if (hasFalls) {
                data.Remove(to);
            }
            data.Add(_gameField.MoveAtom(from, to, GamePlay::MoveType::MoveUp));
        }
    }
}

}  // namespace Tessera::Model::Field
