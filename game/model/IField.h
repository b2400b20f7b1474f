#pragma once

#include "common/json/Json.h"
#include "engine/core/Event.h"
#include "game/model/CellCoords.h"
#include "game/model/CellData.h"
#include "game/model/IFieldConfig.h"

#include <memory>
#include <string>
#include <vector>

namespace Tessera::GamePlay {
class MovingData;
}

namespace Tessera::Model::Field {

// The grid: one slot per cell, each empty or holding a piece whose Index is
// that slot. Invalid indices never fail here: they answer false, empty or
// (-1, -1).
class IField {
public:
    // (index, the piece's new links) after the links of the piece at index were replaced.
    using LinkedChangedEvent = Engine::Event<int, const CellData::LinkedCells&>;
    // (fromIndex, toIndex, value) after the piece at fromIndex merged into the
    // one at toIndex, which now has value.
    using MergedEvent = Engine::Event<int, int, int>;

    virtual ~IField() = default;

    virtual const IFieldConfig& Config() const = 0;
    virtual LinkedChangedEvent& LinkedChanged() = 0;
    virtual MergedEvent& Merged() = 0;

    // From the table built at construction; (-1, -1) for an index outside the grid.
    virtual CellCoords GetIndices(int index) const = 0;
    // Every slot in index order, empty ones included.
    virtual const CellList& GetField() const = 0;
    // Empties every slot; the pieces are not told.
    virtual void CleanField() = 0;
    // Places generated lines (pieces with Index set); a piece of value 0 empties
    // its slot instead. Appends one spawn record per placed piece. Links are
    // left for UpdateLinked.
    virtual void Spawn(GamePlay::MovingData& movingData, const CellLines& lines) = 0;
    // Can the block allLinked be translated so that the piece at indexFrom lands on indexTo?
    virtual bool CanMove(int indexFrom, int indexTo, const CellList& allLinked) const = 0;
    // Different valid indices holding pieces of equal value (below the largest int, which cannot grow).
    virtual bool CanMerge(int indexFrom, int indexTo) const = 0;
    // Exchanges two slots and updates the pieces' Index; links are kept.
    virtual bool Swap(int indexFrom, int indexTo) = 0;
    virtual bool DeleteElement(int index) = 0;
    // True for an empty slot or an index outside the grid.
    virtual bool IsEmpty(int index) const = 0;
    virtual bool IsEqualValues(int index, int cellIndex) const = 0;
    // Merges the piece at draggIndex into the equal one at targetIndex: both
    // leave their blocks, the dragged one leaves the grid, the target grows by
    // one. The new value, or 0 when nothing merged.
    virtual int Merge(int draggIndex, int targetIndex) = 0;
    virtual std::shared_ptr<CellData> GetCell(int index) const = 0;
    // The block of a piece, root first; empty for no root.
    virtual CellList GetAllLinkedCells(const std::shared_ptr<CellData>& root) const = 0;
    virtual CellList GetAllLinkedCells(int index) const = 0;
    // Turns the pieces' index links into live links against the grid.
    virtual void UpdateLinked() = 0;
    // The saved form of the whole board: {"field":[entry, ...]}, occupied cells in index order.
    virtual Common::JsonValue GetData() const = 0;
    // Replaces the board with a saved form. Anything malformed leaves the board
    // empty, logs one error line and answers false.
    virtual bool SetData(const Common::JsonValue& data) = 0;
    // Whether SetData would take a saved form, without changing the board:
    // false with what is wrong in `problem`, the text SetData would log.
    virtual bool CanSetData(const Common::JsonValue& data, std::string& problem) const = 0;
};

}  // namespace Tessera::Model::Field
