/*
 * Lays out the board, converts between cells and world points, and keeps a slot table of the piece
 * views it spawns. Setup has to run first, because it sets the row and column counts and sizes
 * both tables; SpawnBackground then derives the spacing and start position on which the position
 * lookups and the clipping rest. The table holds pieces weakly, so it never keeps a view alive,
 * and reads go through a helper that filters out dead ones. Removing a row has two stages: the
 * slots are emptied at once, while the views live on until their effect ends and its callback
 * destroys them. Look and motion settings are kept as flags, pushed to the views present and
 * handed to each new one.
 */
#include "game/view/FieldAreaView.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipRect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "game/audio/SoundRequest.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/gameplay/IGamePlayManager.h"
#include "game/model/IGameField.h"
#include "game/profile/IGameSettings.h"
#include "game/view/Board.h"
#include "game/view/CellView.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Tessera::View {

namespace {

// A point exactly half-way between two cells must go to the left or upper
// one even when the arithmetic lands a hair past half-way.
constexpr float HalfWayTolerance = 1e-4F;
// Far beyond any board, and well inside what an int holds.
constexpr float CoordinateLimit = 1.0e6F;

// Rounds up, so a value in (n - 1, n] gives n: 1.5 gives 2, and exactly 2.0 also gives 2 thanks to
// the tolerance. The clamp comes before the cast because converting a float outside the range of
// int is undefined; NaN and infinity are caught first and give -1, which is no cell.
int CellCoordinate(float cells) {
    if (!std::isfinite(cells)) {
        return -1;
    }
    return static_cast<int>(std::ceil(std::clamp(cells - HalfWayTolerance, -CoordinateLimit, CoordinateLimit)));
}

// Yields null for an expired or destroyed view. The qualified call skips CellView's own override,
// so a view merely marked by DebugDestroy still counts as live here and can still be found and
// destroyed.
std::shared_ptr<CellView> Live(const std::weak_ptr<CellView>& weak) {
    auto view = weak.lock();
    return view && !view->Engine::Component::IsDestroyed() ? view : nullptr;
}

}  // namespace

// Scene objects are kept as handles and looked up again at each use, so a missing container or
// effect turns off the step that needs it. Each template is reset first, so parts without one also
// clear the one set before.
void FieldAreaView::SetParts(Parts parts) {
    _templateBackground.reset();
    if (parts.TemplateBackground) {
        _templateBackground.emplace(*parts.TemplateBackground);
    }
    _templateCellView.reset();
    if (parts.TemplateCellView) {
        _templateCellView.emplace(*parts.TemplateCellView);
    }
    _parentForBackCell = Engine::HandleOf(parts.ParentForBackCell);
    _parentForCells = Engine::HandleOf(parts.ParentForCells);
    _deleteSFXRoot = Engine::HandleOf(parts.DeleteSFXRoot);
}

// Keeps a pointer to the manager, which must therefore stay alive while row removals are still
// requested. Negative sizes become 0. The table length comes from Dimensions, not from rows times
// columns, and it is what slot indices are checked against.
void FieldAreaView::Setup(GamePlay::IGamePlayManager& gamePlayManager) {
    _gamePlayManager = &gamePlayManager;
    const Model::Field::IFieldConfig& config = gamePlayManager.GameField().Field().Config();
    _rows = std::max(config.CountRows(), 0);
    _columns = std::max(config.CountColumns(), 0);
    const auto count = static_cast<std::size_t>(std::max(config.Dimensions(), 0));
    _boards.assign(count, {});
    _cells.assign(count, {});
}

