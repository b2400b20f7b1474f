#pragma once

#include "common/json/Json.h"
#include "engine/core/Event.h"
#include "game/model/CellLinkData.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tessera::Model::Field {

class CellData;
using CellList = std::vector<std::shared_ptr<CellData>>;
// Generated or copied lines of pieces, one list per line.
using CellLines = std::vector<CellList>;

// One numbered piece. Pieces are shared by reference between the grid, move
// records and cell views; a piece that left the grid stays valid for whoever
// holds it.
//
// Neighbouring pieces of one row form a block through live links: side 0 is
// the left neighbour, side 1 the right one; sides 2 and 3 exist in the saved
// form but are never linked. Links do not own their neighbour (two pieces
// linking each other would otherwise never be freed): a block's pieces are
// kept alive by the grid, or by whoever built them, and a link to a piece
// nobody holds any more reads as empty.
class CellData final {
public:
    static constexpr int CountLinkedCells = 4;
    using LinkedCells = std::array<std::shared_ptr<CellData>, CountLinkedCells>;
    using LinkIndices = std::array<std::optional<CellLinkData>, CountLinkedCells>;

    CellData() = default;
    CellData(int index, int value) : _index(index), _value(value) {}
    CellData(const CellData&) = delete;
    CellData& operator=(const CellData&) = delete;

    // The linear index of the cell the piece stands in, -1 when none. Every
    // assignment raises IndexChanged after the store, even of the same index.
    int Index() const { return _index; }
    void SetIndex(int index);

    int Value() const { return _value; }
    void SetValue(int value) { _value = value; }

    // True while the player holds this piece or a directly linked neighbour
    // (one link step, not the whole block).
    bool IsCaptured() const {
        if (_isCaptured) {
            return true;
        }
        for (int side = 0; side < CountLinkedCells; ++side) {
            if (const CellData* neighbour = PeekLinkedCell(side); neighbour != nullptr && neighbour->_isCaptured) {
                return true;
            }
        }
        return false;
    }
    // Sets this piece's own flag only.
    void SetIsCaptured(bool isCaptured) { _isCaptured = isCaptured; }

    // Links by index, used only while the piece is copied or loaded.
    const LinkIndices& Linked() const { return _linked; }
    void SetLinked(const LinkIndices& linked) { _linked = linked; }
    void ClearHelperLinked();

    // The live links, always four entries (empty where there is none).
    LinkedCells GetLinkedCells() const;
    // One side's live link without copying the others; empty for a side out of range.
    std::shared_ptr<CellData> GetLinkedCell(int side) const;
    bool HasLinkedCell(int side) const;
    // The same neighbour without taking a share of it, for scans that only
    // read the board; none where there is no live link. Valid until the
    // board changes.
    const CellData* PeekLinkedCell(int side) const {
        if (side < 0 || side >= CountLinkedCells || _linkedCells[static_cast<std::size_t>(side)].expired()) {
            return nullptr;
        }
        return _linkedPieces[static_cast<std::size_t>(side)];
    }
    // A side out of 0..3 is ignored. An empty link is stored as well, after the
    // info line "Add link null index = {Index}  side={side}".
    void AddLink(const std::shared_ptr<CellData>& data, int side);
    // Replaces all four live links at once.
    void SetLinkedCells(const LinkedCells& cells);

    // Before the piece is copied: every side with a live link gets an index link
    // to that neighbour's Index; sides without one keep their index link.
    void OnSerializing();

    // One entry of the saved board: {"Index":i,"Value":v,"Linked":[l0,l1,l2,l3]},
    // each link the neighbour's Index or -1.
    Common::JsonValue GetData() const;
    // Reads such an entry (missing members: Index -1, Value -1, Linked four -1s)
    // and sets the index links of the sides that are not -1. False, with the
    // reason in `problem`, when the entry is no object, a member is not an
    // integer, or "Linked" is not a list of four integers; the piece is then unchanged.
    bool SetData(const Common::JsonValue& entry, std::string* problem = nullptr);

    Engine::Event<> IndexChanged;

private:
    int _index = -1;
    int _value = 0;
    bool _isCaptured = false;
    LinkIndices _linked{};
    std::array<std::weak_ptr<CellData>, CountLinkedCells> _linkedCells{};
    // The linked neighbours themselves, read only while their weak link is
    // alive: the settle asks "is a neighbour held?" for every piece at every
    // pass, and a lock is an atomic count up and down each time.
    std::array<const CellData*, CountLinkedCells> _linkedPieces{};
};

}  // namespace Tessera::Model::Field
