#include "game/view/GameView.h"

#include "common/resources/IResourcesManager.h"
#include "common/timeline/Timeline.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/gameplay/DeleteData.h"
#include "game/gameplay/IGamePlayManager.h"
#include "game/gameplay/MergeData.h"
#include "game/gameplay/MoveData.h"
#include "game/gameplay/SpawnData.h"
#include "game/gameplay/UpdateData.h"
#include "game/messages/PlayAudioClipMessage.h"
#include "game/model/DraggableCellGroup.h"
#include "game/model/IGameField.h"
#include "game/view/ICellView.h"
#include "game/view/IFieldAreaView.h"
#include "game/view/Timer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace Tessera::View {

using Model::Field::CellCoords;

namespace {

// Answers for a timeline that has gone with its view: nothing is planned and
// nothing queued will run.
class DisposedTimeline final : public Common::ITimeline {
public:
    bool IsPlaying() const override { return false; }
    double GetCurrentTime() const override { return 0.0; }
    double GetLastTweenEndTime() const override { return 0.0; }
    void Add(std::shared_ptr<Common::ITimelineData> /*data*/) override {}
    void Dispose() override {}
    const Engine::Time& GameTime() const override { return _time; }

private:
    Engine::Time _time;
};

int Sign(int value) {
    return (value > 0) - (value < 0);
}

// Config durations are floats: 0.1F is a little over 0.1 s, which would put
// whatever waits behind it on the timeline one fixed step late.
double Seconds(float duration) {
    return std::round(static_cast<double>(duration) * 1e6) / 1e6;
}

template <class T>
std::shared_ptr<T> Live(const std::weak_ptr<T>& view) {
    auto locked = view.lock();
    return locked && !locked->IsDestroyed() ? locked : nullptr;
}

}  // namespace

GameView::GameView(GamePlay::IGamePlayManager& gamePlayManager, Common::IResourcesManager& resourcesManager,
                   const Configs::IGamePlayConfig& gamePlayConfig, Engine::Scene& scene)
    : _gamePlayConfig(gamePlayConfig),
      _gamePlayManager(gamePlayManager),
      _resourcesManager(resourcesManager),
      _scene(scene),
      _disposedTimeline(std::make_unique<DisposedTimeline>()) {
    Engine::GameObject& object = scene.CreateGameObject(std::string(ObjectName));
    _gameView = object.GetHandle();
    _timeline = object.AddComponent<Common::Timeline>().GetHandle<Common::Timeline>();

    Timer& spawnTimer = AddTimer(object, TypeTimer::SpawnTimer, gamePlayConfig.TimeSpawnLines());
    Timer& updateTimer = AddTimer(object, TypeTimer::UpdateTimer, 0.0F);
    Timer& frozeTimer = AddTimer(object, TypeTimer::FrozeTimer, gamePlayConfig.TimeFroze());
    PauseTimer(TypeTimer::FrozeTimer);

    _subscriptions += frozeTimer.Elapsed().Subscribe([this](float) {
        Engine::Log::Info("Froze Tiler Elapsed");
        PauseTimer(TypeTimer::FrozeTimer);
        ResumeTimer(TypeTimer::SpawnTimer);
        _frozeCompleted.Raise();
    });
    _subscriptions += spawnTimer.Elapsed().Subscribe([this](float time) { OnSpawnTimerElapsed(time); });
    _subscriptions += updateTimer.Elapsed().Subscribe([this](float) {
        if (Timer* spawn = GetTimer(TypeTimer::SpawnTimer)) {
            _tickUpdate.Raise(spawn->CurrentTime());
        }
    });

    // The resource manager logs a template that is missing; the view then
    // runs without a board rather than stopping the game.
    _fieldAreaView = resourcesManager.FromComponentInNewTemplateResource<IFieldAreaView>(FieldAreaViewPath);
    if (auto* component = dynamic_cast<Engine::Component*>(_fieldAreaView)) {
        _fieldAreaComponent = component->GetHandle<Engine::Component>();
        component->GetGameObject().GetTransform().SetPosition({});
    } else {
        _fieldAreaView = nullptr;
    }
    if (_fieldAreaView) {
        _fieldAreaView->Setup(gamePlayManager);
    }

    Common::AddDelay(Timeline(), InitializeDelay);
    Common::Add(Timeline(), [this] {
        if (IFieldAreaView* area = FieldAreaView()) {
            area->SpawnBackground({0.0F, 1.15F, 0.0F}, 1.0F, 1.0F);
        }
        _initialized.Raise();
    });

    _subscriptions += gamePlayManager.GameField().Changed().Subscribe([this] { OnGameFieldChanged(); });
    _subscriptions += gamePlayManager.FieldChanged().Subscribe([this](const GamePlay::UpdateData& update) { OnFieldChanged(update); });
}

