#include "game/view/GameView.h"

#include "common/resources/IResourcesManager.h"
#include "common/timeline/Timeline.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/audio/SoundRequest.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/gameplay/DeleteData.h"
#include "game/gameplay/IGamePlayManager.h"
#include "game/gameplay/MergeData.h"
#include "game/gameplay/MoveData.h"
#include "game/gameplay/PlaySession.h"
#include "game/gameplay/SpawnData.h"
#include "game/gameplay/UpdateData.h"
#include "game/model/IGameField.h"
#include "game/view/BoardKeys.h"
#include "game/view/ICellView.h"
#include "game/view/IFieldAreaView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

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
    // The data is dropped, so a callback inside it never runs; nothing may depend on a step queued
    // after disposal.
    void Add(std::shared_ptr<Common::ITimelineData> /*data*/) override {}
    void Dispose() override {}
    const Engine::Time& GameTime() const override { return _time; }

private:
    Engine::Time _time;
};

// The pops are synthesised one semitone apart (tools/synth_sounds.py): the
// merge config's clip followed by the step, "Sounds/Merge01" to "Sounds/Merge24".
constexpr int MergePitchSteps = 24;

// Config durations are floats: 0.1F is a little over 0.1 s, which would put
// whatever waits behind it on the timeline one fixed step late.
double Seconds(float duration) {
    // Rounds to whole microseconds: 0.1F widens to about 0.1000000015, becomes 100000.0015 and
    // then 100000, and comes back as 0.1.
    return std::round(static_cast<double>(duration) * 1e6) / 1e6;
}

template <class T>
std::shared_ptr<T> Live(const std::weak_ptr<T>& view) {
    // Two ways to be gone: the object is freed, or something still shares it although it was
    // destroyed as a view. Both give null, and a non-null result keeps the view allocated while
    // the caller uses it.
    auto locked = view.lock();
    return locked && !locked->IsDestroyed() ? locked : nullptr;
}

}  // namespace

GameView::GameView(GamePlay::PlaySession& session, ActionPath act, Common::IResourcesManager& resourcesManager,
                   const Configs::IGamePlayConfig& gamePlayConfig, Engine::Scene& scene)
    : _session(session),
      _dragSession(session.Drag()),
      _act(std::move(act)),
      _gamePlayConfig(gamePlayConfig),
      _gamePlayManager(session.GamePlayManager()),
      _resourcesManager(resourcesManager),
      _scene(scene),
      _disposedTimeline(std::make_unique<DisposedTimeline>()) {
    Engine::GameObject& object = scene.CreateGameObject(std::string(ObjectName));
    _gameView = object.GetHandle();
    _timeline = object.AddComponent<Common::Timeline>().GetHandle<Common::Timeline>();

    // The resource manager logs a template that is missing; the view then
    // runs without a board rather than stopping the game.
    IFieldAreaView* fieldArea = resourcesManager.FromComponentInNewTemplateResource<IFieldAreaView>(FieldAreaViewPath);
    if (auto* component = dynamic_cast<Engine::Component*>(fieldArea)) {
        _fieldAreaView = Engine::Handle<IFieldAreaView>(component->GetHandle<Engine::Component>(), *fieldArea);
        component->GetGameObject().GetTransform().SetPosition({});
        fieldArea->Setup(_gamePlayManager);
    }

    // The keys' cursor, over the board; a missing template leaves the board to the pointer.
    if (BoardKeys* keys = resourcesManager.FromComponentInNewTemplateResource<BoardKeys>(BoardKeysPath)) {
        _keys = keys->GetHandle<BoardKeys>();
        keys->Attach(*this);
        _subscriptions += keys->CursorMoved.Subscribe([this](int index) { _keyCursorMoved.Raise(index); });
    }

    Common::AddDelay(Timeline(), InitializeDelay);
    Common::Add(Timeline(), [this] {
        if (IFieldAreaView* area = FieldAreaView()) {
            area->SpawnBackground({0.0F, 1.15F, 0.0F}, 1.0F, 1.0F);
        }
        _initialized.Raise();
    });

    _subscriptions += _gamePlayManager.GameField().Changed().Subscribe([this] { OnGameFieldChanged(); });
    _subscriptions += session.FieldChanged().Subscribe([this](const GamePlay::UpdateData& update) { OnFieldChanged(update); });
    _subscriptions += session.DragChanged().Subscribe([this](const GamePlay::DragUpdate& update) { OnDragChanged(update); });
    _subscriptions += session.Applied().Subscribe([this](const GamePlay::PlayAction& action) { OnApplied(action); });
}

