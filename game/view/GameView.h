#pragma once

#include "engine/core/CompositeSubscription.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Handle.h"
#include "game/model/CellCoords.h"
#include "game/view/CorrectAxis.h"
#include "game/view/IGameView.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class Component;
class GameObject;
class Scene;
}  // namespace Engine
namespace Common {
class Timeline;
}
namespace Tessera::GamePlay {
struct UpdateData;
}
namespace Tessera::Model::Field {
class DraggableCellGroup;
}

namespace Tessera::View {

class ICellView;
class Timer;

class GameView final : public IGameView {
public:
    static constexpr std::string_view FieldAreaViewPath = "prefabs/FieldAreaView";
    static constexpr std::string_view ObjectName = "GameView";
    // How long after construction the board is laid out.
    static constexpr double InitializeDelay = 0.1;
    // A merge during a drag reports the drop this much later.
    static constexpr double MergeDropDelay = 0.01;
    // The pause after a merge's effect starts, before anything queued behind it.
    static constexpr double MergeSettleDelay = 0.02;
    // A release nearer than this (world units) to the block's cell snaps it there.
    static constexpr float SnapDistance = 1.0F;

    // Creates the "GameView" object with its timeline and play timers, and
    // the board from its template. Everything given must outlive the view.
    GameView(GamePlay::IGamePlayManager& gamePlayManager, Common::IResourcesManager& resourcesManager,
             const Configs::IGamePlayConfig& gamePlayConfig, Engine::Scene& scene);
    ~GameView() override;
    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;

    Engine::Event<>& FrozeCompleted() override { return _frozeCompleted; }
    Engine::Event<>& Initialized() override { return _initialized; }
    Engine::Event<float>& TimeToSpawn() override { return _timeToSpawn; }
    Engine::Event<float>& TickUpdate() override { return _tickUpdate; }
    Engine::Event<>& CheckSpawn() override { return _checkSpawn; }
    Engine::Event<int, int>& MoveCompleted() override { return _moveCompleted; }
    Engine::Event<int, Engine::Vector3>& Captured() override { return _captured; }
    Engine::Event<int>& Dropped() override { return _dropped; }
    Engine::Event<int, Engine::Vector3, DragDirection>& Dragg() override { return _dragg; }

    IFieldAreaView* FieldAreaView() override;
    const Configs::IGamePlayConfig& GamePlayConfig() const override { return _gamePlayConfig; }
    GamePlay::IGamePlayManager& GamePlayManager() override { return _gamePlayManager; }
    Common::IResourcesManager& ResourcesManager() override { return _resourcesManager; }
    Common::ITimeline& Timeline() override;

    void MergeView(int indexFrom, int indexTo, int value, const Model::Field::CellList& linked, GamePlay::MoveType moveType) override;
    void PauseTimer(TypeTimer type) override;
    void ResumeTimer(TypeTimer type) override;
    void ForceResetTimer(TypeTimer type, bool withEvent) override;
    void FrozeTimer(bool isFroze) override;
    void CaptureCell(int index, Engine::Vector3 position) override;
    void DropCell(int index) override;
    void ResetPosition(int index, std::function<void()> completed) override;
    void DraggCell(int index, Engine::Vector3 position, DragDirection direction) override;
    void Dispose() override;

    // What the held block asks of the board.
    std::shared_ptr<Model::Field::IDraggableCellView> GetCellView(int index) override;
    Engine::Vector3 GetPos(int row, int col) const override;
    void SwapCells(int indexFrom, int indexTo) override;
    void AddChildCell(Model::Field::IDraggableCellView& view) override;

    // Is a block held?
    bool IsDragging() const { return _draggableCellGroup != nullptr; }
    // Is a line spawn waiting for the held block to be dropped?
    bool IsSpawnHeldBack() const { return static_cast<bool>(_timeElapsed); }
    // The timer of a type; null once disposed.
    Timer* GetTimer(TypeTimer type) const;

private:
    struct NearPosition {
        Model::Field::CellCoords Cell;
        CorrectAxis Axis;
    };
    struct CellViewListeners {
        std::weak_ptr<ICellView> View;
        Engine::CompositeSubscription Subscriptions;
    };

    Timer& AddTimer(Engine::GameObject& object, TypeTimer type, float period);
    void OnSpawnTimerElapsed(float time);
    void OnFieldChanged(const GamePlay::UpdateData& update);
    void OnGameFieldChanged();

    void MoveView(int indexFrom, int indexTo, GamePlay::MoveType moveType);
    void SpawnView(int where, const std::shared_ptr<Model::Field::CellData>& cell, int counter);
    void DeleteView(const Model::Field::CellList& cells);
    void Listen(const std::shared_ptr<ICellView>& view);
    void StopListening(const ICellView& view);

    void OnBeginDrag(ICellView& cell, Engine::Vector3 position);
    void OnDrag(ICellView& cell, Engine::Vector3 position, DragDirection direction);
    void OnEndDrag(ICellView& cell, Engine::Vector3 position);
    // Ends the hold once the root view's glides are over, then lets the board settle.
    void Release();
    void HandleMerge(int indexFrom, int indexTo);

    bool CheckIsFreePath(int px, int py) const;
    std::optional<NearPosition> GetPossibleNearPosition(int px, int py, int cellIndex) const;
    void MoveToStablePosition(Model::Field::CellCoords cell, Engine::Vector3 position, const std::weak_ptr<ICellView>& view,
                              CorrectAxis axis);
    void StoreLastCaptured(Model::Field::CellCoords cell);

    bool CanPlace(Model::Field::CellCoords cell) const;
    int IndexOf(Model::Field::CellCoords cell) const;
    Engine::Vector3 CellPosition(int index) const;
    // Runs action later only while this view is alive.
    std::function<void()> Guarded(std::function<void()> action);

    std::map<TypeTimer, Engine::Handle<Timer>> _timers;
    std::unique_ptr<Model::Field::DraggableCellGroup> _draggableCellGroup;
    // Counts holds, so a release waiting for glides ends only its own hold.
    std::uint64_t _holdNumber = 0;
    Engine::Handle<Engine::GameObject> _gameView;
    Model::Field::CellCoords _lastCapturedCellPosition{-1, -1};
    Engine::Vector3 _offsetTouchCellPosition;
    std::function<void()> _timeElapsed;
    IFieldAreaView* _fieldAreaView = nullptr;
    Engine::Handle<Engine::Component> _fieldAreaComponent;
    const Configs::IGamePlayConfig& _gamePlayConfig;
    GamePlay::IGamePlayManager& _gamePlayManager;
    Common::IResourcesManager& _resourcesManager;
    Engine::Scene& _scene;
    Engine::Handle<Common::Timeline> _timeline;
    // Stands in for the timeline once it is gone, so callers never hold a dangling one.
    std::unique_ptr<Common::ITimeline> _disposedTimeline;

    Engine::Event<> _frozeCompleted;
    Engine::Event<> _initialized;
    Engine::Event<float> _timeToSpawn;
    Engine::Event<float> _tickUpdate;
    Engine::Event<> _checkSpawn;
    Engine::Event<int, int> _moveCompleted;
    Engine::Event<int, Engine::Vector3> _captured;
    Engine::Event<int> _dropped;
    Engine::Event<int, Engine::Vector3, DragDirection> _dragg;

    Engine::CompositeSubscription _subscriptions;
    std::vector<CellViewListeners> _cellViewListeners;
    // Callbacks handed to views and tweens check it, since they may outlive the view.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _isDisposed = false;
};

}  // namespace Tessera::View
