#pragma once

#include "common/inventory/ConsumablePair.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Common {

// Reading the player's consumable counts.
class IInventoryReadonly {
public:
    virtual ~IInventoryReadonly() = default;

    // The stored count; 0 for a uid never written.
    virtual std::int32_t GetConsumableCount(std::string_view uid) const = 0;
    // Every entry whose count is above 0, in the order the uids were first written.
    virtual std::vector<ConsumablePair> Consumables() const = 0;
};

}  // namespace Common
