#include "game/configs/TutorialFieldConfig.h"

#include "common/inventory/ConfigAsset.h"

#include <utility>

namespace Tessera::Configs {

TutorialFieldConfig::TutorialFieldConfig(std::vector<FieldData> fields) : _fields(std::move(fields)) {}

std::vector<FieldData> TutorialFieldConfig::DefaultFields() {
    // On the 8 x 10 grid, the tutorial's script board: a full bottom row and a
    // few pieces on it, no two equal pieces stacked. The two 3s side by side
    // (cells 74 and 75) merge by a drag; the 2 at cell 70, moved one cell
    // left, stands on the 2 at cell 77 and merges with it on its own. The top
    // rows stay empty for the tutorial's balloon.
    return {
        {64, 6}, {65, 2}, {67, 5}, {70, 2}, {71, 7}, {72, 1}, {73, 5}, {74, 3}, {75, 3}, {76, 6}, {77, 2}, {78, 4}, {79, 1},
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
