#pragma once

#include "game/model/IAutoMerge.h"

#include <utility>
#include <vector>

namespace Tessera::Model::Field {

// Two equal pieces standing one on top of the other merge: the upper one
// into the lower one, which keeps its cell and grows by one. Pairs never
// share a piece, so in a column of three equal pieces only the top two merge.
// Only vertical neighbours merge by themselves; side by side takes the player.
class AutoMergeUpDown final : public IAutoMerge {
public:
    // One Merge record per pair, pairs in column order and top down within a
    // column. Held pieces (and pieces linked directly to them) do not merge.
    bool Process(GamePlay::MovingData& data, IGameField& gameField, const Configs::IGamePlayConfig& config) override;

private:
    // (lower, upper) cell indices found by the scan; kept between calls so a
    // settle does not allocate on every pass.
    std::vector<std::pair<int, int>> _pairs;
};

}  // namespace Tessera::Model::Field
