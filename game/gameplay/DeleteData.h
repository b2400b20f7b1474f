#pragma once

#include "game/gameplay/MoveDataBase.h"

#include <memory>
#include <utility>
#include <vector>

namespace Tessera::Model::Field {
class CellData;
}

namespace Tessera::GamePlay {

// Pieces removed together with the bottom lines, in removal order.
class DeleteData final : public MoveDataBase {
public:
    explicit DeleteData(std::vector<std::shared_ptr<Model::Field::CellData>> cells)
        : MoveDataBase(GamePlay::MoveType::Delete), Cells(std::move(cells)) {}

    MoveResult Result() const override { return MoveResult::Delete; }

    std::vector<std::shared_ptr<Model::Field::CellData>> Cells;
};

}  // namespace Tessera::GamePlay