GameView::~GameView() {
    // Does nothing if the owner has already disposed the view.
    Dispose();
}

IFieldAreaView* GameView::FieldAreaView() {
    return _fieldAreaView.Get();
}

Common::ITimeline& GameView::Timeline() {
    // A timeline can be disposed while its component is still attached, so a handle that resolves
    // is not enough.
    if (Common::Timeline* timeline = _timeline.Get(); timeline && !timeline->IsDisposed()) {
        return *timeline;
    }
    return *_disposedTimeline;
}

std::function<void()> GameView::Guarded(std::function<void()> action) {
    // The weak pointer fails once the view is destroyed, and the flag turns false at Dispose,
    // while the view may still exist. Both are checked because the actions capture this. An empty
    // action is accepted and skipped.
    return [alive = std::weak_ptr<bool>(_alive), action = std::move(action)] {
        if (auto isAlive = alive.lock(); isAlive && *isAlive && action) {
            action();
        }
    };
}

// ---- change reports -----------------------------------------------------------

void GameView::OnFieldChanged(const GamePlay::UpdateData& update) {
    Animate(update.MovingData);
}

void GameView::OnDragChanged(const GamePlay::DragUpdate& update) {
    Animate(update.Records);
    // A block let go lies on its cells already; its views go there with it.
    if (!update.IsLetGo) {
        DrawHeldBlock(update);
    }
    if (update.IsHoldEnded()) {
        OnHoldEnded(update);
    }
}

void GameView::OnApplied(const GamePlay::PlayAction& action) {
    if (action.Type == GamePlay::PlayAction::Kind::Capture) {
        OnHoldStarted();
    }
}

void GameView::Animate(const GamePlay::MovingData& records) {
    using GamePlay::MoveResult;
    // A drag's placement is reported piece by piece; the pieces placed after
    // one merged have been cut loose from the block and settle on their own.
    bool isAfterMerge = false;
    // A new line pushes the board up and slides in from below; whatever the
    // turn does next (a fall, a merge onto a new piece) starts once the
    // pieces have arrived, or it would aim at pieces still on their way.
    double entering = 0.0;
    bool isLineArriving = false;
    for (const auto& record : records.Data()) {
        isLineArriving = isLineArriving || record->MoveType == GamePlay::MoveType::Spawn;
        const bool isEntering = record->MoveType == GamePlay::MoveType::MoveUp || record->MoveType == GamePlay::MoveType::Spawn;
        if (isEntering) {
            const float duration = record->MoveType == GamePlay::MoveType::Spawn ? _gamePlayConfig.TimeMoveSpawnedBlock()
                                                                                 : _gamePlayConfig.GetTimeByMoveType(record->MoveType);
            entering = std::max(entering, Seconds(duration));
        } else if (entering > 0.0) {
            Common::AddDelay(Timeline(), entering);
            entering = 0.0;
        }
        switch (record->Result()) {
        case MoveResult::Move: {
            const auto& move = static_cast<const GamePlay::MoveData&>(*record);
            MoveView(move.From, move.To, move.MoveType, isAfterMerge);
            break;
        }
        case MoveResult::Merge: {
            const auto& merge = static_cast<const GamePlay::MergeData&>(*record);
            MergeView(merge.From, merge.To, merge.Value, merge.Linked, merge.MoveType);
            isAfterMerge = isAfterMerge || merge.MoveType == GamePlay::MoveType::Force;
            break;
        }
        case MoveResult::Spawn: {
            const auto& spawn = static_cast<const GamePlay::SpawnData&>(*record);
            SpawnView(spawn.Where, spawn.Cell, spawn.Value, 0);
            break;
        }
        case MoveResult::Delete: {
            const auto& removed = static_cast<const GamePlay::DeleteData&>(*record);
            DeleteView(removed.Cells);
            break;
        }
        }
    }
    // One rumble for the whole push, however many pieces enter.
    if (isLineArriving) {
        Audio::RequestSound(_scene, _gamePlayConfig.LineArriveClip());
    }
}

void GameView::OnGameFieldChanged() {
    IFieldAreaView* area = FieldAreaView();
    if (!area) {
        return;
    }
    // A new board replaces the old one wholesale (the session has ended the
    // hold on it already): no view of the old board may survive it.
    ShowBoard();
}

