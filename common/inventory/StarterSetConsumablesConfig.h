#pragma once

#include "common/inventory/BaseConfig.h"
#include "common/inventory/ConsumableData.h"
#include "common/inventory/ConsumablePair.h"
#include "common/inventory/StorageType.h"

#include <vector>

namespace Engine {
class Resources;
}

namespace Common {

// The counts a new player starts with.
class StarterSetConsumablesConfig final : public BaseConfig {
public:
    static constexpr const char* ResourcePath = "configs/StarterSetConfig";

    explicit StarterSetConsumablesConfig(std::vector<ConsumableData> consumableItems, std::string uid = "StarterSetConfig");

    // The asset at ResourcePath. A missing or broken asset is reported and
    // gives an empty set (every count starts at 0, sound and music off).
    static StarterSetConsumablesConfig Load(const Engine::Resources& resources);

    // The items in asset order; Undefined means every item, any other type
    // only the items whose definition has it.
    std::vector<ConsumablePair> GetConsumableModels(StorageType storageType) const;
    const std::vector<ConsumableData>& ConsumableItems() const { return _consumableItems; }

private:
    std::vector<ConsumableData> _consumableItems;
};

}  // namespace Common
