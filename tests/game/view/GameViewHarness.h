/*
 * Runs a real game view and play session on a 5 × 5 board without rendering, so tests can read
 * what the view asked for and when. The fixture registers a fake board under the view's template
 * path, then builds the session and the view on top of it. View actions go through a callback to
 * the session, while the board answers geometry queries, keeps cell views by slot and moves them
 * along each scene frame. Requests to the board land in its journal and game events in the
 * fixture's list, both stamped with scene time. A test calls Start or StartGame first, since the
 * board has no geometry until its background is spawned.
 */
#pragma once

#include "common/inventory/BaseConsumableItemConfig.h"
#include "common/inventory/Inventory.h"
#include "common/inventory/StarterSetConsumablesConfig.h"
#include "common/resources/ResourcesManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ManualClock.h"
#include "engine/core/MessageBus.h"
#include "engine/core/RandomGenerator.h"
#include "engine/scene/Component.h"
#include "engine/scene/FrameDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/configs/GamePlayConfig.h"
#include "game/configs/LevelsConfig.h"
#include "game/configs/LinesConfig.h"
#include "game/configs/TutorialFieldConfig.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/PlaySession.h"
#include "game/model/Field.h"
#include "game/model/FieldConfig.h"
#include "game/model/GameField.h"
#include "game/model/IBlockGenerator.h"
#include "game/profile/ITutorialManager.h"
#include "game/profile/MemoryUserProfile.h"
#include "game/view/GameView.h"
#include "game/view/ICellView.h"
#include "game/view/IFieldAreaView.h"
#include "tests/game/gameplay/ManagerFixture.h"
#include "tests/game/gameplay/RulesTestSupport.h"
#include "tests/game/model/BoardText.h"
#include "tests/support/AssetsFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tessera::Tests {

// What the fake board was asked to show, with the game time of the request.
struct Shown {
    double Time;
    std::string What;
};

// Declared ahead because cell views hold a reference to the board. Move and EffectMerge call into
// it, so their bodies come after the board's class.
class FakeFieldAreaView;

// A cell view without pixels: glides are played linearly against the frame
// time by the fake board, effects take a fixed time, and what was asked is
// written to the board's journal. Its position is kept relative to the view
// it is attached to, so an attached view travels with its parent.
class FakeCellView final : public View::ICellView {
public:
    static constexpr double MergeEffectTime = 0.3;
    static constexpr double RemoveEffectTime = 0.4;

    FakeCellView(FakeFieldAreaView& board, std::shared_ptr<Model::Field::CellData> piece, Engine::Vector3 position, int number)
        : Piece(std::move(piece)), _board(board), _local(position), _uid(std::to_string(number)) {}

    bool IsDestroyed() const override { return Destroyed; }
    int Index() const override { return Piece->Index(); }
    Engine::Vector3 Position() const override { return Parent ? Parent->Position() + _local : _local; }
    // The captured flag lives in the shared piece rather than in the view, so whoever holds the
    // piece sees the same state.
    bool IsCaptured() const override { return Piece->IsCaptured(); }
    void SetIsCaptured(bool isCaptured) override { Piece->SetIsCaptured(isCaptured); }
    // Moves the view only while its piece is captured; otherwise the call is dropped, and glides,
    // which go through Place, are what shifts it.
    void SetPosition(Engine::Vector3 position) override {
        if (Piece->IsCaptured()) {
            Place(position);
        }
    }
    void Move(Engine::Vector3 position, float duration, std::function<void()> completed) override;
    // Runs the callback at once when nothing glides, otherwise holds it until the last glide ends
    // or is killed. Effects in flight do not delay it.
    void Method(std::function<void()> callback) override {
        if (_glides.empty()) {
            callback();
        } else {
            _waiting.push_back(std::move(callback));
        }
    }
    void AttachTo(View::ICellView& parent) override {
        // The world position is read before the parent changes, so attaching does not make the
        // view jump. A view at x = 2 attached to a parent at x = 1 gets a local x of 1; when the
        // parent then moves to x = 5, the view stands at 6.
        const Engine::Vector3 world = Position();
        Parent = dynamic_cast<FakeCellView*>(&parent);
        Place(world);
    }

