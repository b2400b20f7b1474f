#pragma once

#include "game/gameplay/MoveRecord.h"

#include <cstddef>
#include <vector>

namespace Tessera::GamePlay {

// The ordered move list of one board update.
class MovingData final {
public:
    using Record = MoveRecord;

    // The records in the order they were appended.
    const std::vector<Record>& Data() const { return _data; }

    // An absent record (a refused move) is not appended: "DATA is NULL" (info).
    void Add(Record&& data);
    void AddRange(const std::vector<Record>& data);
    // Drops every Fall move that ends on indexTo.
    void Remove(int indexTo);

private:
    static constexpr std::size_t FirstCapacity = 16;

    std::vector<Record> _data;
};

}  // namespace Tessera::GamePlay