GameView::~GameView() {
    Dispose();
}

Timer& GameView::AddTimer(Engine::GameObject& object, TypeTimer type, float period) {
    Timer& timer = object.AddComponent<Timer>();
    timer.TuneTimer(period, type);
    _timers[type] = timer.GetHandle<Timer>();
    return timer;
}

IFieldAreaView* GameView::FieldAreaView() {
    return _fieldAreaComponent ? _fieldAreaView : nullptr;
}

Common::ITimeline& GameView::Timeline() {
    if (Common::Timeline* timeline = _timeline.Get(); timeline && !timeline->IsDisposed()) {
        return *timeline;
    }
    return *_disposedTimeline;
}

Timer* GameView::GetTimer(TypeTimer type) const {
    const auto found = _timers.find(type);
    return found == _timers.end() ? nullptr : found->second.Get();
}

std::function<void()> GameView::Guarded(std::function<void()> action) {
    return [alive = std::weak_ptr<bool>(_alive), action = std::move(action)] {
        if (auto isAlive = alive.lock(); isAlive && *isAlive && action) {
            action();
        }
    };
}

// ---- timers -----------------------------------------------------------------

void GameView::PauseTimer(TypeTimer type) {
    Timer* timer = GetTimer(type);
    if (!timer) {
        return;
    }
    timer->SetIsPause(timer->IsPause() + 1);
    if (type == TypeTimer::FrozeTimer) {
        Engine::Log::Info("************** Froze PAUSE");
    } else if (type == TypeTimer::SpawnTimer) {
        Engine::Log::Info("************* Spawn PAUSE");
    }
}

void GameView::ResumeTimer(TypeTimer type) {
    Timer* timer = GetTimer(type);
    if (!timer) {
        return;
    }
    timer->SetIsPause(std::max(0, timer->IsPause() - 1));
    if (type == TypeTimer::FrozeTimer) {
        Engine::Log::Info(fmt::format("*************** Froze RESUME {0}", timer->IsPause()));
    } else if (type == TypeTimer::SpawnTimer) {
        Engine::Log::Info(fmt::format("*************** Spawn RESUME {0}", timer->IsPause()));
    }
}

void GameView::ForceResetTimer(TypeTimer type, bool withEvent) {
    if (Timer* timer = GetTimer(type)) {
        timer->ResetTimer(withEvent);
    }
}

void GameView::FrozeTimer(bool /*isFroze*/) {
    // A spawn held back for the block in hand is dropped; so is the pause it
    // put on the spawn timer, or the timer would stay paused after the freeze.
    if (_timeElapsed) {
        _timeElapsed = nullptr;
        ResumeTimer(TypeTimer::SpawnTimer);
    }
    PauseTimer(TypeTimer::SpawnTimer);
    ResumeTimer(TypeTimer::FrozeTimer);
}

void GameView::OnSpawnTimerElapsed(float time) {
    if (_draggableCellGroup) {
        // No line may push the board up under the player's finger: the spawn waits for the drop.
        PauseTimer(TypeTimer::SpawnTimer);
        _timeElapsed = [this, time] { _timeToSpawn.Raise(time); };
        return;
    }
    _timeToSpawn.Raise(time);
}

// ---- change reports -----------------------------------------------------------

