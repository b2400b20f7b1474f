#pragma once

#include "game/model/IBlockMover.h"

namespace Tessera::Configs {
class IGamePlayConfig;
}

namespace Tessera::Model::Field {

class IGameField;

// Pushes the board up one row before new lines enter at the bottom. Every
// column's stack rises by one where the cell above it is free, leaving the
// bottom row empty for the new line; a single piece hanging over a gap stays
// where it is, while a block's piece rises with its block.
class UpBlockMover final : public IBlockMover {
public:
    // Both must outlive the mover.
    UpBlockMover(IGameField& gameField, const Configs::IGamePlayConfig& config);

    // Appends one MoveUp record per piece moved.
    void Move(GamePlay::MovingData& data) override;
    bool CanMove() const override { return true; }

private:
    IGameField& _gameField;
    const Configs::IGamePlayConfig& _config;
};

}  // namespace Tessera::Model::Field
