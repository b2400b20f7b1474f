#pragma once

namespace Tessera::View {

// Which way a finger moved over a cell view during one frame: X is -1 (left),
// 0 or +1 (right); Y is -1 (up the screen, toward row 0), 0 or +1 (down).
struct DragDirection {
    int X = 0;
    int Y = 0;

    constexpr bool IsZero() const { return X == 0 && Y == 0; }
    constexpr bool operator==(const DragDirection&) const = default;
};

}  // namespace Tessera::View