void GameView::OnFieldChanged(const GamePlay::UpdateData& update) {
    using GamePlay::MoveResult;
    for (const auto& record : update.MovingData.Data()) {
        switch (record->Result()) {
        case MoveResult::Move: {
            const auto& move = static_cast<const GamePlay::MoveData&>(*record);
            MoveView(move.From, move.To, move.MoveType);
            break;
        }
        case MoveResult::Merge: {
            const auto& merge = static_cast<const GamePlay::MergeData&>(*record);
            MergeView(merge.From, merge.To, merge.Value, merge.Linked, merge.MoveType);
            break;
        }
        case MoveResult::Spawn: {
            const auto& spawn = static_cast<const GamePlay::SpawnData&>(*record);
            SpawnView(spawn.Where, spawn.Cell, 0);
            break;
        }
        case MoveResult::Delete: {
            const auto& removed = static_cast<const GamePlay::DeleteData&>(*record);
            DeleteView(removed.Cells);
            break;
        }
        }
    }
    if (update.RemoveLines == 0) {
        _checkSpawn.Raise();
    }
}

void GameView::OnGameFieldChanged() {
    IFieldAreaView* area = FieldAreaView();
    if (!area) {
        return;
    }
    // A new board replaces the old one wholesale: no hold, no waiting spawn
    // and no view of the old board may survive it.
    if (_draggableCellGroup) {
        auto group = std::move(_draggableCellGroup);
        group->Dispose();
    }
    if (_timeElapsed) {
        _timeElapsed = nullptr;
        ResumeTimer(TypeTimer::SpawnTimer);
    }
    area->CleanUp();
    const auto& cells = _gamePlayManager.GameField().Field().GetField();
    for (const auto& cell : cells) {
        if (cell) {
            SpawnView(cell->Index(), cell, 0);
        }
    }
}

void GameView::MoveView(int indexFrom, int indexTo, GamePlay::MoveType moveType) {
    IFieldAreaView* area = FieldAreaView();
    if (!area) {
        return;
    }
    const std::shared_ptr<ICellView> view = area->SwapCells(indexFrom, indexTo);
    if (!view) {
        Engine::Log::Error(fmt::format("ERROR Cell == null {0} {1}", indexFrom, indexTo));
        return;
    }
    const float duration = _gamePlayConfig.GetTimeByMoveType(moveType);
    Common::Add(Timeline(), [this, weakView = std::weak_ptr<ICellView>(view), indexFrom, indexTo, duration] {
        auto moving = Live(weakView);
        if (!moving) {
            return;
        }
        moving->Move(CellPosition(indexTo), duration, Guarded([this, indexFrom, indexTo] {
                         if (!_draggableCellGroup) {
                             _moveCompleted.Raise(indexFrom, indexTo);
                         }
                     }));
    });
}

void GameView::MergeView(int indexFrom, int indexTo, int value, const Model::Field::CellList& linked, GamePlay::MoveType moveType) {
    IFieldAreaView* area = FieldAreaView();
    if (!area) {
        return;
    }
    const std::shared_ptr<ICellView> fromView = area->GetCell(indexFrom);
    const std::shared_ptr<ICellView> toView = area->GetCell(indexTo);
    const Model::Field::IField& field = _gamePlayManager.GameField().Field();
    for (const auto& cell : linked) {
        if (!cell) {
            continue;
        }
        for (const auto& piece : field.GetAllLinkedCells(cell)) {
            if (auto pieceView = area->FindCell(piece->Index())) {
                pieceView->SetLinked();
            } else {
                Engine::Log::Error("cellViewTmp != null");
            }
        }
    }
    area->RemoveCell(indexFrom);
    if (!fromView || !toView) {
        return;
    }

    const float duration = _gamePlayConfig.GetTimeByMoveType(moveType);
    const std::weak_ptr<ICellView> weakFrom = fromView;
    const std::weak_ptr<ICellView> weakTo = toView;
    Common::Add(Timeline(), [this, weakFrom, weakTo, indexFrom, indexTo, duration] {
        auto from = Live(weakFrom);
        if (!from) {
            return;
        }
        const auto to = Live(weakTo);
        const Engine::Vector3 target = to ? to->Position() : CellPosition(indexTo);
        from->Move(target, duration, Guarded([this, indexFrom, indexTo] { _moveCompleted.Raise(indexFrom, indexTo); }));
    });
    Common::AddDelay(Timeline(), Seconds(duration));
    Common::Add(Timeline(), [this, weakFrom, weakTo, value] {
        auto from = Live(weakFrom);
        auto to = Live(weakTo);
        if (from) {
            from->CompleteTweens();
        }
        if (to) {
            to->CompleteTweens();
        }
        if (from) {
            from->SetVisible(false);
            StopListening(*from);
        }
        if (to) {
            to->EffectMerge([weakFrom] {
                if (auto gone = Live(weakFrom)) {
                    gone->KillTweens();
                    gone->Destroy();
                }
            });
            to->SetValue(value);
        } else if (from) {
            from->KillTweens();
            from->Destroy();
        }
        Messages::PlayAudioClipMessage::Publish(_gamePlayConfig.MergeClip());
    });
    Common::AddDelay(Timeline(), MergeSettleDelay);
}

