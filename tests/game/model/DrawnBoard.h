#pragma once

#include "game/configs/GamePlayConfig.h"
#include "game/model/Field.h"
#include "game/model/FieldConfig.h"
#include "game/model/GameField.h"
#include "tests/game/gameplay/RulesTestSupport.h"
#include "tests/game/model/BoardText.h"

#include <memory>
#include <string>
#include <vector>

namespace Tessera::Tests {

// A board of the given size, or drawn from rows in the board notation, with the
// game field and a test gameplay config around it: what a mover under test needs.
struct DrawnBoard {
    DrawnBoard(int columns, int rows) : config(columns, rows) {}
    explicit DrawnBoard(const std::vector<std::string>& rows)
        : config(static_cast<int>(rows[0].size() + 1) / 2, static_cast<int>(rows.size())) {
        pieces = DrawBoard(field, rows);
    }

    int At(int x, int y) const { return config.GetIndex(x, y); }
    // As if the player held the piece at (x, y).
    void Hold(int x, int y) { field.GetCell(At(x, y))->SetIsCaptured(true); }

    Model::Field::FieldConfig config;
    Model::Field::Field field{config};
    Model::Field::GameField gameField{field, false};
    std::shared_ptr<const Configs::GamePlayConfig> gamePlayConfig = MakeGamePlayConfig();
    Model::Field::CellList pieces;
};

}  // namespace Tessera::Tests
