#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "game/gameplay/MoveType.h"
#include "game/gameplay/PlayAction.h"
#include "game/model/BoardPoint.h"
#include "game/model/CellData.h"

namespace Common {
class IResourcesManager;
class ITimeline;
}  // namespace Common
namespace Tessera::Configs {
class IGamePlayConfig;
}
namespace Tessera::GamePlay {
class IGamePlayManager;
class PlaySession;
}  // namespace Tessera::GamePlay

namespace Tessera::View {

class IFieldAreaView;

// The presentation of one play screen: it animates every move record on its
// timeline, the gameplay manager's and the drag session's alike, and turns a
// finger on a block into actions in board points (capture, move to, drop,
// cancel), which it hands to the play state's one path to the session. It
// draws a hold from what the session reports back, whoever acted: the
// finger, the keys, or a recording played back.
class IGameView {
public:
    virtual ~IGameView() = default;

    // The board is laid out (0.1 s after construction).
    virtual Engine::Event<>& Initialized() = 0;
    // (from, to) when a piece's move has ended.
    virtual Engine::Event<int, int>& MoveCompleted() = 0;

    // Null until the field area's template was instantiated (and when it could not be).
    virtual IFieldAreaView* FieldAreaView() = 0;
    virtual const Configs::IGamePlayConfig& GamePlayConfig() const = 0;
    virtual GamePlay::IGamePlayManager& GamePlayManager() = 0;
    // The game in progress the view shows.
    virtual GamePlay::PlaySession& Session() = 0;
    virtual Common::IResourcesManager& ResourcesManager() = 0;
    virtual Common::ITimeline& Timeline() = 0;

    // Animates the piece that was at indexFrom merging into the one at
    // indexTo, which now shows value; linked lists both blocks as they were.
    virtual void MergeView(int indexFrom, int indexTo, int value, const Model::Field::CellList& linked, GamePlay::MoveType moveType) = 0;

    // Ends the screen: board, timeline and the view's object go.
    virtual void Dispose() = 0;
    // Is a block held?
    virtual bool IsDragging() const = 0;
    // World <-> board, by the board's geometry; before the board is laid out
    // a world point lies in no cell.
    virtual Model::Field::BoardPoint ToBoard(Engine::Vector3 position) const = 0;
    virtual Engine::Vector3 ToWorld(Model::Field::BoardPoint point) const = 0;
    // The capture of the piece at index by a finger at this world point, its
    // root drawn where its view is now.
    virtual GamePlay::PlayAction CaptureAt(int index, Engine::Vector3 finger) const = 0;
};

}  // namespace Tessera::View