void FieldAreaView::SpawnBackground(Engine::Vector3 offset, float spaceX, float spaceY) {
    const Engine::Vector2 scale = GetTransform().LocalScale();
    _spaceX = scale.X * spaceX;
    _spaceY = scale.Y * spaceY;
    _halfSpaceX = _spaceX / 2.0F;
    _halfSpaceY = _spaceY / 2.0F;
    // Centres the columns on x = 0 and the rows on offset.Y. With 4 columns spaced 1 apart the
    // first centre is -0.5 * 3 = -1.5 and the last is 1.5; rows start at the top and go down.
    _startPosition.X = -_halfSpaceX * static_cast<float>(_columns - 1);
    _startPosition.Y = offset.Y + _halfSpaceY * static_cast<float>(_rows - 1);
    _startPosition.Z = 0.0F;

    // Laid out again (a new board size), the old tiles go first.
    for (auto& board : _boards) {
        if (Board* tile = board.Get()) {
            GetScene().Destroy(tile->GetGameObject());
        }
        board = {};
    }
    Engine::GameObject* container = _parentForBackCell.Get();
    if (_templateBackground && container) {
        for (int i = 0; i < _rows; ++i) {
            for (int j = 0; j < _columns; ++j) {
                // Row-major index, the same numbering that ShowTileLook takes apart again: with 4
                // columns, row 1 and column 2 give 6.
                const int index = j + i * _columns;
                Engine::GameObject* tile = _templateBackground->Instantiate(GetScene());
                if (!tile) {
                    return;
                }
                tile->SetParent(container);
                tile->GetTransform().SetLocalScale({1.0F, 1.0F});
                tile->GetTransform().SetPosition(GetPos(i, j));
                tile->SetName(fmt::format("Board_{0}_{1}_{2}", j, i, index));
                tile->SetActive(true);
                auto* board = tile->GetComponent<Board>();
                if (!board) {
                    continue;
                }
                // The template's own picture is remembered before ShowTileLook can replace it;
                // otherwise there would be nothing to return to when high contrast is switched
                // off.
                if (!board->PlainSprite) {
                    if (const auto* picture = tile->GetComponentInChildren<Engine::SpriteRenderer>(true)) {
                        board->PlainSprite = picture->GetSprite();
                    }
                }
                ShowTileLook(*board, index);
                if (index < static_cast<int>(_boards.size())) {
                    _boards[static_cast<std::size_t>(index)] = board->GetHandle<Board>();
                }
            }
        }
    }
    ClipCellsToBoard();
    // The confetti of a removed row bursts along the bottom of the board.
    if (Engine::GameObject* effect = _deleteSFXRoot.Get()) {
        // Only the height follows the board. X is 0 because the columns are centred there, and the
        // effect keeps its own depth.
        const Engine::Vector3 bottom = GetPos(_rows - 1, 0);
        effect->GetTransform().SetPosition({0.0F, bottom.Y, effect->GetTransform().Position().Z});
    }
}

void FieldAreaView::ClipCellsToBoard() {
    Engine::GameObject* cells = _parentForCells.Get();
    if (!cells || _rows <= 0 || _columns <= 0) {
        return;
    }
    // A new line slides in from below the board and a removed one slides out
    // sideways: only what is over the board shows, never the buttons under it.
    const Engine::Vector3 topLeft = GetPos(0, 0);
    // GetPos gives cell centres, so the corners are pushed out by half a spacing to take in the
    // whole outer cells: a 4 by 4 board with spacing 1 around the origin spans -2 to 2 both ways.
    const Engine::Vector3 bottomRight = GetPos(_rows - 1, _columns - 1);
    const Engine::Transform& transform = cells->GetTransform();
    const Engine::Vector2 a = transform.InverseTransformPoint({topLeft.X - _halfSpaceX, topLeft.Y + _halfSpaceY});
    const Engine::Vector2 b = transform.InverseTransformPoint({bottomRight.X + _halfSpaceX, bottomRight.Y - _halfSpaceY});
    // A clip left by an earlier layout is reused, so laying out again resizes it instead of adding
    // a second one.
    auto* clip = cells->GetComponent<Engine::ClipRect>();
    if (!clip) {
        clip = &cells->AddComponent<Engine::ClipRect>();
    }
    // The corners are now in the container's local space, where a negative scale may have swapped
    // them; the minimum and the absolute difference give a proper rectangle either way.
    clip->SetLocalRect({std::min(a.X, b.X), std::min(a.Y, b.Y), std::abs(b.X - a.X), std::abs(b.Y - a.Y)});
}

