#pragma once

#include "game/messages/StoreMessages.h"
#include "game/services/ProductDefinition.h"
#include "game/services/StoreNotifications.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tessera {

// Where the platform's store purchasing service stands. Every purchase it
// processes stays pending, and is delivered again at the next start, until
// it is confirmed.
class IStoreBackend {
public:
    virtual ~IStoreBackend() = default;

    virtual StoreNotifications& Notifications() = 0;
    // The store's name in logs and in product declarations ("GooglePlay", ...).
    virtual std::string Name() const = 0;

    // Answered by Initialized or InitializeFailed.
    virtual void Initialize(const std::vector<ProductDefinition>& products) = 0;
    // The declared products as the store knows them, in declaration order; empty before it is initialised.
    virtual std::vector<Messages::StoreProduct> Products() const = 0;
    // Answered by PurchaseProcessed or PurchaseFailed.
    virtual void InitiatePurchase(std::string_view productId) = 0;
    // The game has granted the purchase: the store may forget it as pending.
    virtual void ConfirmPendingPurchase(std::string_view productId) = 0;
    // Whether the store restores earlier purchases on request.
    virtual bool CanRestore() const = 0;
    // Delivers every owned product again through PurchaseProcessed, then reports whether it could.
    virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
};

}  // namespace Tessera
