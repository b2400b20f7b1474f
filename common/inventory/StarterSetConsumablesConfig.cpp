/*
 * Turns the starter set asset into a list of items and answers queries for them as uid-count
 * pairs. Load takes the uid from the asset's name, so the constructor's default uid serves only
 * sets built directly in code.
 */
#include "common/inventory/StarterSetConsumablesConfig.h"

#include "common/inventory/ConfigAsset.h"

#include <utility>

namespace Common {

StarterSetConsumablesConfig::StarterSetConsumablesConfig(std::vector<ConsumableData> consumableItems, std::string uid)
    : BaseConfig(std::move(uid)), _consumableItems(std::move(consumableItems)) {}

StarterSetConsumablesConfig StarterSetConsumablesConfig::Load(const Engine::Resources& resources) {
    const auto asset = ConfigAsset::Load(resources, ResourcePath);
    return StarterSetConsumablesConfig(
        ConsumableData::LoadList(resources, asset.Fields(), "_consumableItems", "every count starts at 0, sound and music off"),
        asset.Name());
}

std::vector<ConsumablePair> StarterSetConsumablesConfig::GetConsumableModels(StorageType storageType) const {
    std::vector<ConsumablePair> pairs;
    for (const auto& item : _consumableItems) {
        // Undefined in the query lets every item through; an item whose own type is Undefined
        // matches only that query.
        if (storageType == StorageType::Undefined || item.StorageType() == storageType) {
            pairs.push_back(item.ToPair());
        }
    }
    return pairs;
}

}  // namespace Common
