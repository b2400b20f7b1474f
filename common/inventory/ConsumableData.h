#pragma once

#include "common/inventory/BaseConsumableItemConfig.h"
#include "common/inventory/ConsumablePair.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class Resources;
}

namespace Common {

class ConfigFields;

// A count of one consumable, as config assets list them (starter set, level
// rewards). In an asset: {"_count": 2, "_data": "<path of the definition>"}.
class ConsumableData final {
public:
    // `data` must not be null.
    ConsumableData(std::int32_t count, std::shared_ptr<const BaseConsumableItemConfig> data) : _count(count), _data(std::move(data)) {}

    const std::string& Uid() const { return _data->Uid(); }
    std::int32_t Count() const { return _count; }
    Common::StorageType StorageType() const { return _data->StorageType(); }
    const std::shared_ptr<const BaseConsumableItemConfig>& Data() const { return _data; }
    ConsumablePair ToPair() const { return {Uid(), _count}; }

    // The entries of a list field of consumable data. An entry without a
    // loadable definition or with a bad count is reported and left out; with a
    // consequence, so is an empty list.
    static std::vector<ConsumableData> LoadList(const Engine::Resources& resources, const ConfigFields& fields, std::string_view field,
                                                std::string_view emptyConsequence = {});

private:
    std::int32_t _count;
    std::shared_ptr<const BaseConsumableItemConfig> _data;
};

}  // namespace Common
