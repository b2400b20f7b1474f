/*
 * Collects one update's move records in order and lets Fall moves be withdrawn by target cell.
 */
#include "game/gameplay/MovingData.h"

#include "engine/core/Log.h"
#include "game/gameplay/MoveData.h"

namespace Tessera::GamePlay {

void MovingData::Add(Record data) {
    if (!data) {
        Engine::Log::Info("DATA is NULL");
        return;
    }
    _data.push_back(std::move(data));
}

void MovingData::AddRange(const std::vector<Record>& data) {
    for (const auto& record : data) {
        Add(record);
    }
}

void MovingData::Remove(int indexTo) {
    std::erase_if(_data, [indexTo](const Record& record) {
        // Result is tested before the cast below, which is valid for MoveData alone; a MoveUp
        // record ending on the same cell stays.
        if (record->Result() != MoveResult::Move || record->MoveType != GamePlay::MoveType::Fall) {
            return false;
        }
        return static_cast<const MoveData&>(*record).To == indexTo;
    });
}

}  // namespace Tessera::GamePlay
