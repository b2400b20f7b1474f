#pragma once

#include "common/inventory/IInventory.h"
#include "common/inventory/Inventory.h"
#include "common/json/Json.h"

#include <memory>

namespace Tessera::Profile {

// The profile's holder of the one inventory of the run.
class UserInventory final {
public:
    explicit UserInventory(std::unique_ptr<Common::Inventory> inventory) : _inventory(std::move(inventory)) {}

    Common::IInventory& Inventory() { return *_inventory; }
    const Common::IInventory& Inventory() const { return *_inventory; }

    void FillData(Common::JsonValue& data) const { _inventory->FillData(data); }
    void Update(const Common::JsonValue& data) { _inventory->Update(data); }

private:
    std::unique_ptr<Common::Inventory> _inventory;
};

}  // namespace Tessera::Profile