void GameView::SpawnView(int where, const std::shared_ptr<Model::Field::CellData>& cell, int counter) {
    IFieldAreaView* area = FieldAreaView();
    if (!area || !cell) {
        return;
    }
    const Model::Field::IField& field = _gamePlayManager.GameField().Field();
    const CellCoords target = field.GetIndices(where);
    const Engine::Vector3 start = area->GetPos(field.Config().CountRows() + counter, target.X);
    // Registered under the cell it entered: the records after the spawn in the
    // same list (a fall through a gap left by the new lines) start from there.
    const std::shared_ptr<ICellView> view = area->SpawnCell(cell, start, where);
    if (!view) {
        return;
    }
    Listen(view);
    Common::Add(Timeline(), [this, weakView = std::weak_ptr<ICellView>(view), where] {
        if (auto entering = Live(weakView)) {
            entering->Move(CellPosition(where), _gamePlayConfig.TimeMoveSpawnedBlock(), {});
        }
    });
}

void GameView::DeleteView(const Model::Field::CellList& cells) {
    IFieldAreaView* area = FieldAreaView();
    if (!area) {
        return;
    }
    std::vector<int> indices;
    indices.reserve(cells.size());
    for (const auto& cell : cells) {
        if (cell) {
            indices.push_back(cell->Index());
        }
    }
    std::vector<std::weak_ptr<ICellView>> removed;
    for (const auto& view : area->RemoveBottomLines(indices)) {
        removed.push_back(view);
    }
    Common::Add(Timeline(), [this, removed] {
        IFieldAreaView* board = FieldAreaView();
        if (!board) {
            return;
        }
        IFieldAreaView::CellViews views;
        for (const auto& weakView : removed) {
            if (auto view = Live(weakView)) {
                views.push_back(std::move(view));
            }
        }
        board->EffectRemoveBottomLines(views);
    });
    Common::AddDelay(Timeline(), Seconds(_gamePlayConfig.DurationEffectBoosterRemoveLines()));
}

void GameView::Listen(const std::shared_ptr<ICellView>& view) {
    std::erase_if(_cellViewListeners, [](const CellViewListeners& entry) { return !Live(entry.View); });
    CellViewListeners entry{view, {}};
    entry.Subscriptions += view->BeginDrag().Subscribe([this](ICellView& cell, Engine::Vector3 position) { OnBeginDrag(cell, position); });
    entry.Subscriptions += view->Drag().Subscribe(
        [this](ICellView& cell, Engine::Vector3 position, DragDirection direction) { OnDrag(cell, position, direction); });
    entry.Subscriptions += view->EndDrag().Subscribe([this](ICellView& cell, Engine::Vector3 position) { OnEndDrag(cell, position); });
    _cellViewListeners.push_back(std::move(entry));
}

void GameView::StopListening(const ICellView& view) {
    std::erase_if(_cellViewListeners, [&view](const CellViewListeners& entry) {
        const auto listened = entry.View.lock();
        return !listened || listened.get() == &view;
    });
}

// ---- touch ------------------------------------------------------------------

void GameView::OnBeginDrag(ICellView& cell, Engine::Vector3 position) {
    if (_draggableCellGroup) {
        Engine::Log::Warning(fmt::format("1 Warning already captured {0}", cell.Index()));
    } else if (cell.IsCaptured()) {
        Engine::Log::Warning(fmt::format("2 Warning already captured {0}", cell.Index()));
    } else if (_gamePlayManager.CanCapture(cell.Index())) {
        _lastCapturedCellPosition = {-1, -1};
        _captured.Raise(cell.Index(), position);
    }
}

