/*
 * Drives a store backend through its notifications, from the store's start to the confirmation of
 * each processed purchase. Two flags mark the progress: _isStoreKnown is set once the store
 * answers and gates buying, restoring and queries, while _initialized follows QuietSeconds later
 * and lets purchases nobody asked for be published too. _requested links BuyProductID to
 * OnPurchaseProcessed, so a purchase the player started is reported even in the quiet time.
 */
#include "game/services/InAppManager.h"

#include "common/routines/RoutineRunner.h"
#include "engine/core/Application.h"
#include "engine/core/IMessagePublisher.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

namespace Tessera {

namespace {

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// Both parameters are taken by value, so the coroutine frame owns the action while it is
// suspended.
Common::Routine AfterRealSeconds(double seconds, std::function<void()> action) {
    co_await Common::WaitForSecondsRealtime{seconds};
    action();
}

}  // namespace

InAppManager::InAppManager(std::unique_ptr<IStoreBackend> store, std::unique_ptr<Analytics::IAttribution> attribution, StoreConfig config)
    : _store(std::move(store)), _attribution(std::move(attribution)), _config(std::move(config)) {
    StoreNotifications& notifications = _store->Notifications();
    _storeEvents += notifications.Initialized.Subscribe([this] { OnInitialized(); });
    _storeEvents += notifications.InitializeFailed.Subscribe([this](const std::string& reason) {
        // Clearing the flag lets a later InitializePurchasing try again.
        _isStarting = false;
        Engine::Log::Info("OnInitializeFailed InitializationFailureReason:" + reason);
    });
    _storeEvents +=
        notifications.PurchaseProcessed.Subscribe([this](const Messages::StoreProduct& product) { OnPurchaseProcessed(product); });
    _storeEvents += notifications.PurchaseFailed.Subscribe([this](const Messages::StoreProduct& product, const std::string& reason) {
        // A failed request must not linger, or a later delivery of the same product would count as
        // asked for.
        _requested.erase(product.Id);
        Engine::Log::Info(fmt::format("OnPurchaseFailed {} ", reason));
    });
}

InAppManager::~InAppManager() {
    // The handlers capture this and use _requested and _initializedEvent, which are destroyed
    // before _storeEvents; the subscriptions therefore end here, while both still exist.
    _storeEvents.Dispose();
}

// The runner has to exist before the store answers: without it OnInitialized starts no timer and
// _initialized stays false.
void InAppManager::Awake() {
    _routines = GetGameObject().AddComponent<Common::RoutineRunner>().GetHandle<Common::RoutineRunner>();
}

void InAppManager::Start() {
    if (Common::RoutineRunner* routines = _routines.Get()) {
        // Fires once. InitializePurchasing turns the call away while a start is pending, so this
        // only helps when no start was made or the last one failed.
        routines->StartRoutine(AfterRealSeconds(RetrySeconds, [this] {
            if (!_isStoreKnown) {
                InitializePurchasing();
            }
        }));
    }
}

void InAppManager::InitializePurchasing() {
    // A start already under way is not started twice.
    if (_isStoreKnown || _isStarting) {
        return;
    }
    // Set before the call, because an answer given inside Initialize clears the flag; set
    // afterwards, it would stay true and block every later start.
    _isStarting = true;
    Engine::Log::Info("================ PURCHASING INITIALIZE =====================");
    _store->Initialize(_config.Products());
}

void InAppManager::OnInitialized() {
    Engine::Log::Info("OnInitialized: Completed!");
    _isStarting = false;
    // Has to precede RestorePurchases, which refuses while this is false, and the event below,
    // whose listeners may query products at once.
    _isStoreKnown = true;
    RestorePurchases();
    if (Common::RoutineRunner* routines = _routines.Get()) {
        // An unrequested delivery 10 s after this point is confirmed without a message; one after
        // 95 s is published like a new purchase.
        routines->StartRoutine(AfterRealSeconds(QuietSeconds, [this] {
            Engine::Log::Info("INITIALIZE !!!");
            _initialized = true;
        }));
    }
    _initializedEvent.Raise();
}

// The caller gets no result: refusals and exceptions are only logged, and the outcome arrives
// through the store's notifications.
void InAppManager::BuyProductID(std::string_view productId) {
    try {
        if (!_isStoreKnown) {
            Engine::Log::Info("BuyProductID FAIL. Not initialized.");
            return;
        }
        const std::vector<Messages::StoreProduct> products = _store->Products();
        const std::vector<ProductDefinition> definitions = _config.Products();
        auto typeOf = [&definitions](const std::string& id) {
            for (const auto& definition : definitions) {
                if (definition.Id == id) {
                    return ProductTypeName(definition.Type);
                }
            }
            return "undeclared";
        };
        Engine::Log::Info("=============================================");
        // Points into the local products vector, which stays unchanged until the function returns.
        const Messages::StoreProduct* found = nullptr;
        for (const auto& product : products) {
            Engine::Log::Info(fmt::format("product =  {} {} {}", BoolText(product.IsAvailableToPurchase), product.Id, typeOf(product.Id)));
            if (product.Id == productId) {
                found = &product;
            }
        }
        Engine::Log::Info("=============================================");
        if (!found || !found->IsAvailableToPurchase) {
            Engine::Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
            return;
        }
        Engine::Log::Info("Purchasing product asychronously: '" + found->Id + "'");
        // Recorded before the store is asked: if it answers inside InitiatePurchase during the
        // quiet time, a missing id would make the purchase pass silently.
        _requested.insert(found->Id);
        _store->InitiatePurchase(found->Id);
    } catch (const std::exception& failure) {
        Engine::Log::Info(std::string("BuyProductID: FAIL. Exception during purchase. ") + failure.what());
    }
}

void InAppManager::OnPurchaseProcessed(const Messages::StoreProduct& product) {
    Engine::Log::Info("ProcessPurchase: PASS. Product: '" + product.Id + "'");
    // Other products are still published and attributed, but with a false result.
    const bool result = product.Id == NoAds;
    // The player who just bought must not wait for the next start to get it.
    const bool isRequested = _requested.erase(product.Id) > 0;
    if (!_initialized && !isRequested) {
        _store->ConfirmPendingPurchase(product.Id);
        return;
    }
    Engine::Log::Info("### HERE -------------------- " + Version());
    if (_broadcaster) {
        _broadcaster->Publish<Messages::PurchaseResultMessage>(result, product);
    }
    _attribution->SendInAppEvent("af_purchase", {{"af_currency", product.IsoCurrencyCode},
                                                 {"af_revenue", product.LocalizedPrice},
                                                 {"af_quantity", "1"},
                                                 {"af_receipt_id", product.TransactionId},
                                                 {"af_content_id", product.Id}});
    // Confirmed after the reports: until then the purchase stays pending, and the store delivers
    // it again at the next start.
    _store->ConfirmPendingPurchase(product.Id);
}

void InAppManager::RestorePurchases() {
    if (!_isStoreKnown) {
        Engine::Log::Info("RestorePurchases FAIL. Not initialized.");
        return;
    }
    if (!_store->CanRestore()) {
        Engine::Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = " + _store->Name());
        return;
    }
    Engine::Log::Info("RestorePurchases started ...");
    // Captures nothing, so it does not depend on the manager's lifetime. It only logs; restored
    // products themselves arrive through PurchaseProcessed.
    _store->RestoreTransactions([](bool isDone) {
        Engine::Log::Info(std::string("RestorePurchases continuing: ") + BoolText(isDone) +
                          ". If no further messages, no purchases available to restore.");
    });
}

// The answer rests on the store's receipt, not on messages sent earlier. False can also mean that
// the store has not started yet, which IsInitialized tells apart.
bool InAppManager::IsBought(std::string_view productId) const {
    if (!_isStoreKnown) {
        return false;
    }
    for (const auto& product : _store->Products()) {
        if (product.Id == productId) {
            Engine::Log::Info(fmt::format("=== IsBought {} {}", productId, product.StoreId));
            Engine::Log::Info(fmt::format("=== IsBought product.hasReceipt {}", BoolText(product.HasReceipt)));
            return product.HasReceipt;
        }
    }
    Engine::Log::Info(fmt::format("=== IsBought {} none", productId));
    return false;
}

std::string InAppManager::GetPrice(std::string_view productId) const {
    if (!_isStoreKnown) {
        return {};
    }
    for (const auto& product : _store->Products()) {
        if (product.Id == productId) {
            // Returned as a copy, since the product list lives only as long as the loop.
            return product.LocalizedPriceString;
        }
    }
    return {};
}

std::string InAppManager::Version() const {
    return GetScene().GetApplication().Version();
}

}  // namespace Tessera
