#include "game/model/GameField.h"

#include "common/json/Json.h"
#include "engine/core/Log.h"
#include "game/gameplay/MovingData.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <charconv>

namespace Tessera::Model::Field {

namespace {

// Twelve characters hold any 32-bit int, the longest being -2147483648 with eleven, so the
// conversion has room.
void AppendInteger(std::string& text, int value) {
    std::array<char, 12> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    text.append(digits.data(), result.ptr);
}

}  // namespace

GameField::GameField(IField& field, bool isTutorial) : _isTutorial(isTutorial), _field(field) {}

// The board gets its own copies, so later changes to it do not reach the pieces passed in. Null
// pieces are dropped, but a line left empty keeps its place.
void GameField::Spawn(GamePlay::MovingData& movingData, const CellLines& data) {
    CellLines copies;
    copies.reserve(data.size());
    for (const auto& line : data) {
        CellList copiedLine;
        copiedLine.reserve(line.size());
        for (const auto& piece : line) {
            if (!piece) {
                continue;
            }
            // The copy carries its links as neighbour indices; UpdateLinked resolves them on the grid.
            piece->OnSerializing();
            auto copy = std::make_shared<CellData>(piece->Index(), piece->Value());
            copy->SetLinked(piece->Linked());
            copiedLine.push_back(std::move(copy));
        }
        copies.push_back(std::move(copiedLine));
    }
    // The order is fixed: links resolve only once all the copies stand on the grid, and listeners
    // should receive the pieces already linked.
    _field.Spawn(movingData, copies);
    _field.UpdateLinked();
    _spawned.Raise(copies);
}

GamePlay::MoveRecord GameField::MoveAtom(int indexFrom, int indexTo, GamePlay::MoveType moveType) {
    if (_field.IsEqualValues(indexFrom, indexTo)) {
        if (indexFrom == indexTo) {
            return nullptr;
        }
        // Both blocks as they were, before the merge takes them apart.
        CellList linked = _field.GetAllLinkedCells(indexFrom);
        const CellList target = _field.GetAllLinkedCells(indexTo);
        linked.insert(linked.end(), target.begin(), target.end());
        const int value = MergeAtom(indexFrom, indexTo);
        if (value == 0) {
            return nullptr;
        }
        return GamePlay::MergeData(moveType, indexFrom, indexTo, value, std::move(linked));
    }
    if (!_field.Swap(indexFrom, indexTo)) {
        return nullptr;
    }
    return GamePlay::MoveData(moveType, indexFrom, indexTo);
}

int GameField::MergeAtom(int indexFrom, int indexTo) {
    return _field.Merge(indexFrom, indexTo);
}

// The piece is fetched before its slot is emptied, so the caller receives what was removed. An
// empty cell or an invalid index gives null.
std::shared_ptr<CellData> GameField::DeleteCellAtom(int index) {
    auto piece = _field.GetCell(index);
    return _field.DeleteElement(index) ? piece : nullptr;
}

bool GameField::IsExistCellsWithEqualValue() const {
    // Asked after every change of the board: a bit per small value answers in
    // one pass; only a board holding a value beyond the bits falls back to
    // sorting. The pass starts at the bottom, where the rows are full and a
    // pair turns up within the first few pieces, not under the empty rows.
    constexpr int SmallValues = 256;
    std::bitset<SmallValues> seen;
    bool hasLargeValue = false;
    const CellList& slots = _field.GetField();
    for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
        const auto& piece = *it;
        if (!piece) {
            continue;
        }
        const int value = piece->Value();
        if (value < 0 || value >= SmallValues) {
            hasLargeValue = true;
            continue;
        }
        if (seen.test(static_cast<std::size_t>(value))) {
            return true;
        }
        seen.set(static_cast<std::size_t>(value));
    }
    if (!hasLargeValue) {
        return false;
    }
    _seenValues.clear();
    for (const auto& piece : _field.GetField()) {
        if (piece) {
            _seenValues.push_back(piece->Value());
        }
    }
    std::sort(_seenValues.begin(), _seenValues.end());
    return std::adjacent_find(_seenValues.begin(), _seenValues.end()) != _seenValues.end();
}

// The number of cells in the grid, 80 on the default 8 x 10.
int GameField::GetLevelNum() const {
    return _field.Config().Dimensions();
}

// The same bytes as encoding Field().GetData() with the JSON writer, written
// straight into one buffer: the board only holds integers, and a save should
// not build a value tree of a few hundred nodes to print them.
std::string GameField::GetLevelData() const {
    const auto& slots = _field.GetField();
    std::string text;
    // 12 is the length of the outer text with no entries. 56 is room for one entry:
    // {"Index":19,"Value":3,"Linked":[-1,20,-1,-1]} takes 45 characters, and longer ones only make
    // the string grow.
    text.reserve(12 + slots.size() * 56);
    text += R"({"field":[)";
    bool isFirst = true;
    for (const auto& piece : slots) {
        if (!piece) {
            continue;
        }
        if (!isFirst) {
            text += ',';
        }
        isFirst = false;
        text += R"({"Index":)";
        AppendInteger(text, piece->Index());
        text += R"(,"Value":)";
        AppendInteger(text, piece->Value());
        text += R"(,"Linked":[)";
        for (int side = 0; side < CellData::CountLinkedCells; ++side) {
            if (side > 0) {
                text += ',';
            }
            const auto neighbour = piece->GetLinkedCell(side);
            // A side without a link is written as -1, the default CellIndex of CellLinkData.
            AppendInteger(text, neighbour ? neighbour->Index() : -1);
        }
        text += "]}";
    }
    text += "]}";
    return text;
}

// Both kinds of failure, unreadable text and a refused board, end with an empty field. Changed is
// raised in either case, so listeners also learn of the emptied board.
void GameField::SetLevelData(std::string_view dataJson) {
    if (const auto data = Common::Json::Decode(dataJson)) {
        _field.SetData(*data);  // logs its own line when it refuses the board
    } else {
        _field.CleanField();
        Engine::Log::Error("Saved board rejected: the text is not valid JSON");
    }
    _changed.Raise();
}

// Takes the same path as SetLevelData, decoding and then the field's own checks, but leaves the
// board alone and raises nothing. problem is filled when the answer is false.
bool GameField::IsLevelData(std::string_view dataJson, std::string& problem) const {
    const auto data = Common::Json::Decode(dataJson);
    if (!data) {
        problem = "the text is not valid JSON";
        return false;
    }
    return _field.CanSetData(*data, problem);
}

// Unlike SetLevelData, this raises no Changed event.
void GameField::CleanField() {
    _field.CleanField();
}

}  // namespace Tessera::Model::Field
