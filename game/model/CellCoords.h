#pragma once

namespace Tessera::Model::Field {

// A cell by column X (0 at the left) and row Y (0 at the top); (-1, -1) is no cell.
struct CellCoords {
    int X = -1;
    int Y = -1;

    constexpr CellCoords operator+(CellCoords other) const { return {X + other.X, Y + other.Y}; }
    constexpr CellCoords operator-(CellCoords other) const { return {X - other.X, Y - other.Y}; }
    constexpr bool operator==(const CellCoords&) const = default;
};

}  // namespace Tessera::Model::Field