void GameView::ShowBoard() {
    IFieldAreaView* area = FieldAreaView();
    if (!area) {
        return;
    }
    area->CleanUp();
    const auto& cells = _gamePlayManager.GameField().Field().GetField();
    for (const auto& cell : cells) {
        if (cell) {
            SpawnView(cell->Index(), cell, cell->Value(), 0);
        }
    }
}

void GameView::MoveView(int indexFrom, int indexTo, GamePlay::MoveType moveType, bool isAfterMerge) {
    IFieldAreaView* area = FieldAreaView();
    if (!area) {
        return;
    }
    // Registered under the new cell at once, though the motion may come later, because later
    // records name the piece by that cell. After a record from 12 to 7, one from 7 to 2 finds the
    // view only because of this.
    const std::shared_ptr<ICellView> view = area->SwapCells(indexFrom, indexTo);
    if (moveType == GamePlay::MoveType::Force) {
        // The player's move happens under the finger, not in turn: a held
        // piece is drawn with its block, one cut loose glides onto its cell.
        if (view && isAfterMerge && !view->IsDestroyed()) {
            view->Move(CellPosition(indexTo), _gamePlayConfig.TimeSmoothPlaceBlock(), {});
        }
        return;
    }
    if (!view) {
        Engine::Log::Error(fmt::format("ERROR Cell == null {0} {1}", indexFrom, indexTo));
        return;
    }
    const float duration = _gamePlayConfig.GetTimeByMoveType(moveType);
    // Adds no delay behind itself, so this move does not hold up the steps queued after it.
    Common::Add(Timeline(), [this, weakView = std::weak_ptr<ICellView>(view), indexFrom, indexTo, duration] {
        auto moving = Live(weakView);
        if (!moving) {
            return;
        }
        moving->Move(CellPosition(indexTo), duration, Guarded([this, indexFrom, indexTo] {
                         // Asked when the glide ends, not when it is queued: the player may have
                         // picked up a block in the meantime, and the move is then not reported.
                         if (!_dragSession.IsHolding()) {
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
    Common::Add(Timeline(), [this, weakFrom, indexFrom, indexTo, duration] {
        auto from = Live(weakFrom);
        if (!from) {
            return;
        }
        // Onto the target's cell rather than where its view is drawn this
        // frame: a piece still falling or sliding in arrives there too.
        from->Move(CellPosition(indexTo), duration, Guarded([this, indexFrom, indexTo] { _moveCompleted.Raise(indexFrom, indexTo); }));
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
        Audio::RequestSound(_scene, MergeClipFor(value));
    });
    Common::AddDelay(Timeline(), MergeSettleDelay);
}

const Configs::AudioClip& GameView::MergeClipFor(int value) {
    const Configs::AudioClip& base = _gamePlayConfig.MergeClip();
    // There is no clip name to add a step to, so the config goes back as it is, even when it is
    // null.
    if (!base || base->Clip().empty()) {
        return base;
    }
    // With the base "Sounds/Merge", 3 gives "Sounds/Merge03"; 0 is raised to step 1, and 30 is
    // lowered to step 24.
    const int step = std::clamp(value, 1, MergePitchSteps);
    // The lookup inserts an empty entry the first time, which is filled below and reused later. A
    // map does not move its entries, so the returned reference stays valid when other steps are
    // added.
    Configs::AudioClip& pitched = _mergeClips[step];
    if (!pitched) {
        pitched = std::make_shared<const Configs::AudioClipConfig>(base->Name(), fmt::format("{}{:02}", base->Clip(), step), base->Volume(),
                                                                   base->Is3d(), base->IsLoop());
    }
    return pitched;
}

void GameView::SpawnView(int where, const std::shared_ptr<Model::Field::CellData>& cell, int value, int counter) {
    IFieldAreaView* area = FieldAreaView();
    if (!area || !cell) {
        return;
    }
    const Model::Field::IField& field = _gamePlayManager.GameField().Field();
    const CellCoords target = field.GetIndices(where);
    // Rows count from 0, so the row numbered CountRows is the first one below the board. With 8
    // rows and a counter of 0 the piece starts in row 8, in its target column.
    const Engine::Vector3 start = area->GetPos(field.Config().CountRows() + counter, target.X);
    // Registered under the cell it entered: the records after the spawn in the
    // same list (a fall through a gap left by the new lines) start from there.
    const std::shared_ptr<ICellView> view = area->SpawnCell(cell, start, where);
    if (!view) {
        return;
    }
    // The piece may already have merged further in the same turn; it shows
    // the number it came in with until that merge is animated.
    view->SetValue(value);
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
    // The cells are emptied at once, so records that follow can move pieces into them; only the
    // effect on the removed views is queued.
    for (const auto& view : area->RemoveBottomLines(indices)) {
        removed.push_back(view);
    }
    Common::Add(Timeline(), [this, removed] {
        IFieldAreaView* board = FieldAreaView();
        if (!board) {
            return;
        }
        IFieldAreaView::CellViews views;
        // Views destroyed while the step was waiting are left out, and the effect may be given an
        // empty list.
        for (const auto& weakView : removed) {
            if (auto view = Live(weakView)) {
                views.push_back(std::move(view));
            }
        }
        board->EffectRemoveBottomLines(views);
    });
    // Whatever is queued next, such as a fall into the emptied rows, waits for the effect's
    // configured time.
    Common::AddDelay(Timeline(), Seconds(_gamePlayConfig.DurationEffectBoosterRemoveLines()));
}

void GameView::Listen(const std::shared_ptr<ICellView>& view) {
    std::erase_if(_cellViewListeners, [](const CellViewListeners& entry) { return !Live(entry.View); });
    CellViewListeners entry{view, {}};
    entry.Subscriptions += view->BeginDrag().Subscribe([this](ICellView& cell, Engine::Vector3 position) { OnBeginDrag(cell, position); });
    entry.Subscriptions += view->Drag().Subscribe(
        [this](ICellView& cell, Engine::Vector3 position, DragDirection direction) { OnDrag(cell, position, direction); });
    entry.Subscriptions += view->EndDrag().Subscribe([this](ICellView& cell, Engine::Vector3 position) { OnEndDrag(cell, position); });
    entry.Subscriptions += view->CancelDrag().Subscribe([this](ICellView& cell) { OnCancelDrag(cell); });
    _cellViewListeners.push_back(std::move(entry));
}

void GameView::StopListening(const ICellView& view) {
    std::erase_if(_cellViewListeners, [&view](const CellViewListeners& entry) {
        const auto listened = entry.View.lock();
        // Views are told apart by address, since a cell index can pass to another view.
        return !listened || listened.get() == &view;
    });
}

// ---- touch ------------------------------------------------------------------

bool GameView::IsOnBoard(const ICellView& cell) const {
    const IFieldAreaView* area = _fieldAreaView.Get();
    return area && area->GetCell(cell.Index()).get() == &cell;
}

void GameView::OnBeginDrag(ICellView& cell, Engine::Vector3 position) {
    if (_dragSession.IsHolding()) {
        Engine::Log::Warning(fmt::format("1 Warning already captured {0}", cell.Index()));
    } else if (cell.IsCaptured()) {
        Engine::Log::Warning(fmt::format("2 Warning already captured {0}", cell.Index()));
    } else if (!IsOnBoard(cell)) {
        // A piece leaving the board (its line removed, merged away) still
        // shows for its effect, but its cell is another piece's now: the press
        // would pick that one up, and the leaving view would never see the
        // release that ends the hold.
        return;
    } else if (_dragSession.CanCapture(cell.Index())) {
        _act(CaptureAt(cell.Index(), position));
    }
}

void GameView::OnDrag(ICellView& cell, Engine::Vector3 position, DragDirection direction) {
    if (!direction.IsZero() && cell.IsCaptured() && _dragSession.IsHolding() && FieldAreaView()) {
        _act(GamePlay::PlayAction::MoveTo(ToBoard(position)));
    }
}

void GameView::OnEndDrag(ICellView& cell, Engine::Vector3 position) {
    if (_dragSession.IsHolding() && _dragSession.IndexRootCell() != cell.Index()) {
        Engine::Log::Info("HERE dont call");
        return;
    }
    if (!_dragSession.IsHolding()) {
        return;
    }
    // Without a board no finger point lies in a cell: the block goes home as from off the board.
    const bool isOnBoard = cell.IsCaptured() && FieldAreaView();
    if (_act(isOnBoard ? GamePlay::PlayAction::Drop(ToBoard(position)) : GamePlay::PlayAction::CancelDrag())) {
        Audio::RequestSound(_scene, _gamePlayConfig.DropClip());
    }
}

void GameView::OnCancelDrag(ICellView& cell) {
    if (!_dragSession.IsHolding() || _dragSession.IndexRootCell() != cell.Index()) {
        return;
    }
    if (_act(GamePlay::PlayAction::CancelDrag())) {
        Audio::RequestSound(_scene, _gamePlayConfig.DropClip());
    }
}

GamePlay::PlayAction GameView::CaptureAt(int index, Engine::Vector3 finger) const {
    const IFieldAreaView* area = _fieldAreaView.Get();
    const std::shared_ptr<ICellView> view = area ? area->GetCell(index) : nullptr;
    const Engine::Vector3 drawnAt = view ? view->Position() : CellPosition(index);
    return GamePlay::PlayAction::Capture(index, ToBoard(finger), ToBoard(drawnAt));
}

void GameView::OnHoldStarted() {
    IFieldAreaView* area = FieldAreaView();
    const int index = _dragSession.IndexRootCell();
    const std::shared_ptr<ICellView> view = area ? area->GetCell(index) : nullptr;
    if (!view) {
        return;
    }
    // The block's views travel with the root's for the length of the hold.
    _heldViews = {view};
    for (const auto& piece : _dragSession.HeldBlock()) {
        auto pieceView = piece->Index() == index ? nullptr : area->GetCell(piece->Index());
        if (pieceView) {
            pieceView->AttachTo(*view);
            _heldViews.push_back(pieceView);
        }
    }
}

void GameView::OnHoldEnded(const GamePlay::DragUpdate& update) {
    // A block let go lies on its cells: a glide still on its way (towards
    // the finger's height, or home) ends there at once.
    if (auto root = _heldViews.empty() ? nullptr : Live(_heldViews.front()); root && update.IsLetGo) {
        root->CompleteTweens();
    }
    LetGoOfViews(update.Released);
    if (update.IsMerged()) {
        _moveCompleted.Raise(update.MergedFrom, update.MergedTo);
    } else if (update.MovedTo >= 0 && !update.Released.empty()) {
        _moveCompleted.Raise(update.Released.front()->Index(), update.MovedTo);
    }
}

void GameView::DrawHeldBlock(const GamePlay::DragUpdate& update) {
    auto root = _heldViews.empty() ? nullptr : Live(_heldViews.front());
    if (!root) {
        if (update.IsMerged() && update.HowDrawn == GamePlay::DragUpdate::Placement::Glide) {
            Engine::Log::Error("CellView is null");
        }
        return;
    }
    if (update.HowDrawn == GamePlay::DragUpdate::Placement::Glide) {
        root->Move(ToWorld(update.DrawAt), _gamePlayConfig.TimeSmoothPlaceBlock(), {});
    } else {
        root->SetPosition(ToWorld(update.DrawAt));
    }
}

void GameView::LetGoOfViews(const Model::Field::CellList& block) {
    IFieldAreaView* area = FieldAreaView();
    const Model::Field::IField& field = _gamePlayManager.GameField().Field();
    for (const auto& piece : block) {
        // A root that merged away has no cell of its own any more.
        if (!area || field.GetCell(piece->Index()) != piece) {
            continue;
        }
        if (auto pieceView = area->GetCell(piece->Index())) {
            // Puts the piece exactly on its cell, as the drag may have left it between two.
            pieceView->SetPosition(CellPosition(piece->Index()));
        }
    }
    // The list is emptied before its views are handled, so a call that comes back here finds
    // nothing left to let go.
    const auto views = std::exchange(_heldViews, {});
    for (const auto& weakView : views) {
        if (auto view = Live(weakView); view && area) {
            // CaptureCell attached the other pieces to the root. Back under the board, they no
            // longer follow it when it moves.
            area->AddChildCell(*view);
        }
    }
    if (auto root = views.empty() ? nullptr : Live(views.front())) {
        root->SetIsCaptured(false);
    }
}

// ---- keys -------------------------------------------------------------------------

bool GameView::TakeWithKeys(int index) {
    IFieldAreaView* area = FieldAreaView();
    const std::shared_ptr<ICellView> view = area ? area->GetCell(index) : nullptr;
    if (!view || view->IsDestroyed()) {
        return false;
    }
    OnBeginDrag(*view, view->Position());
    return _dragSession.IsHolding();
}

int GameView::MoveHeldWithKeys(DragDirection direction) {
    const int root = _dragSession.IndexRootCell();
    auto rootView = _heldViews.empty() ? nullptr : Live(_heldViews.front());
    if (root < 0 || !rootView) {
        return root;
    }
    const Model::Field::IField& field = _gamePlayManager.GameField().Field();
    const CellCoords from = field.GetIndices(root);
    const CellCoords to{from.X + direction.X, from.Y + direction.Y};
    if (!field.Config().IsValidIndices(to.X, to.Y)) {
        return root;
    }
    OnDrag(*rootView, ToWorld(Model::Field::BoardPoint::Centre(to)), direction);
    return _dragSession.IsHolding() ? _dragSession.IndexRootCell() : field.Config().GetIndex(to);
}

void GameView::DropWithKeys() {
    const int root = _dragSession.IndexRootCell();
    auto rootView = _heldViews.empty() ? nullptr : Live(_heldViews.front());
    if (root >= 0 && rootView) {
        OnEndDrag(*rootView, CellPosition(root));
    }
}

bool GameView::IsBoardLaidOut() const {
    const IFieldAreaView* area = _fieldAreaView.Get();
    return area && area->GetPos(0, 1).X - area->GetPos(0, 0).X > 0.0F;
}

// ---- board geometry -------------------------------------------------------------

Model::Field::BoardPoint GameView::ToBoard(Engine::Vector3 position) const {
    const IFieldAreaView* area = _fieldAreaView.Get();
    const Engine::Vector3 origin = area ? area->GetPos(0, 0) : Engine::Vector3{};
    const float spaceX = area ? area->GetPos(0, 1).X - origin.X : 0.0F;
    const float spaceY = area ? origin.Y - area->GetPos(1, 0).Y : 0.0F;
    if (spaceX <= 0.0F || spaceY <= 0.0F) {
        // Before the board is laid out no point lies in any cell.
        constexpr float Nowhere = std::numeric_limits<float>::quiet_NaN();
        return {Nowhere, Nowhere};
    }
    // A finger's point is kept to a 64th of a cell: within a pixel of where it
    // is on any phone's board, and small in a recording, so a whole game
    // played by hand still goes into a shared run's short code.
    constexpr float Steps = 64.0F;
    const auto kept = [](float cells) { return std::round(cells * Steps) / Steps; };
    return {kept((position.X - origin.X) / spaceX), kept((origin.Y - position.Y) / spaceY)};
}

Engine::Vector3 GameView::ToWorld(Model::Field::BoardPoint point) const {
    const IFieldAreaView* area = _fieldAreaView.Get();
    if (!area) {
        return {};
    }
    const Engine::Vector3 origin = area->GetPos(0, 0);
    const float spaceX = area->GetPos(0, 1).X - origin.X;
    const float spaceY = origin.Y - area->GetPos(1, 0).Y;
    // The inverse of ToBoard: with the same origin and spacing, (2.5, 2) goes back to (0.5, 1).
    // Depth is not carried over; Z is 0.
    return {origin.X + spaceX * point.X, origin.Y - spaceY * point.Y, 0.0F};
}

Engine::Vector3 GameView::CellPosition(int index) const {
    const IFieldAreaView* area = _fieldAreaView.Get();
    const CellCoords cell = _gamePlayManager.GameField().Field().GetIndices(index);
    // GetPos takes the row first, so Y goes before X.
    return area ? area->GetPos(cell.Y, cell.X) : Engine::Vector3{};
}

// ---- disposal -----------------------------------------------------------------

void GameView::Dispose() {
    if (_isDisposed) {
        return;
    }
    _isDisposed = true;
    *_alive = false;
    // A hold in progress is the session's; its views go with the board.
    _heldViews.clear();
    _subscriptions.Dispose();
    _cellViewListeners.clear();
    if (BoardKeys* keys = _keys.Get()) {
        keys->Detach();
        _scene.Destroy(keys->GetGameObject());
    }

    if (IFieldAreaView* area = FieldAreaView()) {
        area->Dispose();
    }
    _fieldAreaView.Reset();
    if (Common::Timeline* timeline = _timeline.Get()) {
        timeline->Dispose();
    }
    if (Engine::GameObject* object = _gameView.Get()) {
        _scene.Destroy(*object);
    }
}

}  // namespace Tessera::View
