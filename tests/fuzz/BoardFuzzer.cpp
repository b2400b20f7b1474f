// A saved board read back from disk may be anything. Loading must either give
// a consistent board (every piece where its Index says, links paired between
// row neighbours) that saves and reloads to the same text, or an empty one;
// and the board's operations must stay in bounds on whatever was loaded.

#include "common/json/Json.h"
#include "game/gameplay/MovingData.h"
#include "game/model/Field.h"
#include "game/model/FieldConfig.h"
#include "game/model/GameField.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstdint>
#include <string>
#include <string_view>

using Tessera::Fuzz::Check;

namespace {

using Tessera::Model::Field::CellData;
using Tessera::Model::Field::Field;
using Tessera::Model::Field::FieldConfig;
using Tessera::Model::Field::GameField;

void CheckConsistent(const Field& field) {
    const auto& config = field.Config();
    const auto& slots = field.GetField();
    for (int index = 0; index < static_cast<int>(slots.size()); ++index) {
        const auto& piece = slots[static_cast<std::size_t>(index)];
        if (!piece) {
            continue;
        }
        Check(piece->Index() == index);
        Check(piece->Value() >= 1);
        const auto links = piece->GetLinkedCells();
        if (links[0]) {
            Check(links[0] == field.GetCell(index - 1) && field.GetIndices(index).X > 0);
            Check(links[0]->GetLinkedCell(1) == piece);
        }
        if (links[1]) {
            Check(links[1] == field.GetCell(index + 1) && field.GetIndices(index).X < config.CountColumns() - 1);
            Check(links[1]->GetLinkedCell(0) == piece);
        }
        Check(!links[2] && !links[3]);
    }
}

// Moves do not re-link (a block falls as a whole through its pieces' moves),
// but every piece still stands where its Index says and links stay paired.
void CheckConsistentAfterMoves(const Field& field) {
    const auto& slots = field.GetField();
    for (int index = 0; index < static_cast<int>(slots.size()); ++index) {
        const auto& piece = slots[static_cast<std::size_t>(index)];
        if (!piece) {
            continue;
        }
        Check(piece->Index() == index);
        const auto links = piece->GetLinkedCells();
        if (links[0]) {
            Check(links[0]->GetLinkedCell(1) == piece);
        }
        if (links[1]) {
            Check(links[1]->GetLinkedCell(0) == piece);
        }
    }
}

// Drags every block one step in each direction and merges downwards, as play would.
void Exercise(Field& field, GameField& gameField) {
    const int columns = field.Config().CountColumns();
    for (int index = 0; index < field.Config().Dimensions(); ++index) {
        const auto block = field.GetAllLinkedCells(index);
        for (const int step : {-1, 1, -columns, columns, columns - 1, columns + 1, -columns - 1}) {
            (void)field.CanMove(index, index + step, block);
        }
    }
    Tessera::GamePlay::MovingData records;
    for (int index = field.Config().Dimensions() - 1; index >= 0; --index) {
        records.Add(gameField.MoveAtom(index, index + columns, Tessera::GamePlay::MoveType::Fall));
    }
    (void)gameField.IsExistCellsWithEqualValue();
    CheckConsistentAfterMoves(field);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Tessera::Fuzz::QuietLog();
    static const FieldConfig config(FieldConfig::DefaultColumns, FieldConfig::DefaultRows);
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    Field field(config);
    GameField gameField(field, false);
    int changed = 0;
    auto subscription = gameField.Changed().Subscribe([&changed] { ++changed; });
    gameField.SetLevelData(text);
    Check(changed == 1);
    CheckConsistent(field);

    const std::string saved = gameField.GetLevelData();
    Check(saved == Common::Json::Encode(field.GetData()));
    Field reloaded(config);
    GameField reloadedGameField(reloaded, false);
    reloadedGameField.SetLevelData(saved);
    Check(reloadedGameField.GetLevelData() == saved);

    Exercise(field, gameField);
    return 0;
}
