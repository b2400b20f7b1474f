/*
 * Turns a list field into board cells, keeping two entries that share an Index.
 */
#include "game/configs/FieldData.h"

#include "common/inventory/ConfigAsset.h"

namespace Tessera::Configs {

std::vector<FieldData> FieldData::LoadList(const Common::ConfigFields& fields, std::string_view field) {
    std::vector<FieldData> cells;
    for (const auto& entry : fields.Objects(field)) {
        const auto index = entry.RequiredInt("Index", "the cell is left out", 0);
        // Value is not read once Index has failed, so a bad entry yields one report.
        const auto value = index ? entry.RequiredInt("Value", "the cell is left out", 0) : std::nullopt;
        if (value) {
            cells.push_back({*index, *value});
        }
    }
    return cells;
}

}  // namespace Tessera::Configs
