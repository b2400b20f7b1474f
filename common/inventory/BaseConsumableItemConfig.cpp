/*
 * Builds consumable definitions from JSON config assets. Both Load overloads differ only in how a
 * missing asset is reported; each hands the loaded asset to one helper, which reads the fields and
 * takes the asset's name as the uid.
 */
#include "common/inventory/BaseConsumableItemConfig.h"

#include "common/inventory/ConfigAsset.h"

#include <utility>

namespace Common {

namespace {

std::shared_ptr<const BaseConsumableItemConfig> FromAsset(const ConfigAsset& asset) {
    // Fields of an unloaded asset answer their fallbacks silently, so without this check a missing
    // asset would yield a blank definition instead of null.
    if (!asset.IsLoaded()) {
        return nullptr;
    }
    const auto fields = asset.Fields();
    // A missing, non-integer or negative value is reported and becomes 0.
    const auto storageType = fields.Int("_storageType", 0, 0);
    return std::make_shared<const BaseConsumableItemConfig>(asset.Name(), static_cast<StorageType>(storageType),
                                                            fields.String("_iconSprite", ""), fields.String("_description", ""));
}

}  // namespace

BaseConsumableItemConfig::BaseConsumableItemConfig(std::string uid, Common::StorageType storageType, std::string iconSprite,
                                                   std::string description)
    : BaseConfig(std::move(uid)), _storageType(storageType), _iconSprite(std::move(iconSprite)), _description(std::move(description)) {}

std::shared_ptr<const BaseConsumableItemConfig> BaseConsumableItemConfig::Load(const Engine::Resources& resources, std::string_view path) {
    return FromAsset(ConfigAsset::Load(resources, path));
}

std::shared_ptr<const BaseConsumableItemConfig> BaseConsumableItemConfig::Load(const Engine::Resources& resources, std::string_view path,
                                                                               const ConfigFields& referrer, std::string_view field) {
    return FromAsset(ConfigAsset::LoadReferenced(resources, path, referrer, field));
}

}  // namespace Common
