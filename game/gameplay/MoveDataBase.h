#pragma once

#include "game/gameplay/MoveResult.h"
#include "game/gameplay/MoveType.h"

namespace Tessera::GamePlay {

// One change of the board, as the view animates it. Records refer to pieces by
// shared reference: a piece that left the grid stays valid inside its record.
class MoveDataBase {
public:
    explicit MoveDataBase(GamePlay::MoveType moveType) : MoveType(moveType) {}
    virtual ~MoveDataBase() = default;
    MoveDataBase(const MoveDataBase&) = default;
    MoveDataBase& operator=(const MoveDataBase&) = default;

    virtual MoveResult Result() const = 0;

    GamePlay::MoveType MoveType;
};

}  // namespace Tessera::GamePlay
