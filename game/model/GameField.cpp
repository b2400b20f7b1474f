#include "game/model/GameField.h"

#include "common/json/Json.h"
#include "engine/core/Log.h"
#include "game/gameplay/MergeData.h"
#include "game/gameplay/MoveData.h"
#include "game/gameplay/MovingData.h"

#include <algorithm>

namespace Tessera::Model::Field {

GameField::GameField(IField& field, bool isTutorial) : _isTutorial(isTutorial), _field(field) {}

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
    _field.Spawn(movingData, copies);
    _field.UpdateLinked();
    _spawned.Raise(copies);
}

std::shared_ptr<GamePlay::MoveDataBase> GameField::MoveAtom(int indexFrom, int indexTo, GamePlay::MoveType moveType) {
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
        return std::make_shared<GamePlay::MergeData>(moveType, indexFrom, indexTo, value, std::move(linked));
    }
    if (!_field.Swap(indexFrom, indexTo)) {
        return nullptr;
    }
    return std::make_shared<GamePlay::MoveData>(moveType, indexFrom, indexTo);
}

int GameField::MergeAtom(int indexFrom, int indexTo) { return _field.Merge(indexFrom, indexTo); }

std::shared_ptr<CellData> GameField::DeleteCellAtom(int index) {
    auto piece = _field.GetCell(index);
    return _field.DeleteElement(index) ? piece : nullptr;
}

bool GameField::IsExistCellsWithEqualValue() const {
    _seenValues.clear();
    for (const auto& piece : _field.GetField()) {
        if (piece) {
            _seenValues.push_back(piece->Value());
        }
    }
    std::sort(_seenValues.begin(), _seenValues.end());
    return std::adjacent_find(_seenValues.begin(), _seenValues.end()) != _seenValues.end();
}

int GameField::GetLevelNum() const { return _field.Config().Dimensions(); }

std::string GameField::GetLevelData() const { return Common::Json::Encode(_field.GetData()); }

void GameField::SetLevelData(std::string_view dataJson) {
    if (const auto data = Common::Json::Decode(dataJson)) {
        _field.SetData(*data);  // logs its own line when it refuses the board
    } else {
        _field.CleanField();
        Engine::Log::Error("Saved board rejected: the text is not valid JSON");
    }
    _changed.Raise();
}

void GameField::CleanField() { _field.CleanField(); }

}  // namespace Tessera::Model::Field
