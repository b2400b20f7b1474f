/*
 * Keeps the pieces of the board in one slot per cell, decides which moves and merges are allowed,
 * and carries them out. A slot's position and its piece's Index have to agree, because block
 * members, links and saved entries are all matched by index. Horizontal blocks exist only as links
 * between pieces, which are walked on demand. Pieces arrive through Spawn or SetData with their
 * links as cell indices, and UpdateLinked turns these into links between pieces once the slots are
 * filled. The queries CanMove and CanMerge change nothing, while Swap and Merge notify listeners,
 * who may change the grid in the middle of a call.
 */
#include "game/model/Field.h"

#include "engine/core/Log.h"
#include "game/gameplay/MovingData.h"
#include "game/model/FieldConfig.h"

#include <fmt/format.h>

#include <limits>
#include <string>
#include <utility>

namespace Tessera::Model::Field {

namespace {

// Positions in a piece's list of links. Load accepts links on these two sides only, so a loaded
// block lies within one row.
constexpr int LeftSide = 0;
constexpr int RightSide = 1;

// Members of a moving block are recognised by the cell they stand in.
bool IsMember(const CellData& piece, const CellList& allLinked) {
    // Null entries are skipped here, whereas Contains dereferences each entry and so needs a list
    // without nulls.
    for (const auto& member : allLinked) {
        if (member && member->Index() == piece.Index()) {
            return true;
        }
    }
    return false;
}

bool Contains(const CellList& cells, int index) {
    for (const auto& cell : cells) {
        if (cell->Index() == index) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The coordinates are computed once per cell, so the table and the slots have the same size and
// one index check covers both.
Field::Field(const IFieldConfig& config) : _config(config), _cells(static_cast<std::size_t>(config.Dimensions())) {
    _fieldIndices.reserve(_cells.size());
    for (int index = 0; index < config.Dimensions(); ++index) {
        _fieldIndices.push_back(config.GetIndices(index));
    }
}

// An index outside the grid gives default coordinates, where FieldConfig::GetIndices throws. Check
// the index first if the difference matters.
CellCoords Field::GetIndices(int index) const {
    return IsValidIndex(index) ? _fieldIndices[static_cast<std::size_t>(index)] : CellCoords{};
}

void Field::CleanField() {
    for (auto& cell : _cells) {
        cell.reset();
    }
}

// Puts the given pieces themselves into the slots, replacing what stood there. Links are not
// resolved here, so UpdateLinked has to follow once all lines are in.
void Field::Spawn(GamePlay::MovingData& movingData, const CellLines& lines) {
    for (const auto& line : lines) {
        for (const auto& piece : line) {
            if (!piece) {
                continue;
            }
            const int index = piece->Index();
            if (!IsValidIndex(index)) {
                Engine::Log::Error(fmt::format("Spawn skipped a piece outside the grid: index {0}", index));
                continue;
            }
            // A piece with this value is an order to empty the cell: the slot is cleared and no
            // spawn record is added.
            if (piece->Value() == FieldConfig::InvalidValue) {
                _cells[static_cast<std::size_t>(index)].reset();
                continue;
            }
            _cells[static_cast<std::size_t>(index)] = piece;
            movingData.Add(GamePlay::SpawnData(index, piece->Value(), piece));
        }
    }
}

// Judges one piece's step as part of a block's move, looking at the landing cell and, for a
// diagonal step, at the two corner cells. The index `from` has to be a cell of the grid, because
// its coordinates are the base of the offset.
bool Field::CanPlaceCell(int from, int to, const CellList& allLinked) const {
    if (!IsValidIndex(to)) {
        return false;
    }
    const CellCoords fromAt = GetIndices(from);
    const CellCoords delta = _fieldIndices[static_cast<std::size_t>(to)] - fromAt;
    const CellData* target = PieceAt(to);

    // A straight step may land on a member of the same block, since that member moves away by the
    // same offset.
    if (delta.X == 0 || delta.Y == 0) {
        if (target == nullptr || IsMember(*target, allLinked)) {
            return true;
        }
        if (const CellData* source = PieceAt(from)) {
            return source->Value() == target->Value();  // the step ends in a merge
        }
        Engine::Log::Error(fmt::format("Dont call? {0}", from));
        return false;
    }

    // A diagonal step never merges, and cannot cut between two foreign pieces.
    if (target != nullptr && !IsMember(*target, allLinked)) {
        return false;
    }
    // The corners share a row with one end of the step and a column with the other: from (2,3) to
    // (3,4) they are (3,3) and (2,4). One foreign piece there still leaves a way round; two close
    // the gap.
    const int corner1 = _config.GetIndex(fromAt.X + delta.X, fromAt.Y);
    const int corner2 = _config.GetIndex(fromAt.X, fromAt.Y + delta.Y);
    if (corner1 != FieldConfig::InvalidIndex && corner2 != FieldConfig::InvalidIndex) {
        const CellData* first = PieceAt(corner1);
        const CellData* second = PieceAt(corner2);
        const bool isFirstForeign = first != nullptr && !IsMember(*first, allLinked);
        const bool isSecondForeign = second != nullptr && !IsMember(*second, allLinked);
        return !(isFirstForeign && isSecondForeign);
    }
    for (const int corner : {corner1, corner2}) {
        const CellData* piece = PieceAt(corner);
        if (piece != nullptr && IsMember(*piece, allLinked)) {
            return true;
        }
    }
    return false;
}

// Tests the leading step first, then the same offset for each member, so one blocked piece stops
// the whole block. A move to the same cell is allowed without further tests.
bool Field::CanMove(int indexFrom, int indexTo, const CellList& allLinked) const {
    if (indexFrom == indexTo) {
        return true;
    }
    if (!CanPlaceCell(indexFrom, indexTo, allLinked)) {
        return false;
    }
    // The offset is taken in coordinates, not in indices, so a block cannot wrap into the next
    // row. With 8 columns, cell 7 moved right by one becomes (8,0), which is outside, although
    // index 8 exists.
    const CellCoords delta = GetIndices(indexTo) - GetIndices(indexFrom);
    for (const auto& member : allLinked) {
        if (member && _config.GetIndex(GetIndices(member->Index()) + delta) == FieldConfig::InvalidIndex) {
            return false;
        }
    }
    for (const auto& member : allLinked) {
        if (!member) {
            continue;
        }
        const int target = _config.GetIndex(GetIndices(member->Index()) + delta);
        if (!CanPlaceCell(member->Index(), target, allLinked)) {
            return false;
        }
    }
    return true;
}

// IsEqualValues has to come before the last test: it proves that the target cell holds a piece, so
// PieceAt(indexTo) can be dereferenced.
bool Field::CanMerge(int indexFrom, int indexTo) const {
    // The largest value cannot grow any further.
    return indexFrom != indexTo && IsEqualValues(indexFrom, indexTo) && PieceAt(indexTo)->Value() < std::numeric_limits<int>::max();
}

// Needs a piece at indexFrom; the target may be empty or occupied, and a piece found there goes
// back to indexFrom. Links are left as they are.
bool Field::Swap(int indexFrom, int indexTo) {
    if (indexFrom == indexTo) {
        return false;
    }
    if (!IsValidIndex(indexFrom) || !IsValidIndex(indexTo)) {
        Engine::Log::Error(fmt::format("ERROR Cant move! invalid indices {0} {1}", indexFrom, indexTo));
        return false;
    }
    auto& fromSlot = _cells[static_cast<std::size_t>(indexFrom)];
    auto& toSlot = _cells[static_cast<std::size_t>(indexTo)];
    if (!fromSlot) {
        return false;
    }
    // Both slots change before either piece gets its new index, so a handler finds the pieces
    // already in their new cells. After this line fromSlot holds what stood at indexTo, which may
    // be nothing.
    std::swap(fromSlot, toSlot);
    // Local owners: an IndexChanged handler may change the grid.
    const auto cameIn = fromSlot;
    const auto moved = toSlot;
    if (cameIn) {
        cameIn->SetIndex(indexFrom);
    }
    moved->SetIndex(indexTo);
    return true;
}

// True means that the index is valid, not that a piece was there. Links from neighbours are not
// cut and no event is raised; RemoveLinked is what detaches a piece.
bool Field::DeleteElement(int index) {
    if (!IsValidIndex(index)) {
        return false;
    }
    _cells[static_cast<std::size_t>(index)].reset();
    return true;
}

bool Field::IsEmpty(int index) const {
    return PieceAt(index) == nullptr;
}

// Two empty cells do not count as equal, but an occupied cell equals itself, so a caller looking
// for a merge has to rule out equal indices.
bool Field::IsEqualValues(int index, int cellIndex) const {
    const CellData* first = PieceAt(index);
    const CellData* second = PieceAt(cellIndex);
    return first != nullptr && second != nullptr && first->Value() == second->Value();
}

// The dragged piece leaves the grid and the target piece grows by one, so two pieces of value 3
// leave a single 4 at targetIndex. Returns the new value, or 0 when the merge is refused and
// nothing has changed.
int Field::Merge(int draggIndex, int targetIndex) {
    // A piece cannot merge with itself, and the largest value cannot grow.
    if (!CanMerge(draggIndex, targetIndex)) {
        return 0;
    }
    // These shares keep both pieces alive while the LinkedChanged handlers run, whatever they do
    // to the slots.
    const auto dragged = _cells[static_cast<std::size_t>(draggIndex)];
    const auto grown = _cells[static_cast<std::size_t>(targetIndex)];
    // Unlinking comes before the slot is cleared, because RemoveLinked finds the piece through its
    // slot.
    RemoveLinked(draggIndex);
    RemoveLinked(targetIndex);
    auto& draggedSlot = _cells[static_cast<std::size_t>(draggIndex)];
    // The slot is cleared only if it still holds the dragged piece; a handler may have put another
    // one there.
    if (draggedSlot == dragged) {
        draggedSlot.reset();
    }
    const int newValue = grown->Value() + 1;
    grown->SetValue(newValue);
    _merged.Raise(draggIndex, targetIndex, newValue);
    return newValue;
}

// Cuts the links in both directions, the neighbours' first. Removing 5 from the row block 4-5-6
// reports 4, then 6, then 5, and leaves 4 and 6 in separate blocks. A piece without links is still
// reported once.
void Field::RemoveLinked(int index) {
    if (!IsValidIndex(index)) {
        return;
    }
    const auto piece = _cells[static_cast<std::size_t>(index)];
    if (!piece) {
        return;
    }
    // Most merging pieces stand alone: their links need no copy to walk.
    bool isLinked = false;
    for (int side = 0; side < CellData::CountLinkedCells && !isLinked; ++side) {
        isLinked = piece->PeekLinkedCell(side) != nullptr;
    }
    // The loop walks a temporary list that holds its own shares, so the neighbours stay alive and
    // the walk is unaffected when a handler changes the piece's links.
    for (const auto& neighbour : isLinked ? piece->GetLinkedCells() : CellData::LinkedCells{}) {
        if (!neighbour) {
            continue;
        }
        auto links = neighbour->GetLinkedCells();
        for (auto& link : links) {
            if (link && link->Index() == piece->Index()) {
                link.reset();
            }
        }
        neighbour->SetLinkedCells(links);
        _linkedChanged.Raise(neighbour->Index(), links);
    }
    const CellData::LinkedCells none{};
    piece->SetLinkedCells(none);
    _linkedChanged.Raise(piece->Index(), none);
}

std::shared_ptr<CellData> Field::GetCell(int index) const {
    return IsValidIndex(index) ? _cells[static_cast<std::size_t>(index)] : nullptr;
}

// Collects the block by following links from the root, which stays first in the result. The stack
// is a shared member, so calls must not overlap, for example from two threads.
CellList Field::GetAllLinkedCells(const std::shared_ptr<CellData>& root) const {
    if (!root) {
        return {};
    }
    // Room for the usual block at once; a share is taken only of the pieces kept.
    constexpr std::size_t UsualBlock = 4;
    CellList result;
    result.reserve(UsualBlock);
    result.push_back(root);
    _linkStack.assign(1, root.get());
    while (!_linkStack.empty()) {
        const CellData* piece = _linkStack.back();
        _linkStack.pop_back();
        for (int side = 0; side < CellData::CountLinkedCells; ++side) {
            const CellData* linked = piece->PeekLinkedCell(side);
            // Links run both ways, so without this test two linked pieces would keep adding each
            // other and the walk would not end. The raw pointers on the stack stay valid because
            // `result` owns a share of each piece.
            if (linked != nullptr && !Contains(result, linked->Index())) {
                result.push_back(piece->GetLinkedCell(side));
                _linkStack.push_back(linked);
            }
        }
    }
    return result;
}

CellList Field::GetAllLinkedCells(int index) const {
    return GetAllLinkedCells(GetCell(index));
}

// Turns each link given as a cell index into a link to the piece standing there. Run it only when
// all pieces are in their slots, or a link to a piece placed later resolves to nothing.
void Field::UpdateLinked() {
    for (const auto& slot : _cells) {
        if (!slot) {
            continue;
        }
        // Linking raises nothing, so the grid cannot change under the loop.
        CellData* piece = slot.get();
        const auto& linked = piece->Linked();
        for (int side = 0; side < CellData::CountLinkedCells; ++side) {
            if (const auto& link = linked[static_cast<std::size_t>(side)]) {
                piece->AddLink(GetCell(link->CellIndex), side);
            }
        }
        piece->ClearHelperLinked();
    }
}

// Lists occupied cells only, in index order. GameField::GetLevelData writes the same form by hand
// and Load reads it, so a change of format concerns all three.
Common::JsonValue Field::GetData() const {
    Common::JsonValue entries = Common::JsonValue::array();
    for (const auto& piece : _cells) {
        if (piece) {
            entries.push_back(piece->GetData());
        }
    }
    Common::JsonValue data = Common::JsonValue::object();
    data["field"] = std::move(entries);
    return data;
}

// Fills a separate list first, so a rejected save never leaves a half-loaded board. The old board
// is not kept in that case: the grid ends up empty.
bool Field::SetData(const Common::JsonValue& data) {
    CellList cells(_cells.size());
    std::string problem;
    if (!Load(data, cells, problem)) {
        CleanField();
        Engine::Log::Error("Saved board rejected: " + problem);
        return false;
    }
    _cells = std::move(cells);
    // A link to a cell left empty becomes an empty link here, with its own line.
    UpdateLinked();
    return true;
}

// Runs the same checks as SetData on a list that is thrown away, so the current board stays
// untouched.
bool Field::CanSetData(const Common::JsonValue& data, std::string& problem) const {
    CellList cells(_cells.size());
    return Load(data, cells, problem);
}

// Places the pieces of a saved form into `cells` (empty, one slot per cell),
// refusing what cannot be played safely: pieces outside the grid or on top of
// each other, and links other than between row neighbours that link back.
bool Field::Load(const Common::JsonValue& data, CellList& cells, std::string& problem) const {
    const auto entries = data.is_object() ? data.find("field") : data.end();
    if (!data.is_object() || entries == data.end() || !entries->is_array()) {
        problem = "it is not an object with a \"field\" list";
        return false;
    }
    const int columns = _config.CountColumns();
    // Position in the saved list, used only in the messages; it differs from the cell index as
    // soon as the board has gaps.
    std::size_t number = 0;
    for (const auto& entry : *entries) {
        auto piece = std::make_shared<CellData>();
        std::string why;
        if (!piece->SetData(entry, &why)) {
            problem = fmt::format("entry {0} {1}", number, why);
            return false;
        }
        const int index = piece->Index();
        if (!IsValidIndex(index)) {
            problem = fmt::format("entry {0} has no \"Index\" of a cell of the grid", number);
            return false;
        }
        if (cells[static_cast<std::size_t>(index)]) {
            problem = fmt::format("entry {0} repeats \"Index\" {1}", number, index);
            return false;
        }
        // Zero means no piece, and empty cells are left out of the list instead of being stored
        // with a zero.
        if (piece->Value() < 1) {
            problem = fmt::format("entry {0} has a \"Value\" below 1", number);
            return false;
        }
        const int column = _fieldIndices[static_cast<std::size_t>(index)].X;
        const auto& linked = piece->Linked();
        const auto& left = linked[LeftSide];
        const auto& right = linked[RightSide];
        // The column tests stop links across row ends: with 8 columns, cell 8 is in column 0 and
        // may not link left to 7. They also keep index - 1 and index + 1 inside the list for the
        // pass below.
        const bool isLeftValid = !left || (column > 0 && left->CellIndex == index - 1);
        const bool isRightValid = !right || (column < columns - 1 && right->CellIndex == index + 1);
        if (!isLeftValid || !isRightValid || linked[2] || linked[3]) {
            problem = fmt::format("entry {0} has a link that is not to its neighbour in the row", number);
            return false;
        }
        cells[static_cast<std::size_t>(index)] = std::move(piece);
        ++number;
    }
    // Links come in pairs: a right link of one piece is the left link of the
    // next. A link to a cell that holds no piece is no danger: it loads as an
    // empty link.
    for (std::size_t index = 0; index < cells.size(); ++index) {
        // This needs a second pass, because a neighbour may come later in the saved list than the
        // piece that links to it.
        const auto& piece = cells[index];
        if (!piece) {
            continue;
        }
        const auto& right = piece->Linked()[RightSide];
        const auto& left = piece->Linked()[LeftSide];
        const CellData* next = right ? cells[index + 1].get() : nullptr;
        const CellData* previous = left ? cells[index - 1].get() : nullptr;
        // If 12 links right to 13 and 13 holds a piece, that piece must link left to 12; an absent
        // link there fails the comparison as well.
        const bool isRightMutual = next == nullptr || next->Linked()[LeftSide] == CellLinkData{static_cast<int>(index)};
        const bool isLeftMutual = previous == nullptr || previous->Linked()[RightSide] == CellLinkData{static_cast<int>(index)};
        if (!isRightMutual || !isLeftMutual) {
            problem = fmt::format("the link of cell {0} is not returned by its neighbour", index);
            return false;
        }
    }
    return true;
}

}  // namespace Tessera::Model::Field
