#include "game/gameplay/MovingData.h"

#include "engine/core/Log.h"

namespace Tessera::GamePlay {

void MovingData::Add(Record&& data) {
    if (!data) {
        Engine::Log::Info("DATA is NULL");
        return;
    }
    // A turn appends a few records to dozens: room for the usual turn at
    // once rather than a growth at every doubling (and, at 1 KiB, still a
    // block the allocator keeps at hand).
    if (_data.capacity() == 0) {
        _data.reserve(FirstCapacity);
    }
    _data.push_back(std::move(data));
}

void MovingData::AddRange(const std::vector<Record>& data) {
    for (const auto& record : data) {
        Add(Record(record));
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
