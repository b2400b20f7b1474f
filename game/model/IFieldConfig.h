#pragma once

#include "game/model/CellCoords.h"

namespace Tessera::Model::Field {

// The grid's geometry. Index = X + Y * CountColumns.
class IFieldConfig {
public:
    virtual ~IFieldConfig() = default;

    virtual int CountRows() const = 0;
    virtual int CountColumns() const = 0;
    // The number of cells.
    virtual int Dimensions() const = 0;
    // -1 for coordinates outside the grid.
    virtual int GetIndex(int x, int y) const = 0;
    // Throws std::out_of_range("Invalid index <index>") for an index outside the grid.
    virtual CellCoords GetIndices(int index) const = 0;
    virtual bool IsValidIndices(int x, int y) const = 0;
    virtual bool IsValidIndex(int index) const = 0;
    // The eight surrounding cells and the cell itself; false when either index is outside the grid.
    virtual bool IsNeighbors(int index1, int index2) const = 0;
    virtual int GetIndex(CellCoords coords) const = 0;
};

}  // namespace Tessera::Model::Field
