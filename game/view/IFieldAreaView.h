#pragma once

#include "engine/core/Vector3.h"
#include "game/model/CellCoords.h"
#include "game/model/CellData.h"
#include "game/view/ICellView.h"

#include <memory>
#include <vector>

namespace Tessera::GamePlay {
class IGamePlayManager;
}

namespace Tessera::View {

// The board's scene component (the root of the "prefabs/FieldAreaView"
// template): where every cell lies in the world, the background tiles, and
// the table of the cell view standing on each cell.
//
// Geometry, with start = the world position of cell (0, 0) and the spacings
// set by SpawnBackground: cell (col, row) lies at (start.x + spaceX × col,
// start.y − spaceY × row, 0); row 0 is the top row.
class IFieldAreaView {
public:
    using CellViews = std::vector<std::shared_ptr<ICellView>>;

    virtual ~IFieldAreaView() = default;

    // Keeps the manager (for the grid size) and makes one empty slot per cell.
    virtual void Setup(GamePlay::IGamePlayManager& gamePlayManager) = 0;
    // Lays out the background tiles and fixes the geometry: the board is
    // centred on x = 0; offset.y + half a row × (rows − 1) is the top row's y.
    virtual void SpawnBackground(Engine::Vector3 offset, float spaceX, float spaceY) = 0;
    // World position of the cell in column col, row row (rows may lie outside the board).
    virtual Engine::Vector3 GetPos(int row, int col) const = 0;
    // (col, row) of the nearest cell to a world point, half-way points going
    // to the left or upper cell; may lie outside the board.
    virtual Model::Field::CellCoords GetIndicesFromPosition(Engine::Vector3 position) const = 0;
    // A new active view of the piece at the world position, registered under
    // index, showing the piece's value and links.
    virtual std::shared_ptr<ICellView> SpawnCell(const std::shared_ptr<Model::Field::CellData>& cell, Engine::Vector3 position,
                                                 int index) = 0;
    // The view registered under index, or none (also for an index outside the board).
    virtual std::shared_ptr<ICellView> GetCell(int index) const = 0;
    // The first registered view whose piece has that index, or none.
    virtual std::shared_ptr<ICellView> FindCell(int index) const = 0;
    virtual void RemoveCell(int index) = 0;
    // Exchanges two slots and returns the view that was under indexFrom.
    virtual std::shared_ptr<ICellView> SwapCells(int indexFrom, int indexTo) = 0;
    // Empties the given slots and returns their views in that order, empty slots skipped.
    virtual CellViews RemoveBottomLines(const std::vector<int>& indices) = 0;
    // The row-removal effect: its sounds, the views' removal (RemoveRow) and the burst.
    virtual void EffectRemoveBottomLines(const CellViews& views) = 0;
    // Each view's removal effect, then the view is hidden and destroyed.
    virtual void RemoveRow(const CellViews& views) = 0;
    // Puts a view back under the container of cell views, keeping its world position.
    virtual void AddChildCell(ICellView& view) = 0;
    // Destroys every registered view and empties every slot.
    virtual void CleanUp() = 0;
    // Destroys the field area's scene object with everything under it.
    virtual void Dispose() = 0;
    // Reduced motion: no bursts on merges and removed rows, from now on and for every cell.
    virtual void SetReducedMotion(bool isReduced) = 0;
};

}  // namespace Tessera::View
