#pragma once

#include "engine/core/CompositeSubscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/services/IAttribution.h"
#include "game/services/IInAppManager.h"
#include "game/services/IStoreBackend.h"
#include "game/services/StoreConfig.h"

#include <memory>
#include <set>
#include <string>

namespace Common {
class RoutineRunner;
}

namespace Tessera {

// The game's one product over a store. It declares the product, starts the
// store, buys on request, reports processed purchases on the bus (and to
// attribution) and answers whether the product is owned. For the first 90 s
// after the store started, purchases the store delivers by itself (restored,
// or left over from an earlier run) are completed silently: they are owned,
// and the game grants them at start-up through IsBought. A purchase the
// player asked for in this run is always reported.
class InAppManager final : public Engine::Component, public IInAppManager {
public:
    static constexpr double RetrySeconds = 1.0;
    static constexpr double QuietSeconds = 90.0;

    // The manager owns the store and the attribution.
    InAppManager(std::unique_ptr<IStoreBackend> store, std::unique_ptr<Analytics::IAttribution> attribution, StoreConfig config);
    ~InAppManager() override;

    Engine::Event<>& Initialized() override { return _initializedEvent; }
    void SetBroadcaster(Engine::IMessagePublisher& broadcaster) override { _broadcaster = &broadcaster; }
    void InitializePurchasing() override;
    bool IsInitialized() const override { return _isStoreKnown; }
    void BuyProductID(std::string_view productId) override;
    void RestorePurchases() override;
    bool IsBought(std::string_view productId) const override;
    std::string GetPrice(std::string_view productId) const override;

protected:
    void Awake() override;
    // A store that has not answered a second later is started again.
    void Start() override;

private:
    void OnInitialized();
    void OnPurchaseProcessed(const Messages::StoreProduct& product);
    std::string Version() const;

    std::unique_ptr<IStoreBackend> _store;
    std::unique_ptr<Analytics::IAttribution> _attribution;
    StoreConfig _config;
    Engine::IMessagePublisher* _broadcaster = nullptr;
    Engine::Handle<Common::RoutineRunner> _routines;
    Engine::CompositeSubscription _storeEvents;
    Engine::Event<> _initializedEvent;
    bool _isStoreKnown = false;
    bool _isStarting = false;
    bool _initialized = false;  // the quiet start is over
    std::set<std::string> _requested;
};

}  // namespace Tessera
