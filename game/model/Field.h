#pragma once

#include "game/model/IField.h"

namespace Tessera::Model::Field {

class Field final : public IField {
public:
    // The config must outlive the field.
    explicit Field(const IFieldConfig& config);

    const IFieldConfig& Config() const override { return _config; }
    LinkedChangedEvent& LinkedChanged() override { return _linkedChanged; }
    MergedEvent& Merged() override { return _merged; }

    CellCoords GetIndices(int index) const override;
    const CellList& GetField() const override { return _cells; }
    void CleanField() override;
    void Spawn(GamePlay::MovingData& movingData, const CellLines& lines) override;
    bool CanMove(int indexFrom, int indexTo, const CellList& allLinked) const override;
    bool CanMerge(int indexFrom, int indexTo) const override;
    bool Swap(int indexFrom, int indexTo) override;
    bool DeleteElement(int index) override;
    bool IsEmpty(int index) const override;
    bool IsEqualValues(int index, int cellIndex) const override;
    int Merge(int draggIndex, int targetIndex) override;
    std::shared_ptr<CellData> GetCell(int index) const override;
    CellList GetAllLinkedCells(const std::shared_ptr<CellData>& root) const override;
    CellList GetAllLinkedCells(int index) const override;
    void UpdateLinked() override;
    Common::JsonValue GetData() const override;
    bool SetData(const Common::JsonValue& data) override;
    bool CanSetData(const Common::JsonValue& data, std::string& problem) const override;

private:
    // Bounded by the slot count, which equals the config's Dimensions(); FieldConfig::InvalidIndex
    // fails the test too.
    bool IsValidIndex(int index) const { return index >= 0 && index < static_cast<int>(_cells.size()); }
    const CellData* PieceAt(int index) const { return IsValidIndex(index) ? _cells[static_cast<std::size_t>(index)].get() : nullptr; }
    // The step rule for one piece; CanMove applies it to the root and to each member.
    bool CanPlaceCell(int from, int to, const CellList& allLinked) const;
    // Detaches the piece at index from its block, telling each side through LinkedChanged.
    void RemoveLinked(int index);
    // On failure problem is filled and cells may be partly filled, so the caller has to discard
    // the list.
    bool Load(const Common::JsonValue& data, CellList& cells, std::string& problem) const;

    const IFieldConfig& _config;
    CellList _cells;
    // Coordinates of every cell, so that no operation divides.
    std::vector<CellCoords> _fieldIndices;
    // The pieces still to visit while a block is collected, kept between
    // calls: collecting runs for every move of a block and every merge.
    mutable std::vector<const CellData*> _linkStack;
    LinkedChangedEvent _linkedChanged;
    MergedEvent _merged;
};

}  // namespace Tessera::Model::Field