    BeginDragEvent& BeginDrag() override { return _beginDrag; }
    DragEvent& Drag() override { return _drag; }
    EndDragEvent& EndDrag() override { return _endDrag; }
    CancelDragEvent& CancelDrag() override { return _cancelDrag; }
    const std::string& Uid() const override { return _uid; }
    void SetValue(int value) override;
    void SetLinked() override { ++LinkRefreshes; }
    void EffectMerge(std::function<void()> callback) override;
    // A destroyed view answers at once: the board's Update no longer advances it, so a queued
    // effect would never finish and its callback would be lost.
    void RemoveEffect(std::function<void()> callback) override {
        if (Destroyed) {
            callback();
            return;
        }
        _effects.push_back({RemoveEffectTime, std::move(callback)});
    }
    void CompleteTweens() override {
        // Loops because a completion callback may start the next glide of a chain. The huge step
        // carries each glide to its end whatever its duration.
        while (!_glides.empty()) {
            AdvanceGlides(1e9);
        }
        RunWaiting();
    }
    // Leaves the view where it stands and drops the glides without their completion callbacks.
    // Callbacks queued by Method still run, and effects keep counting down.
    void KillTweens() override {
        _glides.clear();
        RunWaiting();
    }
    void SetVisible(bool isVisible) override { IsVisible = isVisible; }
    // Only marks the view. The board drops it from its frame list in Update, and other holders of
    // the shared pointer can still read it.
    void Destroy() override { Destroyed = true; }

    // One frame of the glides and effects in flight.
    void Advance(double delta) {
        // Glides go first, so an effect ending in the same frame already finds the view at its new
        // position.
        AdvanceGlides(delta);
        for (auto& effect : _effects) {
            effect.Left -= delta;
        }
        // The list is taken out before any callback runs, since a callback may request another
        // effect and grow _effects. An effect added that way loses no time until the next frame.
        auto effects = std::move(_effects);
        _effects.clear();
        for (auto& effect : effects) {
            // The tolerance absorbs rounding: subtracting the frame step many times may leave a
            // tiny remainder instead of zero, which would delay the end by a frame.
            if (effect.Left <= 1e-9) {
                effect.Done();
            } else {
                _effects.push_back(std::move(effect));
            }
        }
        // Checked after the callbacks above, so a completion that starts a new glide keeps the
        // waiting callbacks held until that one ends too.
        if (_glides.empty()) {
            RunWaiting();
        }
    }
    bool IsGliding() const { return !_glides.empty(); }
    // Takes a world position whether or not there is a parent and stores it relative to the parent
    // if there is one.
    void Place(Engine::Vector3 world) { _local = Parent ? world - Parent->Position() : world; }

    std::shared_ptr<Model::Field::CellData> Piece;
    // Not owned. It is read on every Position call, so the parent has to outlive the attachment;
    // the board's AddChildCell clears it.
    FakeCellView* Parent = nullptr;
    bool IsVisible = true;
    bool Destroyed = false;
    int LinkRefreshes = 0;
    int ShownValue = 0;

private:
    void AdvanceGlides(double delta) {
        auto glides = std::move(_glides);
        _glides.clear();
        // Completions are collected and run after the loop, so each one sees the view after all
        // its glides have moved for this frame.
        std::vector<std::function<void()>> finished;
        for (auto& glide : glides) {
            glide.Elapsed += delta;
            // A glide with no duration ends on its first frame, which also avoids dividing by
            // zero. With a duration of 0.1 and 0.05 elapsed, t is 0.5 and the view is halfway.
            const double t = glide.Duration > 0.0F ? std::min(1.0, glide.Elapsed / glide.Duration) : 1.0;
            // The endpoints are world positions, so a parent that moves meanwhile does not bend
            // the path.
            Place(glide.From + (glide.To - glide.From) * static_cast<float>(t));
            if (t >= 1.0) {
                finished.push_back(std::move(glide.Completed));
            } else {
                _glides.push_back(std::move(glide));
            }
        }
        // Glides requested by these callbacks are appended to the ones still running.
        for (auto& callback : finished) {
            // Move accepts an empty function, and calling one would throw.
            if (callback) {
                callback();
            }
        }
    }

