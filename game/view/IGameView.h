#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "game/gameplay/MoveType.h"
#include "game/gameplay/PlayAction.h"
#include "game/model/CellData.h"
#include "game/view/DragDirection.h"

#include <functional>

namespace Common {
class IResourcesManager;
class ITimeline;
}  // namespace Common
namespace Tessera::Configs {
class IGamePlayConfig;
}
namespace Tessera::GamePlay {
class IGamePlayManager;
}

namespace Tessera::View {

class IFieldAreaView;

// The presentation of one play screen: it animates every move record on its
// timeline, the gameplay manager's and the drag session's alike, and turns a
// finger on a block into board points for the drag session. Finger events are not carried out directly: they are reported
// (Captured, Dragg, Dropped), the play state publishes them as records, and
// the records come back through CaptureCell, DraggCell and DropCell, so a
// replay can feed the same calls.
class IGameView {
public:
    virtual ~IGameView() = default;

    // The board is laid out (0.1 s after construction).
    virtual Engine::Event<>& Initialized() = 0;
    // (from, to) when a piece's move has ended.
    virtual Engine::Event<int, int>& MoveCompleted() = 0;
    // (cell index, world position): the player touched a block that may be taken.
    virtual Engine::Event<int, Engine::Vector3>& Captured() = 0;
    // (cell index): the held block was let go.
    virtual Engine::Event<int>& Dropped() = 0;
    // (cell index, world position, direction): the held block is being moved.
    virtual Engine::Event<int, Engine::Vector3, DragDirection>& Dragg() = 0;
    // What the view just did to the session's drag (capture, move, drop,
    // cancel), in the board points it used, so a recording can keep it.
    virtual Engine::Event<const GamePlay::PlayAction&>& DragActed() = 0;

    // Null until the field area's template was instantiated (and when it could not be).
    virtual IFieldAreaView* FieldAreaView() = 0;
    virtual const Configs::IGamePlayConfig& GamePlayConfig() const = 0;
    virtual GamePlay::IGamePlayManager& GamePlayManager() = 0;
    virtual Common::IResourcesManager& ResourcesManager() = 0;
    virtual Common::ITimeline& Timeline() = 0;

    // Animates the piece that was at indexFrom merging into the one at
    // indexTo, which now shows value; linked lists both blocks as they were.
    virtual void MergeView(int indexFrom, int indexTo, int value, const Model::Field::CellList& linked, GamePlay::MoveType moveType) = 0;

    virtual void CaptureCell(int index, Engine::Vector3 position) = 0;
    virtual void DropCell(int index) = 0;
    // Glides the held block back to the cell index, then completed.
    virtual void ResetPosition(int index, std::function<void()> completed) = 0;
    // A release no finger made here (a played-back drop at index): the held
    // block is let go as the finger's release that was recorded let it go,
    // gliding back first when index is its own cell; nothing without a hold.
    virtual void LetGo(int index) = 0;
    virtual void DraggCell(int index, Engine::Vector3 position, DragDirection direction) = 0;
    // Ends the screen: board, timeline and the view's object go.
    virtual void Dispose() = 0;
    // Is a block held?
    virtual bool IsDragging() const = 0;
};

}  // namespace Tessera::View
