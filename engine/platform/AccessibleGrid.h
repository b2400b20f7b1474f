#pragma once

#include <string>
#include <vector>

namespace Engine {

// A grid as assistive technology is shown it: rows of cells, each with the
// words a screen reader says for it, and the cell the player's cursor is on.
struct AccessibleGrid {
    std::string Label;
    int Rows = 0;
    int Columns = 0;
    // Row by row from the top, Rows * Columns of them.
    std::vector<std::string> Cells;
    // -1: no cursor.
    int Cursor = -1;
};

}  // namespace Engine
