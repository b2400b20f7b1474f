#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>

namespace Engine {
class IMessagePublisher;
}

namespace Tessera {

// The store, for the game's one product: "noads".
class IInAppManager {
public:
    static constexpr const char* NoAds = "noads";

    virtual ~IInAppManager() = default;

    // Raised once the store is initialised.
    virtual Engine::Event<>& Initialized() = 0;
    // Where processed purchases are reported; it must outlive the manager.
    virtual void SetBroadcaster(Engine::IMessagePublisher& broadcaster) = 0;
    virtual void InitializePurchasing() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void BuyProductID(std::string_view productId) = 0;
    virtual void RestorePurchases() = 0;
    virtual bool IsBought(std::string_view productId) const = 0;
    // The product's price as the store shows it; empty when unknown.
    virtual std::string GetPrice(std::string_view productId) const = 0;
};

}  // namespace Tessera