    struct Glide {
        Engine::Vector3 From;
        Engine::Vector3 To;
        float Duration;
        double Elapsed;
        std::function<void()> Completed;
    };
    struct Effect {
        double Left;
        std::function<void()> Done;
    };

    void RunWaiting() {
        // The queue is emptied first, so a callback that calls Method again during a new glide
        // queues for later instead of changing the list being walked.
        auto waiting = std::move(_waiting);
        _waiting.clear();
        for (auto& callback : waiting) {
            callback();
        }
    }

    FakeFieldAreaView& _board;
    Engine::Vector3 _local;
    std::string _uid;
    std::vector<Glide> _glides;
    std::vector<Effect> _effects;
    std::vector<std::function<void()>> _waiting;
    BeginDragEvent _beginDrag;
    DragEvent _drag;
    EndDragEvent _endDrag;
    CancelDragEvent _cancelDrag;
};

// The board's geometry and view table as the game describes them, with
// glides advanced every frame and a journal of what was asked.
class FakeFieldAreaView final : public Engine::Component, public View::IFieldAreaView {
public:
    void Setup(GamePlay::IGamePlayManager& gamePlayManager) override {
        // Points into the manager's field rather than copying, so that field must outlive the
        // board's use of it. The layout, index and CellAt calls rely on this having run.
        _grid = &gamePlayManager.GameField().Field().Config();
        _cells.assign(static_cast<std::size_t>(_grid->Dimensions()), nullptr);
    }
    void SpawnBackground(Engine::Vector3 offset, float spaceX, float spaceY) override {
        _spaceX = spaceX;
        _spaceY = spaceY;
        // Centres the columns on x = 0 and the rows on offset.Y; offset.X is not used. With 5
        // columns spaced 1 apart, the first centre is at -0.5 * 4 = -2 and the last at 2.
        _start = {-_spaceX / 2.0F * static_cast<float>(_grid->CountColumns() - 1),
                  offset.Y + _spaceY / 2.0F * static_cast<float>(_grid->CountRows() - 1), 0.0F};
        IsLaidOut = true;
        Note("SpawnBackground");
    }
    // Row 0 is the top row, so y falls as the row number grows.
    Engine::Vector3 GetPos(int row, int col) const override {
        return {_start.X + _spaceX * static_cast<float>(col), _start.Y - _spaceY * static_cast<float>(row), 0.0F};
    }
    // Inverse of GetPos, giving the cell whose centre is nearest, as column then row. With spacing
    // 1 and the first centre at x = -2, x = -1.6 gives ceil(-0.1) = 0 and x = -1.4 gives ceil(0.1)
    // = 1. A point exactly between two cells goes to the lower number. Nothing is clamped, so
    // points off the board give numbers outside the grid.
    Model::Field::CellCoords GetIndicesFromPosition(Engine::Vector3 position) const override {
        return {static_cast<int>(std::ceil((position.X - _start.X - _spaceX / 2.0F) / _spaceX)),
                static_cast<int>(std::ceil((_start.Y - (position.Y + _spaceY / 2.0F)) / _spaceY))};
    }
    std::shared_ptr<View::ICellView> SpawnCell(const std::shared_ptr<Model::Field::CellData>& cell, Engine::Vector3 position,
                                               int index) override {
        auto view = std::make_shared<FakeCellView>(*this, cell, position, ++_created);
        view->SetValue(cell->Value());
        // Every view joins the frame list, but only one with a valid index also takes a slot. A
        // view spawned outside the board still animates.
        _all.push_back(view);
        if (IsSlot(index)) {
            _cells[static_cast<std::size_t>(index)] = view;
        }
        Note(fmt::format("Spawn {} at {} from row {}", cell->Value(), index, GetIndicesFromPosition(position).Y));
        return view;
    }
    std::shared_ptr<View::ICellView> GetCell(int index) const override { return Fake(index); }
    // Searches by the index the piece itself reports, while GetCell goes by slot. The two differ
    // when a piece's index has changed and its view has not yet been swapped to the matching slot.
    std::shared_ptr<View::ICellView> FindCell(int index) const override {
        for (const auto& view : _cells) {
            if (view && !view->Destroyed && view->Index() == index) {
                return view;
            }
        }
        return nullptr;
    }
    // Empties the slot without destroying the view, which stays in the frame list so its glides
    // and effects can finish.
    void RemoveCell(int index) override {
        if (IsSlot(index)) {
            _cells[static_cast<std::size_t>(index)] = nullptr;
        }
    }
    std::shared_ptr<View::ICellView> SwapCells(int indexFrom, int indexTo) override {
        if (!IsSlot(indexFrom) || !IsSlot(indexTo)) {
            return nullptr;
        }
        // Swaps even if one slot is empty. The result is the view that came from indexFrom, or
        // null if there was no live one.
        std::swap(_cells[static_cast<std::size_t>(indexFrom)], _cells[static_cast<std::size_t>(indexTo)]);
        return Fake(indexTo);
    }
    CellViews RemoveBottomLines(const std::vector<int>& indices) override {
        CellViews removed;
        for (int index : indices) {
            // The view is collected before its slot is cleared. Slots that are empty or hold a
            // destroyed view are cleared too but add nothing to the result.
            if (auto view = Fake(index)) {
                removed.push_back(view);
            }
            RemoveCell(index);
        }
        return removed;
    }
    void EffectRemoveBottomLines(const CellViews& views) override {
        Note(fmt::format("RemoveRows {}", views.size()));
        RemoveRow(views);
    }
    void RemoveRow(const CellViews& views) override {
        for (const auto& view : views) {
            // The callback holds the view, keeping it alive until the effect ends even if nothing
            // else does. Glides are killed first, which lets callbacks waiting in Method run
            // before the view is marked destroyed.
            view->RemoveEffect([view] {
                view->KillTweens();
                view->SetVisible(false);
                view->Destroy();
            });
        }
    }
    void AddChildCell(View::ICellView& view) override {
        // The cast to a reference throws for a view of another type, unlike the pointer cast in
        // AttachTo, which yields null. As there, the world position is read before the parent is
        // cleared, so the view stays in place.
        auto& fake = dynamic_cast<FakeCellView&>(view);
        const Engine::Vector3 world = fake.Position();
        fake.Parent = nullptr;
        fake.Place(world);
    }
    void CleanUp() override {
        // Reaches only views that still hold a slot. Views already taken out, such as rows playing
        // their removal effect, are left to finish.
        for (auto& view : _cells) {
            if (view) {
                view->Destroy();
                view = nullptr;
            }
        }
    }
    void Dispose() override {
        IsDisposed = true;
        CleanUp();
        GetScene().Destroy(GetGameObject());
    }
    void SetReducedMotion(bool isReduced) override { IsReducedMotion = isReduced; }

