#pragma once

namespace Tessera::GamePlay {
class MovingData;
}

namespace Tessera::Model::Field {

// One way the board changes by itself between the player's moves (pushed up,
// falling). It edits the game field and appends what it did to the move list
// of the update being processed.
class IBlockMover {
public:
    virtual ~IBlockMover() = default;

    virtual void Move(GamePlay::MovingData& data) = 0;
    // Would Move change anything now?
    virtual bool CanMove() const = 0;
};

}  // namespace Tessera::Model::Field
