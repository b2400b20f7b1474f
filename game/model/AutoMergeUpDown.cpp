#include "game/model/AutoMergeUpDown.h"

#include "game/gameplay/MovingData.h"
#include "game/model/IGameField.h"

#include <utility>

namespace Tessera::Model::Field {

bool AutoMergeUpDown::Process(GamePlay::MovingData& data, IGameField& gameField, const Configs::IGamePlayConfig& /*config*/) {
    const IField& field = gameField.Field();
    const IFieldConfig& grid = field.Config();
    const int columns = grid.CountColumns();
    const int rows = grid.CountRows();
    const CellList& cells = field.GetField();
    _pairs.clear();
    for (int x = 0; x < columns; ++x) {
        // Scanning down a column, a piece can only already belong to a pair
        // as the lower piece of the pair just above it.
        bool isUpperPaired = false;
        const CellData* upper = cells[static_cast<std::size_t>(x)].get();
        for (int y = 0; y + 1 < rows; ++y) {
            const CellData* lower = cells[static_cast<std::size_t>(x + (y + 1) * columns)].get();
            const bool isPair = !isUpperPaired && upper != nullptr && lower != nullptr && upper->Value() == lower->Value() && !upper->IsCaptured() &&
                                !lower->IsCaptured();
            if (isPair) {
                _pairs.emplace_back(lower->Index(), upper->Index());
            }
            isUpperPaired = isPair;
            upper = lower;
        }
    }
    // Only merges that happened count: a pair of pieces at the largest value
    // cannot grow, and reporting it as a merge would keep a settle going for ever.
    bool isMerged = false;
    for (const auto& [lower, upper] : _pairs) {
        auto record = gameField.MoveAtom(upper, lower, GamePlay::MoveType::Merge);
        isMerged = isMerged || record != nullptr;
        data.Add(std::move(record));
    }
    return isMerged;
}

}  // namespace Tessera::Model::Field