Engine::Vector3 FieldAreaView::GetPos(int row, int col) const {
    return {_startPosition.X + _spaceX * static_cast<float>(col), _startPosition.Y - _spaceY * static_cast<float>(row), 0.0F};
}

// Inverse of GetPos, returned as column then row. The centre of column 2 gives 2 - 0.5 = 1.5,
// which rounds up to 2, and the edge between columns 2 and 3 gives 2. The result is not limited to
// the board: a point just left of it gives column -1, one just right of it gives the column count,
// so callers must check the range.
Model::Field::CellCoords FieldAreaView::GetIndicesFromPosition(Engine::Vector3 position) const {
    if (_spaceX <= 0.0F || _spaceY <= 0.0F) {
        // Before the board is laid out no point lies in any cell.
        return {-1, -1};
    }
    const int col = CellCoordinate((position.X - _startPosition.X - _halfSpaceX) / _spaceX);
    const int row = CellCoordinate((_startPosition.Y - (position.Y + _halfSpaceY)) / _spaceY);
    return {col, row};
}

std::shared_ptr<ICellView> FieldAreaView::SpawnCell(const std::shared_ptr<Model::Field::CellData>& cell, Engine::Vector3 position,
                                                    int index) {
    Engine::GameObject* container = _parentForCells.Get();
    if (!_templateCellView || !container) {
        Engine::Log::Error("The board has no cell template or no container for cells");
        return nullptr;
    }
    Engine::GameObject* object = _templateCellView->Instantiate(GetScene());
    if (!object) {
        return nullptr;
    }
    auto* view = object->GetComponent<CellView>();
    if (!view) {
        Engine::Log::Error("The cell template " + _templateCellView->Path() + " has no cell view");
        GetScene().Destroy(*object);
        return nullptr;
    }
    object->SetParent(container);
    object->GetTransform().SetLocalScale({1.0F, 1.0F});
    object->GetTransform().SetPosition(position);
    object->SetActive(true);
    auto shared = std::static_pointer_cast<CellView>(view->shared_from_this());
    // An index outside the table still yields a working view, but an untracked one: later look and
    // motion changes, lookups and CleanUp do not reach it.
    if (IsSlot(index)) {
        _cells[static_cast<std::size_t>(index)] = shared;
    } else {
        Engine::Log::Warning(fmt::format("A cell view for index {} lies outside the board's table", index));
    }
    view->Setup(cell);
    if (cell) {
        view->SetValue(cell->Value());
    }
    view->SetLinked();
    // The setters reach only views already in the table, so a new piece has to be given the
    // current flags here.
    view->SetReducedMotion(_isReducedMotion);
    view->SetLook(_isMarked, _isHighContrast);
    return shared;
}

void FieldAreaView::FollowSettings(Profile::IGameSettings& settings) {
    Profile::IGameSettings* followed = &settings;
    // Storing the new subscription replaces the one from an earlier call, so a single settings
    // object is followed at a time.
    _settingsChanged = settings.Changed().Subscribe([this, followed] {
        if (!IsDestroyed()) {
            SetLook(followed->IsPieceMarks(), followed->IsHighContrast());
        }
    });
    // Applies the present settings at once instead of waiting for the first change.
    SetLook(settings.IsPieceMarks(), settings.IsHighContrast());
}

void FieldAreaView::SetLook(bool isMarked, bool isHighContrast) {
    // The flags are stored before the loops because ShowTileLook reads the contrast flag from the
    // member, and SpawnCell uses both for later pieces.
    _isMarked = isMarked;
    _isHighContrast = isHighContrast;
    for (const auto& weak : _cells) {
        if (const std::shared_ptr<CellView> cell = Live(weak)) {
            cell->SetLook(isMarked, isHighContrast);
        }
    }
    for (std::size_t index = 0; index < _boards.size(); ++index) {
        if (Board* tile = _boards[index].Get()) {
            ShowTileLook(*tile, static_cast<int>(index));
        }
    }
}

