#pragma once

#include "game/model/IGameField.h"
#include "game/model/ILevelDataHolder.h"

#include <vector>

namespace Tessera::Model::Field {

class GameField final : public IGameField, public ILevelDataHolder {
public:
    // The grid must outlive the game field.
    GameField(IField& field, bool isTutorial);

    bool IsTutorial() const { return _isTutorial; }

    IField& Field() override { return _field; }
    const IField& Field() const override { return _field; }
    ChangedEvent& Changed() override { return _changed; }
    SpawnedEvent& Spawned() override { return _spawned; }

    void Spawn(GamePlay::MovingData& movingData, const CellLines& data) override;
    GamePlay::MoveRecord MoveAtom(int indexFrom, int indexTo, GamePlay::MoveType moveType) override;
    int MergeAtom(int indexFrom, int indexTo) override;
    std::shared_ptr<CellData> DeleteCellAtom(int index) override;
    bool IsExistCellsWithEqualValue() const override;

    int GetLevelNum() const override;
    std::string GetLevelData() const override;
    // Always raises Changed, so the view rebuilds from whatever the grid holds.
    void SetLevelData(std::string_view dataJson) override;
    bool IsLevelData(std::string_view dataJson, std::string& problem) const override;

    void CleanField();

private:
    bool _isTutorial;
    IField& _field;
    ChangedEvent _changed;
    SpawnedEvent _spawned;
    // Reused by IsExistCellsWithEqualValue so the check after every update does not allocate.
    mutable std::vector<int> _seenValues;
};

}  // namespace Tessera::Model::Field
