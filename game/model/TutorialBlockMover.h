#pragma once

#include "game/model/IBlockMover.h"

namespace Tessera::Model::Field {

// Stands in for the push-up while the tutorial runs: the tutorial's fixed
// board never rises.
class TutorialBlockMover final : public IBlockMover {
public:
    void Move(GamePlay::MovingData& /*data*/) override {}
    bool CanMove() const override { return false; }
};

}  // namespace Tessera::Model::Field
