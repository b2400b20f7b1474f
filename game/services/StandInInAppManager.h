#pragma once

#include "engine/scene/Component.h"
#include "game/services/IInAppManager.h"

namespace Tessera {

// The store until the real one arrives: it never initialises, nothing is
// bought and nothing can be bought; each request is logged.
class StandInInAppManager final : public Engine::Component, public IInAppManager {
public:
    Engine::Event<>& Initialized() override { return _initialized; }
    void SetBroadcaster(Engine::IMessagePublisher& broadcaster) override { _broadcaster = &broadcaster; }
    void InitializePurchasing() override;
    bool IsInitialized() const override { return false; }
    void BuyProductID(std::string_view productId) override;
    void RestorePurchases() override {}
    bool IsBought(std::string_view /*productId*/) const override { return false; }
    std::string GetPrice(std::string_view /*productId*/) const override { return {}; }

private:
    Engine::Event<> _initialized;
    Engine::IMessagePublisher* _broadcaster = nullptr;
};

}  // namespace Tessera
