#pragma once

#include "game/gameplay/MoveDataBase.h"

namespace Tessera::GamePlay {

// A piece went from one cell to another (Fall or MoveUp).
class MoveData final : public MoveDataBase {
public:
    MoveData(GamePlay::MoveType moveType, int from, int to) : MoveDataBase(moveType), From(from), To(to) {}

    MoveResult Result() const override { return MoveResult::Move; }

    int From;
    int To;
};

}  // namespace Tessera::GamePlay
