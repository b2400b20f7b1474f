#pragma once

#include "game/model/CellCoords.h"

#include <algorithm>
#include <cmath>

namespace Tessera::Model::Field {

// A point on the board in cell units, fractional: the centre of cell (x, y)
// is (x, y), X grows to the right and Y downward (row 0 is the top row).
// It lets the drag rules say where a held block is drawn between cells
// without knowing how large a cell is on screen.
struct BoardPoint {
    float X = 0.0F;
    float Y = 0.0F;

    constexpr BoardPoint operator+(BoardPoint other) const { return {X + other.X, Y + other.Y}; }
    constexpr BoardPoint operator-(BoardPoint other) const { return {X - other.X, Y - other.Y}; }
    constexpr bool operator==(const BoardPoint&) const = default;

    static constexpr BoardPoint Centre(CellCoords cell) { return {static_cast<float>(cell.X), static_cast<float>(cell.Y)}; }

    // The cell the point lies on, which may be outside the grid. A point
    // exactly half-way between two cells goes to the left or upper one, even
    // when the arithmetic that made it lands a hair past half-way.
    CellCoords Cell() const { return {Coordinate(X), Coordinate(Y)}; }

private:
    static int Coordinate(float cells) {
        constexpr float HalfWayTolerance = 1e-4F;
        // Far beyond any board, and well inside what an int holds.
        constexpr float Limit = 1.0e6F;
        if (!std::isfinite(cells)) {
            return -1;
        }
        return static_cast<int>(std::ceil(std::clamp(cells - 0.5F - HalfWayTolerance, -Limit, Limit)));
    }
};

}  // namespace Tessera::Model::Field
