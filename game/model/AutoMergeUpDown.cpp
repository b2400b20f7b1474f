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
    // The scan runs at every settle pass and calls nothing that could change
    // the grid: the slots are read in place, without the vector's bounds
    // being fetched again after every pair found.
    const std::shared_ptr<CellData>* slots = field.GetField().data();
    const auto stride = static_cast<std::size_t>(columns);
    _pairs.clear();
    for (int x = 0; x < columns; ++x) {
        // Scanning down a column, a piece can only already belong to a pair
        // as the lower piece of the pair just above it.
        bool isUpperPaired = false;
        const std::shared_ptr<CellData>* slot = slots + x;
        // The empty cells above a column's pieces pair with nothing.
        int y = 0;
        while (y + 1 < rows && !*slot) {
            slot += stride;
            ++y;
        }
        const CellData* upper = slot->get();
        for (; y + 1 < rows; ++y) {
            slot += stride;
            const CellData* lower = slot->get();
            const bool isPair = !isUpperPaired && upper != nullptr && lower != nullptr && upper->Value() == lower->Value() &&
                                !upper->IsCaptured() && !lower->IsCaptured();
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