    // Treats a destroyed view still sitting in its slot as an empty slot, so callers get a live
    // view or null.
    std::shared_ptr<FakeCellView> Fake(int index) const {
        if (!IsSlot(index)) {
            return nullptr;
        }
        const auto& view = _cells[static_cast<std::size_t>(index)];
        return view && !view->Destroyed ? view : nullptr;
    }
    void Note(std::string what) { Journal.push_back({GetTime().TimeSinceStart(), std::move(what)}); }
    // The cell a world point lies on, -1 outside the board.
    int CellAt(Engine::Vector3 position) const { return _grid->GetIndex(GetIndicesFromPosition(position)); }
    // Leaves out the times, for tests that compare only the order of requests.
    std::vector<std::string> JournalTexts() const {
        std::vector<std::string> texts;
        for (const auto& entry : Journal) {
            texts.push_back(entry.What);
        }
        return texts;
    }

    std::vector<Shown> Journal;
    bool IsLaidOut = false;
    bool IsDisposed = false;
    bool IsReducedMotion = false;

protected:
    void Update() override {
        const double delta = GetTime().DeltaTime();
        // A view may be made during another's callback: walk a copy.
        const auto views = _all;
        for (const auto& view : views) {
            // Tested for each view as its turn comes, because a callback of an earlier view may
            // have destroyed this one within the same frame.
            if (!view->Destroyed) {
                view->Advance(delta);
            }
        }
        // Done after the walk, so views destroyed by this frame's callbacks leave the list at
        // once.
        std::erase_if(_all, [](const auto& view) { return view->Destroyed; });
    }

private:
    bool IsSlot(int index) const { return index >= 0 && index < static_cast<int>(_cells.size()); }

