#pragma once

#include "game/model/IBlockMover.h"

namespace Tessera::Configs {
class IGamePlayConfig;
}

namespace Tessera::Model::Field {

class IGameField;

// Lets everything with room beneath it fall. A single piece falls alone; a
// block falls only when the row beneath the whole block is free and none of
// its pieces is held.
class GravityBlockMover final : public IBlockMover {
public:
    // Both must outlive the mover.
    GravityBlockMover(IGameField& gameField, const Configs::IGamePlayConfig& config);

    // Falls until nothing can fall any more, one Fall record per piece and row.
    void Move(GamePlay::MovingData& data) override;
    // Can some piece or block fall one row?
    bool CanMove() const override;

private:
    // One top-down scan: a piece that fell is met again a row lower, so a
    // single piece falls through a whole gap in one pass. True when anything fell.
    bool MovePass(GamePlay::MovingData& data);

    IGameField& _gameField;
    const Configs::IGamePlayConfig& _config;
};

}  // namespace Tessera::Model::Field
