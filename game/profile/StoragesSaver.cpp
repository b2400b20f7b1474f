/*
 * Saves the given storages when the save manager asks or when an inventory message has arrived. A
 * message only sets a flag, which the late tick turns into a single pass over the storages. Both
 * routes meet in SaveAll, which skips the pass while a replay plays.
 */
#include "game/profile/StoragesSaver.h"

#include "common/loop/IGameLoop.h"
#include "common/messages/UpdateConsumablesMessage.h"
#include "engine/core/IMessageReceiver.h"
#include "game/profile/IReplayManager.h"
#include "game/profile/ISaveManager.h"

namespace Tessera::Storages {

StoragesSaver::StoragesSaver(ISaveManager& saveManager, const Replay::IReplayManager& replayManager,
                             std::vector<Common::IStorage*> storages, Engine::IMessageReceiver& changes, Common::IGameLoop& frames)
    : _replayManager(replayManager), _storages(std::move(storages)) {
    _subscriptions += saveManager.Saving().Subscribe([this] { SaveAll(); });
    _subscriptions +=
        changes.Receive<::Messages::UpdateConsumablesMessage>([this](const ::Messages::UpdateConsumablesMessage&) { _isChanged = true; });
    _subscriptions += frames.LateTick().Subscribe([this](Common::IGameLoop&) { SaveChanges(); });
}

void StoragesSaver::SaveAll() {
    // Cleared before the storages run, so a change reported during their saves stays pending for a
    // later tick. A change pending during a replay is dropped here, not postponed.
    _isChanged = false;
    if (_replayManager.IsPlaying()) {
        return;
    }
    for (auto* storage : _storages) {
        if (storage) {
            storage->Save(nullptr);
        }
    }
}

void StoragesSaver::SaveChanges() {
    if (_isChanged) {
        SaveAll();
    }
}

}  // namespace Tessera::Storages