    const Model::Field::IFieldConfig* _grid = nullptr;
    // Views by board slot, null where there is none.
    std::vector<std::shared_ptr<FakeCellView>> _cells;
    // Views advanced each frame, including those no longer in a slot; they leave once destroyed.
    std::vector<std::shared_ptr<FakeCellView>> _all;
    Engine::Vector3 _start;
    float _spaceX = 0.0F;
    float _spaceY = 0.0F;
    int _created = 0;
};

// Starts from the current world position and journals the target as a cell index, -1 if it is off
// the board. A new glide does not replace a running one: both advance, and the later in the list
// sets the final position. On a destroyed view the request is dropped and the completion is never
// called.
inline void FakeCellView::Move(Engine::Vector3 position, float duration, std::function<void()> completed) {
    if (Destroyed) {
        return;
    }
    _board.Note(fmt::format("Move {} to {}", Piece->Value(), _board.CellAt(position)));
    _glides.push_back({Position(), position, duration, 0.0, std::move(completed)});
}

inline void FakeCellView::SetValue(int value) {
    // Kept apart from Piece->Value(), so a test can tell the number the view was told to show from
    // the one the model holds.
    ShownValue = value;
}

// Like RemoveEffect, it calls back at once on a destroyed view, so a chain waiting for the effect
// can go on.
inline void FakeCellView::EffectMerge(std::function<void()> callback) {
    if (Destroyed) {
        callback();
        return;
    }
    _board.Note(fmt::format("MergeEffect {}", Piece->Value()));
    _effects.push_back({MergeEffectTime, std::move(callback)});
}

