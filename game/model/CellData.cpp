/*
 * Keeps a piece's links to its neighbours in two forms and converts the piece to and from its
 * saved JSON entry. A live link is a weak pointer plus a raw pointer per side, always written
 * together; an index link is only a cell number. OnSerializing derives index links from live ones
 * and GetData writes the live ones, but SetData fills index links alone, so loading joins no
 * pieces until AddLink or SetLinkedCells is called.
 */
#include "game/model/CellData.h"

#include "common/json/ParseUtils.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Tessera::Model::Field {

namespace {

bool IsValidSide(int side) {
    return side >= 0 && side < CellData::CountLinkedCells;
}

void SetProblem(std::string* problem, const char* text) {
    if (problem != nullptr) {
        *problem = text;
    }
}

}  // namespace

void CellData::SetIndex(int index) {
    _index = index;
    IndexChanged.Raise();
}

// OnSerializing and SetData only set sides and never empty one, so old index links stay until this
// call.
void CellData::ClearHelperLinked() {
    _linked.fill(std::nullopt);
}

CellData::LinkedCells CellData::GetLinkedCells() const {
    LinkedCells cells;
    for (int side = 0; side < CountLinkedCells; ++side) {
        cells[static_cast<std::size_t>(side)] = _linkedCells[static_cast<std::size_t>(side)].lock();
    }
    return cells;
}

std::shared_ptr<CellData> CellData::GetLinkedCell(int side) const {
    return IsValidSide(side) ? _linkedCells[static_cast<std::size_t>(side)].lock() : nullptr;
}

bool CellData::HasLinkedCell(int side) const {
    return IsValidSide(side) && !_linkedCells[static_cast<std::size_t>(side)].expired();
}

// Links one way only: the neighbour needs its own AddLink with the opposite side.
void CellData::AddLink(const std::shared_ptr<CellData>& data, int side) {
    if (!IsValidSide(side)) {
        return;
    }
    if (!data) {
        Engine::Log::Info(fmt::format("Add link null index = {0}  side={1}", _index, side));
    }
    _linkedCells[static_cast<std::size_t>(side)] = data;
    // PeekLinkedCell tests the weak link and then returns this pointer, so the two must change
    // together.
    _linkedPieces[static_cast<std::size_t>(side)] = data.get();
}

void CellData::SetLinkedCells(const LinkedCells& cells) {
    for (int side = 0; side < CountLinkedCells; ++side) {
        _linkedCells[static_cast<std::size_t>(side)] = cells[static_cast<std::size_t>(side)];
        _linkedPieces[static_cast<std::size_t>(side)] = cells[static_cast<std::size_t>(side)].get();
    }
}

void CellData::OnSerializing() {
    for (int side = 0; side < CountLinkedCells; ++side) {
        if (const auto neighbour = _linkedCells[static_cast<std::size_t>(side)].lock()) {
            _linked[static_cast<std::size_t>(side)] = CellLinkData{neighbour->Index()};
        }
    }
}

// Reads live links, not index links: a piece linked only on side 1, to cell 6, saves [-1,6,-1,-1].
Common::JsonValue CellData::GetData() const {
    Common::JsonValue linked = Common::JsonValue::array();
    for (const auto& link : _linkedCells) {
        const auto neighbour = link.lock();
        linked.push_back(neighbour ? neighbour->Index() : -1);
    }
    Common::JsonValue entry = Common::JsonValue::object();
    entry["Index"] = _index;
    entry["Value"] = _value;
    entry["Linked"] = std::move(linked);
    return entry;
}

bool CellData::SetData(const Common::JsonValue& entry, std::string* problem) {
    using Common::ParseUtils;
    if (!entry.is_object()) {
        SetProblem(problem, "is not an object");
        return false;
    }
    const auto index = ParseUtils::TryParse<int>("Index", entry, -1);
    if (!index) {
        SetProblem(problem, "has an \"Index\" that is not an integer");
        return false;
    }
    const auto value = ParseUtils::TryParse<int>("Value", entry, -1);
    if (!value) {
        SetProblem(problem, "has a \"Value\" that is not an integer");
        return false;
    }
    const auto linked = ParseUtils::TryParseList<int>("Linked", entry, std::vector<int>(CountLinkedCells, -1));
    // A "Linked" member that is there but no list is as broken as a short one.
    const auto member = entry.find("Linked");
    // The size check also keeps the loop below within the list.
    if (!linked || linked->size() != CountLinkedCells || (member != entry.end() && !member->is_array())) {
        SetProblem(problem, "has a \"Linked\" that is not a list of four integers");
        return false;
    }
    // Nothing is written before every member has parsed, which leaves a rejected piece untouched.
    // IndexChanged is raised here, while the value and index links are still the old ones.
    SetIndex(*index);
    _value = *value;
    for (int side = 0; side < CountLinkedCells; ++side) {
        const int target = (*linked)[static_cast<std::size_t>(side)];
        // A side given as -1 keeps the index link it had.
        if (target != -1) {
            _linked[static_cast<std::size_t>(side)] = CellLinkData{target};
        }
    }
    return true;
}

}  // namespace Tessera::Model::Field
