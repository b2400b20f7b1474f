#pragma once

#include "game/model/CellData.h"

namespace Tessera::Model::Field {

// Makes the new lines that enter the board.
class IBlockGenerator {
public:
    virtual ~IBlockGenerator() = default;

    // Lines of new pieces with Index and Value set, neighbours in blocks
    // linked; a piece of value 0 stands for an empty cell. The caller owns the
    // pieces (their links do not keep each other alive).
    virtual CellLines Generate(int maxValue, int countLines) = 0;
};

}  // namespace Tessera::Model::Field