void GameView::OnDrag(ICellView& cell, Engine::Vector3 position, DragDirection direction) {
    if (!direction.IsZero() && cell.IsCaptured() && _draggableCellGroup) {
        _dragg.Raise(cell.Index(), position, direction);
    }
}

void GameView::OnEndDrag(ICellView& cell, Engine::Vector3 position) {
    if (_draggableCellGroup && _draggableCellGroup->IndexRootCell() != cell.Index()) {
        Engine::Log::Info("HERE dont call");
        return;
    }
    IFieldAreaView* area = FieldAreaView();
    if (!cell.IsCaptured() || !_draggableCellGroup || !area) {
        Release();
        return;
    }
    const int cellIndex = cell.Index();
    const int dropIndex = IndexOf(area->GetIndicesFromPosition(position - _offsetTouchCellPosition));
    if (dropIndex >= 0 && _gamePlayManager.GameField().Field().IsEmpty(dropIndex)) {
        Release();
        _dropped.Raise(dropIndex);
        const Engine::Vector3 offGrid = cell.Position() - CellPosition(cell.Index());
        if (offGrid.Length() <= SnapDistance) {
            ResetPosition(cell.Index(), Guarded([this] { Release(); }));
        } else {
            Release();
        }
        return;
    }
    const int movedTo = dropIndex >= 0 ? dropIndex : IndexOf(_lastCapturedCellPosition);
    ResetPosition(cellIndex, Guarded([this, cellIndex, movedTo] {
                      Release();
                      _moveCompleted.Raise(cellIndex, movedTo);
                  }));
    _dropped.Raise(cellIndex);
}

void GameView::Release() {
    if (!_draggableCellGroup) {
        return;
    }
    const std::uint64_t hold = _holdNumber;
    // The callback may end the group inside this call; nothing here touches it afterwards.
    _draggableCellGroup->TryDispose(Guarded([this, hold] {
        if (!_draggableCellGroup || _holdNumber != hold) {
            return;
        }
        auto group = std::move(_draggableCellGroup);
        group->Dispose();
        _gamePlayManager.UpdateGravity();
    }));
}

void GameView::HandleMerge(int indexFrom, int indexTo) {
    if (_draggableCellGroup) {
        auto group = std::move(_draggableCellGroup);
        group->Dispose();
    }
    Common::AddDelay(Timeline(), MergeDropDelay);
    Common::Add(Timeline(), [this, indexTo] { _dropped.Raise(indexTo); });
    _moveCompleted.Raise(indexFrom, indexTo);
}

// ---- executed records -----------------------------------------------------------

void GameView::CaptureCell(int index, Engine::Vector3 position) {
    IFieldAreaView* area = FieldAreaView();
    if (!area) {
        return;
    }
    const std::shared_ptr<ICellView> view = area->GetCell(index);
    if (!view) {
        Engine::Log::Error(fmt::format("Error  cell == null {0}", index));
        return;
    }
    if (_draggableCellGroup) {
        // Only one block can be held; a second capture would orphan the first.
        Engine::Log::Warning(fmt::format("1 Warning already captured {0}", index));
        return;
    }
    auto group = Model::Field::DraggableCellGroup::Create(_gamePlayManager, *this, view);
    if (!group) {
        return;
    }
    ++_holdNumber;
    _draggableCellGroup = std::move(group);
    _lastCapturedCellPosition = _gamePlayManager.GameField().Field().GetIndices(index);
    _offsetTouchCellPosition = position - view->Position();
}

void GameView::DropCell(int /*index*/) {
    if (!_timeElapsed) {
        return;
    }
    auto spawn = std::move(_timeElapsed);
    _timeElapsed = nullptr;
    spawn();
    ResumeTimer(TypeTimer::SpawnTimer);
}

void GameView::ResetPosition(int index, std::function<void()> completed) {
    if (!_draggableCellGroup) {
        return;
    }
    _draggableCellGroup->MoveTo(index, CellPosition(index), std::move(completed), _gamePlayConfig.TimeSmoothPlaceBlock());
}

