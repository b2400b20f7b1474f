#pragma once

#include "common/inventory/BaseConfig.h"
#include "common/inventory/StorageType.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Resources;
}

namespace Common {

class ConfigFields;

// The definition of one consumable. Its uid names the inventory counter.
class BaseConsumableItemConfig : public BaseConfig {
public:
    BaseConsumableItemConfig(std::string uid, Common::StorageType storageType, std::string iconSprite, std::string description);

    // The definition asset at the resource path; none when it cannot be
    // loaded (reported). With a referrer, a missing asset is reported as the
    // referring field's problem.
    static std::shared_ptr<const BaseConsumableItemConfig> Load(const Engine::Resources& resources, std::string_view path);
    static std::shared_ptr<const BaseConsumableItemConfig> Load(const Engine::Resources& resources, std::string_view path,
                                                                const ConfigFields& referrer, std::string_view field);

    Common::StorageType StorageType() const { return _storageType; }
    // Resource path of the image windows show for the consumable.
    const std::string& Sprite() const { return _iconSprite; }
    const std::string& Description() const { return _description; }

private:
    Common::StorageType _storageType;
    std::string _iconSprite;
    std::string _description;
};

}  // namespace Common
