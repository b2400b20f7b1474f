#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/model/CellCoords.h"

namespace Engine {
class GameObject;
class Input;
}  // namespace Engine

namespace Tessera::View {

class GameView;

// Play without a pointer: a cursor on the board's cells, moved by the arrows
// (W A S D and a controller's d-pad arrive as them). Space or Return takes
// the block under it, the arrows then move the held block a cell at a time
// and Space or Return drops it, all through the game view's pointer path, so
// the moves are the same actions as a finger's. The ring shows while the
// player plays by keys and follows the held block. A window over the cursor's
// cell has the keys instead.
class BoardKeys final : public Engine::Component {
public:
    // The ring: the child object of this name, drawn at the cursor's cell.
    static constexpr const char* RingName = "Ring";

    // The game view plays through it until Detach.
    void Attach(GameView& view);
    void Detach() { _view = nullptr; }

    // The cursor's cell (column X, row Y).
    Model::Field::CellCoords Cursor() const { return _cursor; }
    // The cell index the cursor went to.
    Engine::Event<int> CursorMoved;

protected:
    // After every button's Update: a key a button took (KeyButton) is not the board's too.
    void LateUpdate() override;

private:
    Engine::Input* GetInput() const;
    // Whether a window lies over the cell at index: its keys are then not the board's.
    bool IsCovered(int index) const;
    void MoveCursor(int dx, int dy);
    void ShowRing(bool isShown, int index);

    GameView* _view = nullptr;
    Engine::GameObject* _ring = nullptr;
    // Placed on the bottom row's middle the first time the keys are used.
    Model::Field::CellCoords _cursor{-1, -1};
    int _lastShown = -1;
};

}  // namespace Tessera::View
