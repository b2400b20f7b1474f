#pragma once

#include "common/resources/ObjectTemplate.h"
#include "engine/core/Subscription.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "game/view/IFieldAreaView.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class GameObject;
class TweenManager;
}  // namespace Engine

namespace Tessera::Profile {
class IGameSettings;
}  // namespace Tessera::Profile

namespace Tessera::View {

class Board;
class CellView;

// The board (see IFieldAreaView). Tiles and cell views are made from their
// own templates; the containers and the row-removal effect are children of
// the field area's object. Geometry follows the field area's own scale: a
// spacing of 1 × 1 on an object scaled by s puts cells s world units apart.
class FieldAreaView final : public Engine::Component, public IFieldAreaView {
public:
    // The row-removal burst stays this long, in real seconds.
    static constexpr double DeleteEffectSeconds = 1.5;

    // What the template wires in. The templates must stay registered while the field area lives.
    struct Parts {
        std::optional<Common::ObjectTemplate> TemplateBackground;
        std::optional<Common::ObjectTemplate> TemplateCellView;
        Engine::GameObject* ParentForBackCell = nullptr;
        Engine::GameObject* ParentForCells = nullptr;
        Engine::GameObject* DeleteSFXRoot = nullptr;
    };

    explicit FieldAreaView(Engine::TweenManager& tweens) : _tweens(tweens) {}

    void SetParts(Parts parts);

    void Setup(GamePlay::IGamePlayManager& gamePlayManager) override;
    void SpawnBackground(Engine::Vector3 offset, float spaceX, float spaceY) override;
    Engine::Vector3 GetPos(int row, int col) const override;
    Model::Field::CellCoords GetIndicesFromPosition(Engine::Vector3 position) const override;
    std::shared_ptr<ICellView> SpawnCell(const std::shared_ptr<Model::Field::CellData>& cell, Engine::Vector3 position, int index) override;
    std::shared_ptr<ICellView> GetCell(int index) const override;
    std::shared_ptr<ICellView> FindCell(int index) const override;
    void RemoveCell(int index) override;
    std::shared_ptr<ICellView> SwapCells(int indexFrom, int indexTo) override;
    CellViews RemoveBottomLines(const std::vector<int>& indices) override;
    void EffectRemoveBottomLines(const CellViews& views) override;
    void RemoveRow(const CellViews& views) override;
    void AddChildCell(ICellView& view) override;
    void CleanUp() override;
    void Dispose() override;
    void SetReducedMotion(bool isReduced) override;
    // Draws the board as the settings ask (shape marks on the pieces, high contrast) from now on,
    // and again whenever they change. The settings must outlive the field area.
    void FollowSettings(Profile::IGameSettings& settings);
    bool IsMarked() const { return _isMarked; }
    bool IsHighContrast() const { return _isHighContrast; }

    Engine::Vector3 StartPosition() const { return _startPosition; }
    float SpaceX() const { return _spaceX; }
    float SpaceY() const { return _spaceY; }
    int Rows() const { return _rows; }
    int Columns() const { return _columns; }
    // The tile laid out on a cell, or null.
    Board* GetBoard(int index) const;
    Engine::GameObject* DeleteSFXRoot() const { return _deleteSFXRoot.Get(); }
    Engine::GameObject* ParentForCells() const { return _parentForCells.Get(); }
    // Logs every filled slot on the next frame.
    void RequestDebugDump() { _debug = true; }

protected:
    void Update() override;

private:
    bool IsSlot(int index) const { return index >= 0 && static_cast<std::size_t>(index) < _cells.size(); }
    void ShowDeleteEffect();
    // Keeps the pieces' drawing to the board's rectangle.
    void ClipCellsToBoard();
    void SetLook(bool isMarked, bool isHighContrast);
    // The tile's picture for the board's look: plain or high contrast, alternating like a checkerboard.
    void ShowTileLook(Board& tile, int index) const;
    // Says where the first cells are on screen whenever that changes (the
    // window made or resized): what a script playing the real window aims
    // at, and what a report of a touch that missed needs.
    void LogPlaceWhenMoved();

    Engine::TweenManager& _tweens;
    std::optional<Common::ObjectTemplate> _templateBackground;
    Engine::Handle<Engine::GameObject> _parentForBackCell;
    std::optional<Common::ObjectTemplate> _templateCellView;
    Engine::Handle<Engine::GameObject> _parentForCells;
    Engine::Handle<Engine::GameObject> _deleteSFXRoot;
    bool _debug = false;
    bool _isReducedMotion = false;
    bool _isMarked = false;
    bool _isHighContrast = false;
    Engine::Subscription _settingsChanged;
    std::vector<Engine::Handle<Board>> _boards;
    std::vector<std::weak_ptr<CellView>> _cells;
    Engine::Vector3 _startPosition;
    float _spaceX = 0.0F;
    float _spaceY = 0.0F;
    float _halfSpaceX = 0.0F;
    float _halfSpaceY = 0.0F;
    GamePlay::IGamePlayManager* _gamePlayManager = nullptr;
    int _rows = 0;
    int _columns = 0;
    Engine::TweenHandle _hideDeleteEffect;
    std::array<long, 4> _loggedPlace{};
};

}  // namespace Tessera::View
