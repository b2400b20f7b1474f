#pragma once

#include "game/gameplay/MoveDataBase.h"

#include <memory>
#include <utility>
#include <vector>

namespace Tessera::Model::Field {
class CellData;
}

namespace Tessera::GamePlay {

// The piece at From merged into the piece at To, which now has Value (Merge in
// move lists, Force for a drop merge handed straight to the view).
class MergeData final : public MoveDataBase {
public:
    MergeData(GamePlay::MoveType moveType, int from, int to, int value, std::vector<std::shared_ptr<Model::Field::CellData>> linked)
        : MoveDataBase(moveType), From(from), To(to), Value(value), Linked(std::move(linked)) {}

    MoveResult Result() const override { return MoveResult::Merge; }

    int From;   // the piece that disappears
    int To;     // the piece that grows
    int Value;  // its new value
    // The pieces of both blocks as they were before the merge, the two merging pieces included.
    std::vector<std::shared_ptr<Model::Field::CellData>> Linked;
};

}  // namespace Tessera::GamePlay
