#pragma once

#include "engine/core/Event.h"
#include "game/gameplay/MoveRecord.h"
#include "game/gameplay/MoveType.h"
#include "game/model/CellData.h"
#include "game/model/IField.h"

#include <memory>

namespace Tessera::GamePlay {
class MovingData;
}  // namespace Tessera::GamePlay

namespace Tessera::Model::Field {

// The board as the rest of the game sees it: the grid plus the atomic changes
// every turn is built from, each reported as a move record.
class IGameField {
public:
    using ChangedEvent = Engine::Event<>;
    // The placed copies, line by line (pieces of value 0 included).
    using SpawnedEvent = Engine::Event<const CellLines&>;

    virtual ~IGameField() = default;

    virtual IField& Field() = 0;
    virtual const IField& Field() const = 0;
    // After a saved board was loaded (or refused, leaving the board empty).
    virtual ChangedEvent& Changed() = 0;
    virtual SpawnedEvent& Spawned() = 0;

    // Places copies of the generated lines (the generator's pieces never enter
    // the grid), resolves their links and raises Spawned.
    virtual void Spawn(GamePlay::MovingData& movingData, const CellLines& data) = 0;
    // Merges when both cells hold equal values, otherwise swaps. None when
    // nothing changed (the same cell, or a refused swap). A target holding a
    // piece of another value is exchanged, not refused.
    virtual GamePlay::MoveRecord MoveAtom(int indexFrom, int indexTo, GamePlay::MoveType moveType) = 0;
    // The new value, or 0 when nothing merged.
    virtual int MergeAtom(int indexFrom, int indexTo) = 0;
    // The removed piece, or none (an index outside the grid, or an empty cell).
    virtual std::shared_ptr<CellData> DeleteCellAtom(int index) = 0;
    // Two pieces of equal value anywhere on the board.
    virtual bool IsExistCellsWithEqualValue() const = 0;
};

}  // namespace Tessera::Model::Field