// A finger on one cell view, reporting as the engine's pointer does: the
// press, then a drag step for every movement (its direction worked out from
// the movement, small components dropped), then the release.
class Finger {
public:
    void Press(FakeCellView& view, Engine::Vector3 position) {
        // State is set before the event is raised, so a handler that asks the finger for its
        // position gets the press point.
        _view = &view;
        _last = position;
        _isDown = true;
        view.BeginDrag().Raise(view, position);
    }
    void MoveTo(Engine::Vector3 position) {
        // Movement counts only while the press has led to a capture. A refused press, or a capture
        // that has ended, raises nothing and leaves the last position unchanged.
        if (!_view || !_isDown || !_view->IsCaptured()) {
            return;
        }
        const Engine::Vector3 moved = position - _last;
        const float length = std::sqrt(moved.X * moved.X + moved.Y * moved.Y);
        View::DragDirection direction;
        if (length > 0.0F) {
            const float x = moved.X / length;
            const float y = moved.Y / length;
            // A component under a fifth of the movement's length counts as zero. Y is flipped to
            // match rows counted downwards, so moving up gives -1. A move of (3, -0.5) has length
            // about 3.04 and parts 0.99 and -0.16, giving X = 1, Y = 0; a move of (1, 1) gives X =
            // 1, Y = -1.
            direction.X = std::abs(x) < 0.2F ? 0 : (x > 0.0F ? 1 : -1);
            direction.Y = std::abs(y) < 0.2F ? 0 : (y > 0.0F ? -1 : 1);
        }
        _last = position;
        _view->Drag().Raise(*_view, position, direction);
    }
    void Release() { Release(_last); }
    // Raises the end of the drag whether or not the piece is still captured. The point given goes
    // only to the handlers; Position() keeps the last movement.
    void Release(Engine::Vector3 position) {
        if (!_view) {
            return;
        }
        _isDown = false;
        _view->EndDrag().Raise(*_view, position);
    }
    // The system takes the touch back.
    void Cancel() {
        if (!_view) {
            return;
        }
        _isDown = false;
        _view->CancelDrag().Raise(*_view);
    }
    Engine::Vector3 Position() const { return _last; }

private:
    FakeCellView* _view = nullptr;
    Engine::Vector3 _last;
    bool _isDown = false;
};

using TestProfile = Profile::MemoryUserProfile;

struct NoTutorial final : Tutorial::ITutorialManager {
    bool IsActiveTutorial() const override { return false; }
};

// Durations of the test config, in seconds.
struct Durations {
    static constexpr float Fall = 0.06F;
    static constexpr float Move = 0.1F;  // automatic merges and push-ups
    static constexpr float Spawned = 0.2F;
    static constexpr float SmoothPlace = 0.1F;
    static constexpr float Force = 0.12F;
    static constexpr float SpawnLines = 2.0F;
    static constexpr float Froze = 0.5F;
    // Goes into the config only. Fake cells time their removal with RemoveEffectTime.
    static constexpr float RemoveLinesEffect = 0.6F;
};

// One play screen on a 5 × 5 board without the play state: a game in
// progress over a board the test draws, the game view over the fake board,
// and the view's actions handed straight to the session, as the play state's
// one path does. Each frame is one fixed step of the session's game
// time. Its game starts only where a test asks for it (StartGame): a started
// game brings a line at once to a board with no two equal pieces left, as
// most of the boards drawn here are.
class GameViewFixture : public ::testing::Test {
protected:
    static constexpr double Frame = Engine::Time::FixedDeltaTime;

