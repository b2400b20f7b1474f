#pragma once

#include "common/storages/IStorage.h"
#include "engine/core/Subscription.h"

#include <vector>

namespace Tessera::Replay {
class IReplayManager;
}

namespace Tessera::Storages {

class ISaveManager;

// The answer to every Saving of the save manager: each storage saves, in the
// order given, unless a replay is playing (a replay loads other players'
// profiles, which must not overwrite this player's save).
class StoragesSaver final {
public:
    // Everything given must outlive the saver.
    StoragesSaver(ISaveManager& saveManager, const Replay::IReplayManager& replayManager, std::vector<Common::IStorage*> storages);

    void SaveAll();

private:
    const Replay::IReplayManager& _replayManager;
    std::vector<Common::IStorage*> _storages;
    Engine::Subscription _saving;
};

}  // namespace Tessera::Storages