void GameView::DraggCell(int /*index*/, Engine::Vector3 position, DragDirection /*direction*/) {
    IFieldAreaView* area = FieldAreaView();
    if (!_draggableCellGroup || !area) {
        return;
    }
    const Model::Field::IFieldConfig& grid = _gamePlayManager.GameField().Field().Config();
    const Engine::Vector3 held = position - _offsetTouchCellPosition;
    const CellCoords cell = area->GetIndicesFromPosition(held);
    const int target = IndexOf(cell);
    const int rootIndex = _draggableCellGroup->IndexRootCell();

    if (grid.IsValidIndices(cell.X, cell.Y) && CheckIsFreePath(cell.X, cell.Y) && _draggableCellGroup->CanPlace(target)) {
        // Straight under the finger, within this frame.
        if (_draggableCellGroup->MoveTo(target, held, {}, 0.0F)) {
            HandleMerge(rootIndex, target);
        }
        StoreLastCaptured(cell);
        return;
    }

    if (const auto near = GetPossibleNearPosition(cell.X, cell.Y, rootIndex)) {
        MoveToStablePosition(near->Cell, position, area->GetCell(rootIndex), near->Axis);
        return;
    }
    const int lastIndex = IndexOf(_lastCapturedCellPosition);
    if (lastIndex < 0) {
        return;
    }
    if (_draggableCellGroup->MoveTo(lastIndex, CellPosition(lastIndex), {}, 0.0F)) {
        HandleMerge(rootIndex, lastIndex);
    }
}

void GameView::StoreLastCaptured(CellCoords cell) {
    if (cell != _lastCapturedCellPosition) {
        _lastCapturedCellPosition = cell;
        _gamePlayManager.UpdateGravity();
    }
}

bool GameView::CheckIsFreePath(int px, int py) const {
    if (!_draggableCellGroup) {
        return true;
    }
    const int lx = _lastCapturedCellPosition.X;
    const int ly = _lastCapturedCellPosition.Y;
    if (std::abs(lx - px) <= 1 && std::abs(ly - py) <= 1) {
        return true;
    }
    for (int x = lx; x != px;) {
        x += Sign(px - x);
        if (CanPlace({x, ly})) {
            return false;
        }
    }
    for (int y = ly; y != py;) {
        y += Sign(py - y);
        if (CanPlace({lx, y})) {
            return false;
        }
    }
    return true;
}

std::optional<GameView::NearPosition> GameView::GetPossibleNearPosition(int px, int py, int cellIndex) const {
    const CellCoords dragged = _gamePlayManager.GameField().Field().GetIndices(cellIndex);
    const CellCoords last = _lastCapturedCellPosition;

    // As far as the block can go from the dragged cell toward the finger, along one axis.
    const auto reach = [this](CellCoords start, CellCoords goal) {
        CellCoords reached = start;
        while (reached != goal) {
            const CellCoords next{reached.X + Sign(goal.X - reached.X), reached.Y + Sign(goal.Y - reached.Y)};
            if (!CanPlace(next)) {
                break;
            }
            reached = next;
        }
        return reached;
    };
    const auto step = [](CellCoords from, CellCoords toward) {
        return CellCoords{from.X + Sign(toward.X - from.X), from.Y + Sign(toward.Y - from.Y)};
    };
    const auto isEqual = [this, cellIndex](CellCoords at) { return _gamePlayManager.IsEqualValues(cellIndex, IndexOf(at)); };

    const CellCoords alongRow = reach({dragged.X, py}, {px, py});
    const CellCoords alongColumn = reach({px, dragged.Y}, {px, py});

    if (CanPlace(alongRow)) {
        if (last == alongRow) {
            return NearPosition{alongRow, CorrectAxis::CorrectY};
        }
        bool isBlocked = false;
        CellCoords stop = alongRow;
        for (CellCoords at = last; at != alongRow;) {
            at = step(at, alongRow);
            if (!CanPlace(at)) {
                isBlocked = true;
                continue;
            }
            if (isEqual(at)) {
                stop = at;
                break;
            }
        }
        if (!isBlocked) {
            return NearPosition{stop, CorrectAxis::CorrectY};
        }
    }
    if (CanPlace(alongColumn)) {
        if (last == alongColumn) {
            return NearPosition{alongColumn, CorrectAxis::CorrectX};
        }
        for (CellCoords at = last; at != alongColumn;) {
            at = step(at, alongColumn);
            if (!CanPlace(at)) {
                return std::nullopt;
            }
            if (isEqual(at)) {
                return NearPosition{at, CorrectAxis::CorrectX};
            }
        }
        return NearPosition{alongColumn, CorrectAxis::CorrectX};
    }
    return std::nullopt;
}