    GameViewFixture() {
        // Registered before the view is created further down, so that asking for this template
        // path yields the fake board.
        templates.Register(View::GameView::FieldAreaViewPath, [](Engine::Scene& world) -> Engine::GameObject& {
            Engine::GameObject& object = world.CreateGameObject("FieldAreaView");
            object.AddComponent<FakeFieldAreaView>();
            return object;
        });
        const auto item = [](const char* uid) {
            return std::make_shared<const Common::BaseConsumableItemConfig>(uid, Common::StorageType::Undefined, "", "");
        };
        config = MakeGamePlayConfig([](Configs::GamePlayConfigData& data) {
            data.TimeFallBlock = Durations::Fall;
            data.TimeMoveBlock = Durations::Move;
            data.TimeMoveSpawnedBlock = Durations::Spawned;
            data.TimeSmoothPlaceBlock = Durations::SmoothPlace;
            data.TimeMoveBlockForce = Durations::Force;
            data.TimeSpawnLines = Durations::SpawnLines;
            data.TimeFroze = Durations::Froze;
            data.DurationEffectBoosterRemoveLines = Durations::RemoveLinesEffect;
            data.NumberLinesSpawn = 1;
            data.NumberLinesStartGame = 1;
            data.MinNumberValue = 3;
            data.MergeClip = std::make_shared<const Configs::AudioClipConfig>("MergeClipConfig", "Sounds/Merge", 0.7F, false, false);
            data.DropClip = std::make_shared<const Configs::AudioClipConfig>("DropClipConfig", "Sounds/Drop", 0.6F, false, false);
            data.LineArriveClip =
                std::make_shared<const Configs::AudioClipConfig>("LineArriveClipConfig", "Sounds/LineArrive", 0.7F, false, false);
        });

        GamePlay::GamePlayTables tables{
            std::make_shared<const Configs::LinesConfig>(Configs::LinesConfig::DefaultTable()),
            std::make_shared<const Configs::LevelsConfig>(std::vector<Common::ConsumableData>{{1, item("Froze")}},
                                                          std::vector<Common::ConsumableData>{{1, item("Remove3Line")}},
                                                          std::vector<Configs::LevelScoreData>{{1, 100}}),
            std::make_shared<const Configs::TutorialFieldConfig>(Configs::TutorialFieldConfig::DefaultFields()),
        };
        // The generators share script and generatorCalls with the fixture, so a test can queue
        // rows and inspect the calls at any time. The requested kind is ignored: all kinds draw
        // from the same script.
        session = std::make_unique<GamePlay::PlaySession>(
            GamePlay::PlaySessionSetup{GamePlay::GameMode::Endless(), *config, grid, tutorial, bus, profile, random, std::move(tables),
                                       nullptr, nullptr, [this](GamePlay::GamePlayManager::GeneratorKind) {
                                           return std::make_unique<ScriptedGenerator>(grid, script, generatorCalls);
                                       }});
        manager = &session->GamePlayManager();
        // The play state's one path to the session, noting the drags it hands on.
        view = std::make_unique<View::GameView>(
            *session,
            [this](const GamePlay::PlayAction& action) {
                const GamePlay::DragSession& drag = session->Drag();
                // Read before Apply, while the drag is still as the action found it. A drop is
                // noted with the cell under its point, a cancelled drag with the cell of its root.
                const int dropIndex =
                    action.Type == GamePlay::PlayAction::Kind::Drop ? drag.DropAt(action.Point).Index : drag.IndexRootCell();
                // A refused action returns here, so it leaves no event and the view learns of the
                // refusal.
                if (!session->Apply(action)) {
                    return false;
                }
                if (action.Type == GamePlay::PlayAction::Kind::Capture) {
                    Note(fmt::format("Captured {}", action.Index));
                } else if (action.Type == GamePlay::PlayAction::Kind::Drop || action.Type == GamePlay::PlayAction::Kind::CancelDrag) {
                    Note(fmt::format("Dropped {}", dropIndex));
                }
                return true;
            },
            resourcesManager, *config, scene);
        // Owned by the scene object, not by the fixture. The cast gives null if the view's board
        // is not the fake one.
        board = dynamic_cast<FakeFieldAreaView*>(view->FieldAreaView());

        wiring += manager->Spawning().Subscribe([this] { Note("Spawning"); });
        wiring += view->MoveCompleted().Subscribe([this](int from, int to) { Note(fmt::format("MoveCompleted {}>{}", from, to)); });
        // The session looks for a move left after every reported change that removed no rows.
        wiring += session->FieldChanged().Subscribe([this](const GamePlay::UpdateData& update) {
            if (update.RemoveLines == 0) {
                Note("CheckSpawn");
            }
        });
    }

    ~GameViewFixture() override {
        // Subscriptions go first because their callbacks write to this fixture. The view goes
        // before the session, which it was built on and to which its action callback refers.
        wiring.Dispose();
        view.reset();
        session.reset();
    }

