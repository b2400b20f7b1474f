/*
 * Turns a list field of a config asset into counted consumables, loading each entry's definition
 * from the path it names and keeping asset order.
 */
#include "common/inventory/ConsumableData.h"

#include "common/inventory/ConfigAsset.h"

namespace Common {

std::vector<ConsumableData> ConsumableData::LoadList(const Engine::Resources& resources, const ConfigFields& fields, std::string_view field,
                                                     std::string_view emptyConsequence) {
    std::vector<ConsumableData> result;
    for (const auto& entry : fields.Objects(field, emptyConsequence)) {
        const auto path = entry.RequiredString("_data", "the entry is left out");
        // The count is read only once a path was found, so `count` is empty when either is
        // missing.
        const auto count = path ? entry.RequiredInt("_count", "the entry is left out") : std::nullopt;
        if (!count) {
            continue;
        }
        auto data = BaseConsumableItemConfig::Load(resources, *path, entry, "_data");
        if (data) {
            result.emplace_back(*count, std::move(data));
        }
    }
    return result;
}

}  // namespace Common