void GameView::MoveToStablePosition(CellCoords cell, Engine::Vector3 position, const std::weak_ptr<ICellView>& view, CorrectAxis axis) {
    if (!_draggableCellGroup) {
        return;
    }
    const int index = IndexOf(cell);
    const Engine::Vector3 grid = CellPosition(index);
    Engine::Vector3 target = grid;
    if (axis == CorrectAxis::CorrectY) {
        target = {grid.X, position.Y, 0.0F};
    } else if (axis == CorrectAxis::CorrectX) {
        target = {position.X, grid.Y, 0.0F};
    }
    const int rootIndex = _draggableCellGroup->IndexRootCell();
    if (_draggableCellGroup->MoveTo(index, target, {}, _gamePlayConfig.TimeSmoothPlaceBlock())) {
        if (auto rootView = Live(view)) {
            HandleMerge(rootView->Index(), index);
        } else {
            Engine::Log::Error("CellView is null");
            HandleMerge(rootIndex, index);
        }
    }
    StoreLastCaptured(cell);
}

// ---- what the held block asks of the board ----------------------------------------

std::shared_ptr<Model::Field::IDraggableCellView> GameView::GetCellView(int index) {
    IFieldAreaView* area = FieldAreaView();
    return area ? area->GetCell(index) : nullptr;
}

Engine::Vector3 GameView::GetPos(int row, int col) const {
    const IFieldAreaView* area = _fieldAreaComponent ? _fieldAreaView : nullptr;
    return area ? area->GetPos(row, col) : Engine::Vector3{};
}

void GameView::SwapCells(int indexFrom, int indexTo) {
    if (IFieldAreaView* area = FieldAreaView()) {
        area->SwapCells(indexFrom, indexTo);
    }
}

void GameView::AddChildCell(Model::Field::IDraggableCellView& view) {
    IFieldAreaView* area = FieldAreaView();
    if (auto* cellView = dynamic_cast<ICellView*>(&view); area && cellView) {
        area->AddChildCell(*cellView);
    }
}

// ---- helpers ------------------------------------------------------------------

bool GameView::CanPlace(CellCoords cell) const {
    return _draggableCellGroup && _draggableCellGroup->CanPlace(IndexOf(cell));
}

int GameView::IndexOf(CellCoords cell) const {
    return _gamePlayManager.GameField().Field().Config().GetIndex(cell);
}

Engine::Vector3 GameView::CellPosition(int index) const {
    const CellCoords cell = _gamePlayManager.GameField().Field().GetIndices(index);
    return GetPos(cell.Y, cell.X);
}

// ---- disposal -----------------------------------------------------------------

void GameView::Dispose() {
    if (_isDisposed) {
        return;
    }
    _isDisposed = true;
    *_alive = false;
    if (_draggableCellGroup) {
        auto group = std::move(_draggableCellGroup);
        group->Dispose();
    }
    _timeElapsed = nullptr;
    _subscriptions.Dispose();
    _cellViewListeners.clear();

    if (IFieldAreaView* area = FieldAreaView()) {
        area->Dispose();
    }
    _fieldAreaView = nullptr;
    _fieldAreaComponent.Reset();
    if (Common::Timeline* timeline = _timeline.Get()) {
        timeline->Dispose();
    }
    for (auto& [type, handle] : _timers) {
        if (Timer* timer = handle.Get()) {
            timer->SetIsPause(timer->IsPause() + 1);
            timer->Dispose();
        }
    }
    if (Engine::GameObject* object = _gameView.Get()) {
        _scene.Destroy(*object);
    }
}

}  // namespace Tessera::View
