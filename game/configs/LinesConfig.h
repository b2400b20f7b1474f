#pragma once

#include "game/model/LineData.h"

#include <string_view>
#include <vector>

namespace Engine {
class Resources;
}

namespace Tessera::Configs {

// The line table, from the config asset "Configs/LinesConfig":
//   {"_data": [{"MaxValue": 8, "Min2": 1, "Max2": 3, "Min3": 0, "Max3": 1, "Min4": 0, "Max4": 0}, ...]}
// The first row also serves every board maximum that has no row of its own.
class LinesConfig final {
public:
    static constexpr std::string_view ResourcePath = "Configs/LinesConfig";
    // Block counts beyond this are refused: no grid is that wide.
    static constexpr int MaxBlocksPerWidth = 64;

    explicit LinesConfig(std::vector<Model::Field::LineData> data);

    // Rows with a field missing, of the wrong kind or out of range are
    // reported and left out; a table left without rows (or no asset) is
    // reported and replaced by DefaultTable().
    static LinesConfig Load(const Engine::Resources& resources);
    // The table the game falls back to; the shipped asset holds the same rows.
    static std::vector<Model::Field::LineData> DefaultTable();

    const std::vector<Model::Field::LineData>& Data() const { return _data; }
    // The first row for exactly this maximum, else the first row; none only
    // for an empty table.
    const Model::Field::LineData* GetLineConfigure(int maxValue) const;

private:
    std::vector<Model::Field::LineData> _data;
};

}  // namespace Tessera::Configs
