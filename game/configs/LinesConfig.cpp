/*
 * Turns the line table asset into rows of block limits and picks the row for a board maximum. Load
 * reads each row field by field, keeps the complete ones in asset order, and falls back to
 * DefaultTable when none remain. Lookups then scan that order, so row position matters as well as
 * content.
 */
#include "game/configs/LinesConfig.h"

#include "common/inventory/ConfigAsset.h"

#include <limits>
#include <utility>

namespace Tessera::Configs {

using Model::Field::LineData;

LinesConfig::LinesConfig(std::vector<LineData> data) : _data(std::move(data)) {}

std::vector<LineData> LinesConfig::DefaultTable() {
    // Early boards get few and narrow blocks; wider ones join as the maximum grows.
    return {
        {0, 1, 3, 0, 1, 0, 1},                           // any maximum without a row of its own
        {6, 1, 2, 0, 0, 0, 0},                           // one pair
        {7, 1, 3, 0, 0, 0, 0},                           // one or two pairs
        {8, 1, 3, 0, 1, 0, 0},                           // and maybe a triple
        {9, 1, 3, 0, 1, 0, 0},  {10, 1, 3, 0, 1, 0, 1},  // and maybe a four instead
        {11, 1, 3, 1, 1, 0, 1},                          // a triple or a four
    };
}

LinesConfig LinesConfig::Load(const Engine::Resources& resources) {
    const auto asset = Common::ConfigAsset::Load(resources, ResourcePath);
    if (!asset.IsLoaded()) {
        // Already reported by the loader.
        return LinesConfig(DefaultTable());
    }
    const auto fields = asset.Fields();
    constexpr std::string_view fallback = "using the built-in line table";
    std::vector<LineData> rows;
    bool hadRows = false;
    for (const auto& row : fields.Objects("_data", fallback)) {
        hadRows = true;
        constexpr std::string_view leftOut = "the row is left out";
        constexpr int most = MaxBlocksPerWidth;
        const auto maxValue = row.RequiredInt("MaxValue", leftOut);
        // Each field is read only if the one before it was accepted, so a row is abandoned at its
        // first bad field. Max2 may go one above the block limit because it is exclusive: 1 and 2
        // in the built-in table mean exactly one pair.
        const auto min2 = maxValue ? row.RequiredInt("Min2", leftOut, 0, most) : std::nullopt;
        const auto max2 = min2 ? row.RequiredInt("Max2", leftOut, 0, most + 1) : std::nullopt;
        const auto min3 = max2 ? row.RequiredInt("Min3", leftOut, 0, most) : std::nullopt;
        const auto max3 = min3 ? row.RequiredInt("Max3", leftOut, -most, most) : std::nullopt;
        const auto min4 = max3 ? row.RequiredInt("Min4", leftOut, 0, most) : std::nullopt;
        const auto max4 = min4 ? row.RequiredInt("Max4", leftOut, -most, most) : std::nullopt;
        // max4 has a value only when the six reads before it succeeded, so every dereference below
        // is valid.
        if (max4) {
            rows.push_back({*maxValue, *min2, *max2, *min3, *max3, *min4, *max4});
        }
    }
    if (rows.empty()) {
        // Tells rows that were all rejected from a list that yielded none, for which Objects was
        // already given the fallback text.
        if (hadRows) {
            fields.Report("_data", "holds no usable row; using the built-in line table");
        }
        return LinesConfig(DefaultTable());
    }
    return LinesConfig(std::move(rows));
}

// With the built-in table, 8 finds its own row, while 12 matches nothing and gets the front row.
// The pointer refers into _data, so it must not outlive this config.
const LineData* LinesConfig::GetLineConfigure(int maxValue) const {
    for (const auto& row : _data) {
        if (row.MaxValue == maxValue) {
            return &row;
        }
    }
    return _data.empty() ? nullptr : &_data.front();
}

}  // namespace Tessera::Configs
