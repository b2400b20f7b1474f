#pragma once

#include "common/inventory/IInventory.h"
#include "common/inventory/Inventory.h"
#include "common/json/Json.h"

#include <memory>
#include <string>

namespace Tessera::Profile {

// The profile's holder of the one inventory of the run.
class UserInventory final {
public:
    explicit UserInventory(std::unique_ptr<Common::Inventory> inventory) : _inventory(std::move(inventory)) {}

    Common::IInventory& Inventory() { return *_inventory; }
    const Common::IInventory& Inventory() const { return *_inventory; }

    void FillData(Common::JsonValue& data) const { _inventory->FillData(data); }
    void Update(const Common::JsonValue& data) { _inventory->Update(data); }

    // Whether a saved form holds counts that Update reads. Every form the game
    // writes has them, so a form without is not one of its saves.
    static bool IsSavedForm(const Common::JsonValue& data, std::string& problem) {
        const auto found = data.find(Common::Inventory::ConsumablesKey);
        if (found == data.end() || !Common::Inventory::ParseCounts(*found)) {
            problem = std::string("\"") + Common::Inventory::ConsumablesKey +
                      "\" is missing or not a JSON object text of whole counts of 0 or more";
            return false;
        }
        return true;
    }

private:
    std::unique_ptr<Common::Inventory> _inventory;
};

}  // namespace Tessera::Profile
