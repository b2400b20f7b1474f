#pragma once

#include "engine/core/Subscription.h"
#include "game/services/IRateUsManager.h"

namespace Engine {
class IMessageReceiver;
}

namespace Tessera {

// The rate-us flow until it arrives: it never asks, and the continuation runs at once.
class StandInRateUsManager final : public IRateUsManager {
public:
    // The receiver must outlive the manager.
    explicit StandInRateUsManager(Engine::IMessageReceiver& receiver);

    void CheckRateUs(const GamePlay::IGameMode& mode, std::function<void()> callback) override;

private:
    Engine::Subscription _checkRateUs;
};

}  // namespace Tessera
