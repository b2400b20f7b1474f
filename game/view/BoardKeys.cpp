/*
 * Lets the keyboard play the board: a cursor moves over the cells, a ring marks it, and pieces are
 * taken, moved and dropped through the view. Attach must come first, as LateUpdate does nothing
 * but hide the ring until there is a view, an input and a laid-out board. The cursor and the held
 * piece are kept together, so the keys carry on from wherever a drag has got to.
 */
#include "game/view/BoardKeys.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/gameplay/IGamePlayManager.h"
#include "game/model/IField.h"
#include "game/model/IFieldConfig.h"
#include "game/model/IGameField.h"
#include "game/view/GameView.h"

#include <algorithm>

namespace Tessera::View {

void BoardKeys::Attach(GameView& view) {
    _view = &view;
    _ring = GetGameObject().FindChild(RingName);
    if (_ring) {
        _ring->SetActive(false);
    }
}

Engine::Input* BoardKeys::GetInput() const {
    Engine::EventSystem* events = Engine::EventSystem::Of(GetScene());
    return events ? &events->GetInput() : nullptr;
}

// Without an event system, a camera or a view nothing can be tested, and the cell counts as
// uncovered.
bool BoardKeys::IsCovered(int index) const {
    const Engine::EventSystem* events = Engine::EventSystem::Of(GetScene());
    const Engine::Camera* camera = Engine::Camera::Main(GetScene());
    if (!events || !camera || !_view) {
        return false;
    }
    return events->IsPointerOverUserInterface(camera->WorldToScreenPoint(_view->CellWorldPosition(index)).XY());
}

void BoardKeys::MoveCursor(int dx, int dy) {
    const Model::Field::IFieldConfig& grid = _view->GamePlayManager().GameField().Field().Config();
    // Clamped, not wrapped: with 5 columns, a step right from column 4 stays at 4. The grid needs
    // at least one column and one row.
    _cursor.X = std::clamp(_cursor.X + dx, 0, grid.CountColumns() - 1);
    _cursor.Y = std::clamp(_cursor.Y + dy, 0, grid.CountRows() - 1);
}

// The index is read only when the ring is shown, so callers that hide it may pass -1.
void BoardKeys::ShowRing(bool isShown, int index) {
    if (!_ring) {
        return;
    }
    _ring->SetActive(isShown);
    if (isShown) {
        _ring->GetTransform().SetPosition(_view->CellWorldPosition(index));
    }
}

void BoardKeys::LateUpdate() {
    const Engine::Input* input = GetInput();
    if (!_view || !input || !_view->IsBoardLaidOut()) {
        ShowRing(false, -1);
        return;
    }
    const Model::Field::IFieldConfig& grid = _view->GamePlayManager().GameField().Field().Config();
    if (!grid.IsValidIndices(_cursor.X, _cursor.Y)) {
        // An invalid cursor starts in the middle of the last row: (2, 6) on a grid of 5 columns
        // and 7 rows.
        _cursor = {grid.CountColumns() / 2, grid.CountRows() - 1};
    }
    if (_view->IsDragging()) {
        _cursor = _view->GamePlayManager().GameField().Field().GetIndices(_view->HeldRootIndex());
    }
    const int under = grid.GetIndex(_cursor);
    if (!input->IsKeyboardInUse() || IsCovered(under)) {
        ShowRing(false, under);
        return;
    }

    struct Step {
        Engine::KeyCode Key;
        DragDirection Direction;
    };
    static constexpr Step Steps[] = {
        {Engine::KeyCode::Left, {-1, 0}},
        {Engine::KeyCode::Right, {1, 0}},
        {Engine::KeyCode::Up, {0, -1}},
        {Engine::KeyCode::Down, {0, 1}},
    };
    for (const Step& step : Steps) {
        if (!input->GetKeyDown(step.Key)) {
            continue;
        }
        if (_view->IsDragging()) {
            // The cursor takes the cell the move answers with, which need not be the one the key
            // pointed to.
            _cursor = grid.GetIndices(_view->MoveHeldWithKeys(step.Direction));
        } else {
            MoveCursor(step.Direction.X, step.Direction.Y);
        }
    }
    if (input->GetKeyDown(Engine::KeyCode::Space) || input->GetKeyDown(Engine::KeyCode::Return)) {
        if (_view->IsDragging()) {
            _view->DropWithKeys();
        } else {
            _view->TakeWithKeys(grid.GetIndex(_cursor));
        }
    }
    // Worked out again, since the keys above may have moved the cursor or begun or ended a drag.
    const int shown = _view->IsDragging() ? _view->HeldRootIndex() : grid.GetIndex(_cursor);
    ShowRing(true, shown);
    // Raised only when the cell changes. Hiding the ring leaves _lastShown alone, so showing it
    // again on the same cell raises nothing.
    if (shown != _lastShown) {
        _lastShown = shown;
        CursorMoved.Raise(shown);
    }
}

}  // namespace Tessera::View
