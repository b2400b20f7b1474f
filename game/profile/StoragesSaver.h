#pragma once

#include "common/storages/IStorage.h"
#include "engine/core/CompositeSubscription.h"

#include <vector>

namespace Common {
class IGameLoop;
}
namespace Engine {
class IMessageReceiver;
}
namespace Tessera::Replay {
class IReplayManager;
}

namespace Tessera::Storages {

class ISaveManager;

// The answer to every Saving of the save manager: each storage saves, in the
// order given, unless a replay is playing (a replay loads other players'
// profiles, which must not overwrite this player's save). A change of the
// inventory (score, boosters, level, the tutorial done, a purchase, and with
// the score a best one) is saved too, at the end of the frame it happened
// in: one save for however many changes a turn makes, and never a frame
// later than needed for a crash or a kill to find it on disk.
class StoragesSaver final {
public:
    // Everything given must outlive the saver.
    StoragesSaver(ISaveManager& saveManager, const Replay::IReplayManager& replayManager, std::vector<Common::IStorage*> storages,
                  Engine::IMessageReceiver& changes, Common::IGameLoop& frames);

    void SaveAll();
    // Is a change waiting for the end of the frame?
    bool IsChangePending() const { return _isChanged; }

private:
    void SaveChanges();

    const Replay::IReplayManager& _replayManager;
    std::vector<Common::IStorage*> _storages;
    Engine::CompositeSubscription _subscriptions;
    bool _isChanged = false;
};

}  // namespace Tessera::Storages
