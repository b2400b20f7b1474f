/*
 * Holds a checked grid size and converts between a cell's index and its coordinates, counting
 * cells row by row from (0,0). The size comes from a config asset, and Load and FromJson fall back
 * to the default grid when it cannot be used, while the constructor throws.
 */
#include "game/model/FieldConfig.h"

#include "common/json/ParseUtils.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Tessera::Model::Field {

namespace {

bool IsValidSide(int side) {
    return side >= 1 && side <= FieldConfig::MaxSide;
}

}  // namespace

// An accepted grid has between 1 and 64 * 64 = 4096 cells.
FieldConfig::FieldConfig(int columns, int rows) : _dimensions{columns, rows}, _cellCount(columns * rows) {
    if (!IsValidSide(columns) || !IsValidSide(rows)) {
        throw std::invalid_argument("FieldConfig: columns and rows must be 1 to " + std::to_string(MaxSide));
    }
}

FieldConfig FieldConfig::Load(const Engine::Resources& resources) {
    const auto asset = resources.LoadJson(ResourcePath);
    if (!asset) {
        // Resources has already logged why.
        return FieldConfig(DefaultColumns, DefaultRows);
    }
    return FromJson(*asset);
}

FieldConfig FieldConfig::FromJson(const Common::JsonValue& asset) {
    const Common::JsonValue* dimensions = nullptr;
    if (asset.is_object()) {
        const auto found = asset.find("_dimensions");
        if (found != asset.end() && found->is_object()) {
            dimensions = &*found;
        }
    }
    // Both sides have to be usable or neither is taken: X 6 with Y 100 gives the default 8 x 10,
    // not 6 x 10.
    if (dimensions != nullptr) {
        const auto columns = Common::ParseUtils::TryParse<int>("X", *dimensions, 0);
        const auto rows = Common::ParseUtils::TryParse<int>("Y", *dimensions, 0);
        if (columns && rows && IsValidSide(*columns) && IsValidSide(*rows)) {
            return FieldConfig(*columns, *rows);
        }
    }
    Engine::Log::Error(
        fmt::format("Config asset {}: field \"_dimensions\" should be {{\"X\": columns, \"Y\": rows}}, each 1 to {}; "
                    "using {} x {}",
                    ResourcePath, MaxSide, DefaultColumns, DefaultRows));
    return FieldConfig(DefaultColumns, DefaultRows);
}

// With 8 columns, (3,2) becomes 3 + 2 * 8 = 19. The check comes first because (8,0) would
// otherwise give 8, the index of (0,1).
int FieldConfig::GetIndex(int x, int y) const {
    if (!IsValidIndices(x, y)) {
        return InvalidIndex;
    }
    return x + y * _dimensions.X;
}

// The inverse of GetIndex: with 8 columns, 19 gives 19 % 8 = 3 and 19 / 8 = 2.
CellCoords FieldConfig::GetIndices(int index) const {
    if (!IsValidIndex(index)) {
        throw std::out_of_range("Invalid index " + std::to_string(index));
    }
    return {index % _dimensions.X, index / _dimensions.X};
}

bool FieldConfig::IsValidIndices(int x, int y) const {
    return x >= 0 && y >= 0 && x < _dimensions.X && y < _dimensions.Y;
}

bool FieldConfig::IsValidIndex(int index) const {
    return index >= 0 && index < _cellCount;
}

// Diagonal cells count as neighbours, and so does a cell with itself. Comparing coordinates keeps
// row ends apart: with 8 columns, 7 and 8 are seven columns away from each other. Invalid indices
// are answered first because GetIndices would throw on them.
bool FieldConfig::IsNeighbors(int index1, int index2) const {
    if (!IsValidIndex(index1) || !IsValidIndex(index2)) {
        return false;
    }
    const CellCoords a = GetIndices(index1);
    const CellCoords b = GetIndices(index2);
    return std::abs(a.X - b.X) < 2 && std::abs(a.Y - b.Y) < 2;
}

}  // namespace Tessera::Model::Field
