#pragma once

#include "common/json/Json.h"
#include "game/model/IFieldConfig.h"

#include <string_view>

namespace Engine {
class Resources;
}

namespace Tessera::Model::Field {

// The grid size, from the config asset "Configs/FieldConfig":
//   {"_dimensions": {"X": <columns>, "Y": <rows>}}
// The number of cells is derived from it when the asset is read, never stored in it.
class FieldConfig final : public IFieldConfig {
public:
    static constexpr std::string_view ResourcePath = "Configs/FieldConfig";
    // The value that means no piece, and the index that means no cell.
    static constexpr int InvalidValue = 0;
    static constexpr int InvalidIndex = -1;
    // Used when the asset is missing or broken; the shipped asset holds the same grid.
    static constexpr int DefaultColumns = 8;
    static constexpr int DefaultRows = 10;
    // Either side beyond this is refused as a broken asset.
    static constexpr int MaxSide = 64;

    // Throws std::invalid_argument unless 1 <= columns, rows <= MaxSide.
    FieldConfig(int columns, int rows);

    // Reads the asset; a missing or broken one gives the default grid with one error line.
    static FieldConfig Load(const Engine::Resources& resources);
    static FieldConfig FromJson(const Common::JsonValue& asset);

    int CountRows() const override { return _dimensions.Y; }
    int CountColumns() const override { return _dimensions.X; }
    int Dimensions() const override { return _cellCount; }
    int GetIndex(int x, int y) const override;
    CellCoords GetIndices(int index) const override;
    bool IsValidIndices(int x, int y) const override;
    bool IsValidIndex(int index) const override;
    bool IsNeighbors(int index1, int index2) const override;
    int GetIndex(CellCoords coords) const override { return GetIndex(coords.X, coords.Y); }

private:
    CellCoords _dimensions;
    int _cellCount;
};

}  // namespace Tessera::Model::Field
