#include "game/configs/TutorialFieldConfig.h"

#include "common/inventory/ConfigAsset.h"

#include <utility>

namespace Tessera::Configs {

TutorialFieldConfig::TutorialFieldConfig(std::vector<FieldData> fields) : _fields(std::move(fields)) {}

std::vector<FieldData> TutorialFieldConfig::DefaultFields() {
    // On the 8 x 10 grid: a full bottom row with no two equal neighbours, and
    // one 3 on top of it at column 2. Dragging that 3 right to column 4 drops
    // it onto the 3 below, which merges it into a 4: one drag, one merge.
    return {
        {66, 3},
        {72, 1}, {73, 2}, {74, 4}, {75, 5}, {76, 3}, {77, 1}, {78, 2}, {79, 5},
    };
}

TutorialFieldConfig TutorialFieldConfig::Load(const Engine::Resources& resources) {
    const auto asset = Common::ConfigAsset::Load(resources, ResourcePath);
    if (!asset.IsLoaded()) {
        // Already reported by the loader.
        return TutorialFieldConfig(DefaultFields());
    }
    const auto fields = asset.Fields();
    constexpr std::string_view fallback = "using the built-in tutorial board";
    std::vector<FieldData> cells;
    bool hadEntries = false;
    for (const auto& entry : fields.Objects("_fields", fallback)) {
        hadEntries = true;
        constexpr std::string_view leftOut = "the cell is left out";
        const auto index = entry.RequiredInt("Index", leftOut, 0);
        const auto value = index ? entry.RequiredInt("Value", leftOut, 0) : std::nullopt;
        if (value) {
            cells.push_back({*index, *value});
        }
    }
    if (cells.empty()) {
        if (hadEntries) {
            fields.Report("_fields", "holds no usable cell; using the built-in tutorial board");
        }
        return TutorialFieldConfig(DefaultFields());
    }
    return TutorialFieldConfig(std::move(cells));
}

int TutorialFieldConfig::GetValue(int index) const {
    for (const auto& cell : _fields) {
        if (cell.Index == index) {
            return cell.Value;
        }
    }
    return 0;
}

}  // namespace Tessera::Configs