    // Frames of one fixed step each, the session's game time with them.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The scene moves before the session, so what the session reports in a step carries
            // the time of the frame just drawn, and views spawned then start gliding on the next
            // one.
            frames.Step(Frame);
            session->Step(Frame);
        }
    }
    void SceneFrames(int count) {
        for (int i = 0; i < count; ++i) {
            frames.Step(Frame);
        }
    }
    // Game time enough for the spawn clock to bring its line now.
    void SpawnNow() { session->Step(static_cast<double>(config->TimeSpawnLines()) - session->SpawnClock()); }
    // Lays out the board, then loads the drawn one as a saved board is loaded
    // and lets its views slide into place, game time standing meanwhile.
    void Start(const std::vector<std::string>& rows) {
        // Gives the view frames to spawn its background. Until then the spacing is zero, and
        // working out a cell from a position would divide by it.
        SceneFrames(6);
        ASSERT_TRUE(board->IsLaidOut);
        // The board is drawn on a separate field, and only its level data is handed to the
        // session's.
        Model::Field::FieldConfig scratchGrid{grid.CountColumns(), grid.CountRows()};
        Model::Field::Field scratch{scratchGrid};
        Model::Field::GameField scratchBoard{scratch, false};
        const auto drawn = DrawBoard(scratch, rows);
        session->GameField().SetLevelData(scratchBoard.GetLevelData());
        SceneFrames(20);
        // Cleared last, so tests see only what happens after the board has settled.
        events.clear();
        board->Journal.clear();
    }
    // The drawn board as Start shows it, and the game on it started: the
    // line clock counts from here.
    void StartGame(const std::vector<std::string>& rows) {
        Start(rows);
        // Comes after Start has cleared both lists, so whatever starting the game reports is kept
        // for the test.
        session->Start();
    }
    std::vector<std::string> Board() const { return BoardRows(session->GameField().Field()); }
    int At(int x, int y) const { return grid.GetIndex(x, y); }
    std::shared_ptr<FakeCellView> ViewAt(int x, int y) const { return board->Fake(At(x, y)); }
    // Takes column then row like At, while GetPos wants the row first. Pos(4, 0) is the top right
    // cell.
    Engine::Vector3 Pos(int x, int y) const { return board->GetPos(y, x); }
    double Now() const { return scene.GetTime().TimeSinceStart(); }
    void Note(std::string what) { events.push_back({Now(), std::move(what)}); }
    std::vector<std::string> EventTexts() const {
        std::vector<std::string> texts;
        for (const auto& event : events) {
            texts.push_back(event.What);
        }
        return texts;
    }
    // Returns the first match, or null. The pointer leads into events, so it may dangle after
    // another Note or a Start.
    const Shown* FindEvent(const std::string& what) const {
        const auto found = std::find_if(events.begin(), events.end(), [&](const Shown& event) { return event.What == what; });
        return found == events.end() ? nullptr : &*found;
    }

    // Members are built in the order declared, and several take references to earlier ones: the
    // scene needs app, frames needs scene and clock, and profile needs bus. Keep that order when
    // adding or moving any.
    Engine::Application app;
    Engine::ManualClock clock;
    Engine::Scene scene{app};
    Engine::FrameDriver frames{scene, clock};
    Engine::TemplateRegistry templates;
    Engine::Resources resources{AssetsFolder()};
    Common::ResourcesManager resourcesManager{resources, templates, scene};
    Engine::MessageBus bus;
    Model::Field::FieldConfig grid{5, 5};
    std::shared_ptr<const Configs::GamePlayConfig> config;
    TestProfile profile{bus};
    NoTutorial tutorial;
    // A fixed seed keeps runs repeatable.
    Engine::RandomGenerator random{1};
    std::shared_ptr<std::deque<std::vector<std::string>>> script = std::make_shared<std::deque<std::vector<std::string>>>();
    std::shared_ptr<std::vector<ScriptedGenerator::Call>> generatorCalls = std::make_shared<std::vector<ScriptedGenerator::Call>>();
    std::unique_ptr<GamePlay::PlaySession> session;
    // The session's.
    GamePlay::IGamePlayManager* manager = nullptr;
    std::unique_ptr<View::GameView> view;
    FakeFieldAreaView* board = nullptr;
    Engine::CompositeSubscription wiring;
    std::vector<Shown> events;
    Finger finger;
};

}  // namespace Tessera::Tests
