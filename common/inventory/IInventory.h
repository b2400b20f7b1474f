#pragma once

#include "common/inventory/ConsumablePair.h"
#include "common/inventory/IInventoryReadonly.h"
#include "common/json/Json.h"

#include <vector>

namespace Common {

// The player's consumable counts. Writes are absolute: callers read, compute
// and write back; nothing here adds, subtracts or clamps.
class IInventory : public IInventoryReadonly {
public:
    // Sets each uid to its count in order, then announces exactly these pairs
    // in one UpdateConsumablesMessage. Subscribers have all run on return.
    virtual void UpdateConsumables(std::vector<ConsumablePair> pairs) = 0;
    // Stores the inventory under "Consumables" in the profile's saved form.
    virtual void FillData(JsonValue& data) const = 0;
    // Restores the inventory from the profile's saved form.
    virtual void Update(const JsonValue& data) = 0;
};

}  // namespace Common