void FieldAreaView::ShowTileLook(Board& tile, int index) const {
    // Row plus column decides the colour: with 4 columns, index 5 is 1 + 1 = 2, plain, and index 6
    // is 1 + 2 = 3, alternate. The column check guards the division.
    const bool isAlternate = _columns > 0 && (index / _columns + index % _columns) % 2 == 1;
    std::shared_ptr<Engine::Sprite> sprite = isAlternate ? tile.AlternateSprite : tile.PlainSprite;
    if (_isHighContrast) {
        sprite = isAlternate ? tile.ContrastAlternateSprite : tile.ContrastSprite;
    }
    // With no sprite for the wanted look the tile keeps the picture it has.
    if (!sprite) {
        return;
    }
    if (auto* picture = tile.GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>(true)) {
        picture->SetSprite(std::move(sprite));
    }
}

void FieldAreaView::SetReducedMotion(bool isReduced) {
    _isReducedMotion = isReduced;
    for (const auto& weak : _cells) {
        if (const std::shared_ptr<CellView> cell = Live(weak)) {
            cell->SetReducedMotion(isReduced);
        }
    }
}

std::shared_ptr<ICellView> FieldAreaView::GetCell(int index) const {
    return IsSlot(index) ? Live(_cells[static_cast<std::size_t>(index)]) : nullptr;
}

// Searches by the index the view itself reports, whereas GetCell goes by table slot; the two can
// differ while the table and the pieces are out of step. The first match wins.
std::shared_ptr<ICellView> FieldAreaView::FindCell(int index) const {
    for (const auto& slot : _cells) {
        if (auto view = Live(slot); view && view->Index() == index) {
            return view;
        }
    }
    return nullptr;
}

// Only forgets the view; its object stays in the scene and is the caller's to destroy.
void FieldAreaView::RemoveCell(int index) {
    if (IsSlot(index)) {
        _cells[static_cast<std::size_t>(index)].reset();
    }
}

// Returns the view that stood at indexFrom before the swap, or null if there was none. An empty
// slot swaps like a filled one, so this also serves as a move. With an invalid or equal target
// nothing moves, yet the view is still returned.
std::shared_ptr<ICellView> FieldAreaView::SwapCells(int indexFrom, int indexTo) {
    if (!IsSlot(indexFrom)) {
        return nullptr;
    }
    auto view = Live(_cells[static_cast<std::size_t>(indexFrom)]);
    if (IsSlot(indexTo) && indexFrom != indexTo) {
        std::swap(_cells[static_cast<std::size_t>(indexFrom)], _cells[static_cast<std::size_t>(indexTo)]);
    }
    return view;
}

// Empties the slots and hands over their live views in the order of the indices, without
// destroying them. Invalid and empty slots leave no gap in the result, and a repeated index adds
// nothing the second time.
IFieldAreaView::CellViews FieldAreaView::RemoveBottomLines(const std::vector<int>& indices) {
    CellViews views;
    for (const int index : indices) {
        if (!IsSlot(index)) {
            continue;
        }
        auto& slot = _cells[static_cast<std::size_t>(index)];
        if (auto view = Live(slot)) {
            views.push_back(std::move(view));
        }
        slot.reset();
    }
    return views;
}

void FieldAreaView::EffectRemoveBottomLines(const CellViews& views) {
    if (_gamePlayManager) {
        const Configs::IGamePlayConfig& config = _gamePlayManager->GamePlayConfig();
        Audio::RequestSound(GetScene(), config.DeleteRowAudio());
        Audio::RequestSound(GetScene(), config.ConfettiAudio());
    }
    RemoveRow(views);
    ShowDeleteEffect();
}

