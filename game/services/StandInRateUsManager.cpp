/*
 * Takes the rating check from the bus or a direct call and ends it by running the callback.
 */
#include "game/services/StandInRateUsManager.h"

#include "engine/core/IMessageReceiver.h"
#include "game/messages/BoosterMessages.h"

namespace Tessera {

StandInRateUsManager::StandInRateUsManager(Engine::IMessageReceiver& receiver) {
    _checkRateUs = receiver.Receive<Messages::CheckRateUsMessage>(
        [this](const Messages::CheckRateUsMessage& message) { CheckRateUs(message.Mode(), {}); });
}

void StandInRateUsManager::CheckRateUs(const GamePlay::IGameMode& /*mode*/, std::function<void()> callback) {
    // The bus handler passes an empty function, which would throw if called.
    if (callback) {
        callback();
    }
}

}  // namespace Tessera
