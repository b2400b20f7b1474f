#pragma once

#include "engine/core/CompositeSubscription.h"
#include "game/gameplay/PlayAction.h"

#include <functional>

namespace Engine {
class MessageBus;
}
namespace Tessera::GamePlay {
class PlaySession;
}
namespace Tessera::Messages {
class CaptureCellRecord;
class DropCellRecord;
class MoveCellRecord;
}  // namespace Tessera::Messages
namespace Tessera::View {
class IGameView;
}

namespace FSM {

// The player's drags as the older replay format keeps them: records on the
// bus, in world positions. In a game of the player's, each drag action the
// session took is published as its record, for the recorder of that format;
// in a playback of such a recording, the records that come are turned back
// into the actions they stood for and the player's own are refused, since
// the board is the recording's. Both ways go through the play state's one
// path to the session. Everything given must outlive it.
class DragRecords final {
public:
    using ActionPath = std::function<bool(const Tessera::GamePlay::PlayAction&)>;

    DragRecords(bool isPlayback, Engine::MessageBus& bus, const Tessera::GamePlay::PlaySession& session,
                const Tessera::View::IGameView& view, ActionPath act);

    // The finger's or the keys' action; true when the session took it.
    bool ByHand(const Tessera::GamePlay::PlayAction& action);

private:
    void Publish(const Tessera::GamePlay::PlayAction& action, int rootBefore, int dropIndex);
    void OnCapture(const Tessera::Messages::CaptureCellRecord& record);
    void OnMove(const Tessera::Messages::MoveCellRecord& record);
    void OnDrop(const Tessera::Messages::DropCellRecord& record);

    bool _isPlayback;
    Engine::MessageBus& _bus;
    const Tessera::GamePlay::PlaySession& _session;
    const Tessera::View::IGameView& _view;
    ActionPath _act;
    Engine::CompositeSubscription _subscriptions;
};

}  // namespace FSM