void FieldAreaView::ShowDeleteEffect() {
    Engine::GameObject* effect = _deleteSFXRoot.Get();
    // With reduced motion the row's removal is shown by the pieces leaving, without confetti.
    if (!effect || _isReducedMotion) {
        return;
    }
    // A second removal while the first still shows starts the burst over and keeps it its full time.
    _hideDeleteEffect.Kill();
    effect->SetActive(false);
    effect->SetActive(true);
    // The delayed call holds a handle, not the raw pointer, so it finds null if the effect's
    // object has gone by then.
    const Engine::Handle<Engine::GameObject> handle = effect->GetHandle();
    _hideDeleteEffect = _tweens
                            .DelayedCall(DeleteEffectSeconds,
                                         [handle] {
                                             if (Engine::GameObject* shown = handle.Get()) {
                                                 shown->SetActive(false);
                                             }
                                         })
                            .SetUnscaled()
                            .SetLink(*effect);
}

void FieldAreaView::RemoveRow(const CellViews& views) {
    for (const auto& view : views) {
        if (!view) {
            continue;
        }
        // The weak pointer keeps a waiting callback from prolonging the view's life; if the view
        // is already gone there is nothing left to do. Otherwise its tweens are stopped before the
        // object is hidden and destroyed.
        view->RemoveEffect([weak = std::weak_ptr<ICellView>(view)] {
            auto gone = weak.lock();
            if (!gone) {
                return;
            }
            gone->KillTweens();
            gone->SetVisible(false);
            gone->Destroy();
        });
    }
}

void FieldAreaView::AddChildCell(ICellView& view) {
    Engine::GameObject* container = _parentForCells.Get();
    auto* cellView = dynamic_cast<CellView*>(&view);
    if (!container || !cellView || cellView->Engine::Component::IsDestroyed()) {
        return;
    }
    cellView->GetGameObject().SetParent(container, true);
}

// Destroys the tracked pieces but keeps the table's length, so new ones can be spawned without
// another Setup. Views already taken out by RemoveCell or RemoveBottomLines are not touched, nor
// are the tiles.
void FieldAreaView::CleanUp() {
    for (auto& slot : _cells) {
        if (auto view = Live(slot)) {
            view->Destroy();
        }
        slot.reset();
    }
}

void FieldAreaView::Dispose() {
    if (!Component::IsDestroyed()) {
        GetScene().Destroy(GetGameObject());
    }
}

Board* FieldAreaView::GetBoard(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < _boards.size() ? _boards[static_cast<std::size_t>(index)].Get() : nullptr;
}

void FieldAreaView::Update() {
    LogPlaceWhenMoved();
    if (!_debug) {
        return;
    }
    // Cleared before the dump, so one request logs one frame. Each line pairs the slot with the
    // view's own index, which shows where the two disagree.
    _debug = false;
    for (std::size_t slot = 0; slot < _cells.size(); ++slot) {
        if (auto view = Live(_cells[slot])) {
            Engine::Log::Info(fmt::format("{0}  {1}", slot, view->Index()));
        }
    }
}

void FieldAreaView::LogPlaceWhenMoved() {
    const Engine::Camera* camera = Engine::Camera::Main(GetScene());
    if (!camera || _spaceX <= 0.0F) {
        return;
    }
    const auto onWindow = [camera](Engine::Vector3 world) {
        const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
        // Turns a height measured from the bottom into one measured from the top: 600 in a view
        // 800 pixels high becomes 200. Rounding to whole pixels keeps smaller shifts from counting
        // as a move in the comparison below.
        return std::array<long, 2>{std::lround(screen.X), std::lround(static_cast<float>(camera->PixelHeight()) - screen.Y)};
    };
    const auto [firstX, firstY] = onWindow(GetPos(0, 0));
    const auto [nextX, nextY] = onWindow(GetPos(1, 1));
    const std::array<long, 4> place{firstX, firstY, nextX, nextY};
    if (place == _loggedPlace) {
        return;
    }
    _loggedPlace = place;
    Engine::Log::Info(fmt::format("Board laid out: cell 0 0 at {} {}, cell 1 1 at {} {} (window pixels)", firstX, firstY, nextX, nextY));
}

}  // namespace Tessera::View
