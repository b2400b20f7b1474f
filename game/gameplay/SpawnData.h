/*
 * Carries the cell, value and piece of one spawn, tagged so that consumers dispatching on Result
 * can pick it out.
 */
#pragma once

#include "game/gameplay/MoveDataBase.h"

#include <memory>
#include <utility>

namespace Tessera::Model::Field {
// A declaration is enough, since a shared_ptr member may name an incomplete type.
class CellData;
}

namespace Tessera::GamePlay {

// A new piece entered the board at Where.
class SpawnData final : public MoveDataBase {
public:
    SpawnData(int where, int value, std::shared_ptr<Model::Field::CellData> cell)
        : MoveDataBase(GamePlay::MoveType::Spawn), Where(where), Value(value), Cell(std::move(cell)) {}

    MoveResult Result() const override { return MoveResult::Spawn; }

    int Where;
    int Value;
    std::shared_ptr<Model::Field::CellData> Cell;
};

}  // namespace Tessera::GamePlay
