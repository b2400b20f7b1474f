#pragma once

#include "engine/core/CompositeSubscription.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Handle.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/gameplay/DragSession.h"
#include "game/model/BoardPoint.h"
#include "game/view/DragDirection.h"
#include "game/view/IGameView.h"

#include <functional>
#include <map>
#include <memory>
#include <string_view>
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
class MovingData;
class PlaySession;
struct UpdateData;
}  // namespace Tessera::GamePlay

namespace Tessera::View {

class BoardKeys;
class ICellView;

class GameView final : public IGameView {
public:
    static constexpr std::string_view FieldAreaViewPath = "prefabs/FieldAreaView";
    static constexpr std::string_view BoardKeysPath = "prefabs/BoardKeys";
    static constexpr std::string_view ObjectName = "GameView";
    // How long after construction the board is laid out.
    static constexpr double InitializeDelay = 0.1;
    // The pause after a merge's effect starts, before anything queued behind it.
    static constexpr double MergeSettleDelay = 0.02;

    // Where the view's actions go: the play state's one path to the session,
    // which records them; true when the session took the action.
    using ActionPath = std::function<bool(const GamePlay::PlayAction&)>;

    // Creates the "GameView" object with its timeline, and the board from
    // its template, showing the session's game; the pointer's and the keys'
    // actions go by act. Everything given must outlive the view.
    GameView(GamePlay::PlaySession& session, ActionPath act, Common::IResourcesManager& resourcesManager,
             const Configs::IGamePlayConfig& gamePlayConfig, Engine::Scene& scene);
    ~GameView() override;
    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;

    Engine::Event<>& Initialized() override { return _initialized; }
    Engine::Event<int, int>& MoveCompleted() override { return _moveCompleted; }

    IFieldAreaView* FieldAreaView() override;
    const Configs::IGamePlayConfig& GamePlayConfig() const override { return _gamePlayConfig; }
    GamePlay::IGamePlayManager& GamePlayManager() override { return _gamePlayManager; }
    GamePlay::PlaySession& Session() override { return _session; }
    Common::IResourcesManager& ResourcesManager() override { return _resourcesManager; }
    Common::ITimeline& Timeline() override;

    void MergeView(int indexFrom, int indexTo, int value, const Model::Field::CellList& linked, GamePlay::MoveType moveType) override;
    void Dispose() override;

    bool IsDragging() const override { return _dragSession.IsHolding(); }
    Model::Field::BoardPoint ToBoard(Engine::Vector3 position) const override;
    Engine::Vector3 ToWorld(Model::Field::BoardPoint point) const override;
    GamePlay::PlayAction CaptureAt(int index, Engine::Vector3 finger) const override;
    // Is a line spawn waiting for the held block to be dropped?
    bool IsSpawnHeldBack() const { return _dragSession.IsSpawnHeldBack(); }

    // Play by keys, through the pointer's own path and so the same actions:
    // takes the block of the piece at index as a press on its centre does;
    // true when it is held.
    bool TakeWithKeys(int index);
    // Moves the held block one cell, as a finger moving onto the next cell
    // does; the cell the block is on afterwards (the cell it merged into when
    // it merged).
    int MoveHeldWithKeys(DragDirection direction);
    // Lets go of the held block where it is, as a release over its cell does.
    void DropWithKeys();
    // The held root piece's cell, -1 when nothing is held.
    int HeldRootIndex() const { return _dragSession.IndexRootCell(); }
    // Shows every piece the grid holds now, as it stands, and nothing else:
    // for a view made over a game already under way (the replay theatre's),
    // which must not touch the game's hold.
    void ShowBoard();
    // Whether the board has its cells on screen, so cells have positions.
    bool IsBoardLaidOut() const;
    // The keys' cursor went to a cell (its index); never raised while the pointer plays.
    Engine::Event<int>& KeyCursorMoved() { return _keyCursorMoved; }
    // The world position of a cell's centre.
    Engine::Vector3 CellWorldPosition(int index) const { return CellPosition(index); }

private:
    struct CellViewListeners {
        std::weak_ptr<ICellView> View;
        Engine::CompositeSubscription Subscriptions;
    };

    // The merge pop for a merged value: the higher the value, the higher the pop.
    const Configs::AudioClip& MergeClipFor(int value);
    void OnFieldChanged(const GamePlay::UpdateData& update);
    void OnGameFieldChanged();
    void OnDragChanged(const GamePlay::DragUpdate& update);

    // Every board change reaches the screen through here, the turn cycle's and the drag's.
    void Animate(const GamePlay::MovingData& records);
    void MoveView(int indexFrom, int indexTo, GamePlay::MoveType moveType, bool isAfterMerge);
    // value: the number the piece entered with (it may have merged since).
    void SpawnView(int where, const std::shared_ptr<Model::Field::CellData>& cell, int value, int counter);
    void DeleteView(const Model::Field::CellList& cells);
    void Listen(const std::shared_ptr<ICellView>& view);
    void StopListening(const ICellView& view);

    void OnApplied(const GamePlay::PlayAction& action);
    void OnBeginDrag(ICellView& cell, Engine::Vector3 position);
    void OnDrag(ICellView& cell, Engine::Vector3 position, DragDirection direction);
    void OnEndDrag(ICellView& cell, Engine::Vector3 position);
    void OnCancelDrag(ICellView& cell);
    // Is the view the one the board shows on its piece's cell? A piece leaving
    // the board (a removed line in its effect, a merged piece in its glide) is not.
    bool IsOnBoard(const ICellView& cell) const;
    // The held block's views go with its root's.
    void OnHoldStarted();
    // The block's views are handed back to the board, and the move it made reported.
    void OnHoldEnded(const GamePlay::DragUpdate& update);
    // Draws the held block where the session put it.
    void DrawHeldBlock(const GamePlay::DragUpdate& update);
    // Puts the released block's views on their cells and back under the board.
    void LetGoOfViews(const Model::Field::CellList& block);

    Engine::Vector3 CellPosition(int index) const;
    // Runs action later only while this view is alive.
    std::function<void()> Guarded(std::function<void()> action);

    GamePlay::PlaySession& _session;
    // The session's: the view shows its holds and never changes them.
    const GamePlay::DragSession& _dragSession;
    ActionPath _act;
    // The held block's views, the root's first; the others travel attached to it.
    std::vector<std::weak_ptr<ICellView>> _heldViews;
    Engine::Handle<Engine::GameObject> _gameView;
    Engine::Handle<BoardKeys> _keys;
    Engine::Handle<IFieldAreaView> _fieldAreaView;
    const Configs::IGamePlayConfig& _gamePlayConfig;
    // The merge config with its pop for each value, made once a value first merges.
    std::map<int, Configs::AudioClip> _mergeClips;
    GamePlay::IGamePlayManager& _gamePlayManager;
    Common::IResourcesManager& _resourcesManager;
    Engine::Scene& _scene;
    Engine::Handle<Common::Timeline> _timeline;
    // Stands in for the timeline once it is gone, so callers never hold a dangling one.
    std::unique_ptr<Common::ITimeline> _disposedTimeline;

    Engine::Event<> _initialized;
    Engine::Event<int, int> _moveCompleted;
    Engine::Event<int> _keyCursorMoved;

    Engine::CompositeSubscription _subscriptions;
    std::vector<CellViewListeners> _cellViewListeners;
    // Callbacks handed to views and tweens check it, since they may outlive the view.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _isDisposed = false;
};

}  // namespace Tessera::View
