/*
 * Passes one save request on to a list of storages, skipping null entries and asking for no
 * callback.
 */
#include "game/profile/StoragesSaver.h"

#include "game/profile/IReplayManager.h"
#include "game/profile/ISaveManager.h"

namespace Tessera::Storages {

// The subscription is made last because its handler uses the other two members.
StoragesSaver::StoragesSaver(ISaveManager& saveManager, const Replay::IReplayManager& replayManager, std::vector<Common::IStorage*> storages)
    : _replayManager(replayManager), _storages(std::move(storages)), _saving(saveManager.Saving().Subscribe([this] { SaveAll(); })) {}

void StoragesSaver::SaveAll() {
    if (_replayManager.IsPlaying()) {
        return;
    }
    for (auto* storage : _storages) {
        if (storage) {
            storage->Save(nullptr);
        }
    }
}

}  // namespace Tessera::Storages
