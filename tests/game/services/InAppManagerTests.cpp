/*
 * Drives the purchase manager against a store whose notifications the test raises by hand. The
 * manager sits in a scene and gets its sense of time from stepped frames. A purchase goes from the
 * manager to the store, comes back as a notification, and may then end as a result message on the
 * bus and an attribution event; the tests record each of these ends. The store must be initialized
 * and announce its products before anything can be bought, and what happens to a delivery depends
 * on the time since then and on whether the player asked for it.
 */
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ManualClock.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/FrameDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/messages/StoreMessages.h"
#include "game/services/InAppManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace Msg = Tessera::Messages;

// A store that answers only when the test says so, and writes down what it was told.
class ScriptedStore final : public Tessera::IStoreBackend {
public:
    Tessera::StoreNotifications& Notifications() override { return notifications; }
    std::string Name() const override { return "GooglePlay"; }
    // Notes the request and returns without an answer, so a test can leave the manager waiting, or
    // raise success or failure later.
    void Initialize(const std::vector<Tessera::ProductDefinition>& declared) override {
        definitions = declared;
        ++initializations;
    }
    std::vector<Msg::StoreProduct> Products() const override { return products; }
    // Nothing is delivered here: the purchase stays open until the test raises PurchaseProcessed
    // or PurchaseFailed.
    void InitiatePurchase(std::string_view productId) override { purchases.emplace_back(productId); }
    void ConfirmPendingPurchase(std::string_view productId) override { confirmed.emplace_back(productId); }
    bool CanRestore() const override { return canRestore; }
    void RestoreTransactions(std::function<void(bool)> done) override { done(true); }

    Tessera::StoreNotifications notifications;
    std::vector<Tessera::ProductDefinition> definitions;
    std::vector<Msg::StoreProduct> products;
    std::vector<std::string> purchases;
    std::vector<std::string> confirmed;
    int initializations = 0;
    bool canRestore = false;
};

class RecordedAttribution final : public Tessera::Analytics::IAttribution {
public:
    explicit RecordedAttribution(std::vector<std::map<std::string, std::string>>& sent) : _sent(sent) {}
    void SendInAppEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
        // The event's name is put into a copy of its values, so that one map comparison covers
        // both.
        auto entry = values;
        entry["name"] = name;
        _sent.push_back(entry);
    }

private:
    std::vector<std::map<std::string, std::string>>& _sent;
};

// The receipt is what marks the product as owned. The two prices differ on purpose: "1.99" goes
// out as revenue, "1,99 €" is what GetPrice gives back.
Msg::StoreProduct NoAdsProduct(bool hasReceipt) {
    Msg::StoreProduct product;
    product.Id = "noads";
    product.StoreId = "brightfold.removeads";
    product.IsAvailableToPurchase = true;
    product.HasReceipt = hasReceipt;
    product.TransactionId = "GPA.1";
    product.IsoCurrencyCode = "EUR";
    product.LocalizedPrice = "1.99";
    product.LocalizedPriceString = "1,99 €";
    return product;
}

struct InAppManagerTest : ::testing::Test {
    Engine::LogCapture log;
    Engine::Application app{"1.2.3"};
    Engine::ManualClock clock;
    // Held by pointer so that the destructor can end the scene ahead of the other members.
    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>(app);
    Engine::FrameDriver frames{*scene, clock};
    Engine::MessageBus bus;
    std::vector<std::map<std::string, std::string>> attributed;
    std::vector<bool> results;
    // Declared after the bus and the list of results, so the subscription is destroyed before
    // both.
    Engine::Subscription resultWatch =
        bus.Receive<Msg::PurchaseResultMessage>([this](const Msg::PurchaseResultMessage& message) { results.push_back(message.Result()); });
    // Neither pointer owns anything: the store belongs to the manager and the manager to its
    // object in the scene, so both end with the scene.
    ScriptedStore* store = nullptr;
    Tessera::InAppManager* manager = nullptr;

    InAppManagerTest() {
        auto scripted = std::make_unique<ScriptedStore>();
        // The address is taken before the store is moved into the manager; afterwards the unique
        // pointer is empty.
        store = scripted.get();
        manager = &scene->CreateGameObject("InAppManager")
                       .AddComponent<Tessera::InAppManager>(std::move(scripted), std::make_unique<RecordedAttribution>(attributed),
                                                            Tessera::StoreConfig());
        manager->SetBroadcaster(bus);
    }
    // Members go in reverse order, so the bus and the attribution list would end before the scene.
    // Resetting it here ends the manager while everything it was given still exists.
    ~InAppManagerTest() override { scene.reset(); }

    void Run(double seconds) {
        // Steps whole tenths, so a length in between is rounded up: 0.25 runs three frames. The
        // small limit keeps the rounding error of repeated subtraction from adding one more.
        for (double left = seconds; left > 1e-9; left -= 0.1) {
            frames.Step(0.1);
        }
    }
    // The products must be in place before Initialized is raised, because the manager may read
    // them while handling it.
    void StoreStarts(bool hasReceipt = false) {
        manager->InitializePurchasing();
        store->products = {NoAdsProduct(hasReceipt)};
        store->notifications.Initialized.Raise();
    }
};

TEST_F(InAppManagerTest, NothingIsBoughtBeforeTheStoreStartedAndAStoreThatDoesNotAnswerIsAskedAgain) {
    // A purchase before the start is refused by the manager itself: it logs the reason, and the
    // store hears nothing.
    manager->BuyProductID("noads");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "BuyProductID FAIL. Not initialized."));
    EXPECT_TRUE(store->purchases.empty());
    EXPECT_FALSE(manager->IsBought("noads"));
    EXPECT_EQ(manager->GetPrice("noads"), "");
    manager->InitializePurchasing();
    ASSERT_EQ(store->initializations, 1);
    ASSERT_EQ(store->definitions.size(), 1U);
    EXPECT_EQ(store->definitions[0].Id, "noads");
    store->notifications.InitializeFailed.Raise("NoProductsAvailable");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "OnInitializeFailed InitializationFailureReason:NoProductsAvailable"));
    // No one asks again here. The second initialization comes from the manager itself as frames
    // pass, and 1.1 s reaches just beyond the one-second wait.
    Run(1.1);
    EXPECT_EQ(store->initializations, 2) << "a second after the start the store is tried again";
}

TEST_F(InAppManagerTest, AnOwnedProductIsReportedOwnedOnceTheStoreStarted) {
    int initialized = 0;
    // Counts the event only if the product already shows as bought inside the handler, so 1 proves
    // both that the event came once and that ownership was known by then.
    Engine::Subscription watch = manager->Initialized().Subscribe([&] { initialized += manager->IsBought("noads") ? 1 : 0; });
    StoreStarts(true);
    EXPECT_EQ(initialized, 1) << "the game can grant it at start-up";
    EXPECT_EQ(manager->GetPrice("noads"), "1,99 €");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "RestorePurchases FAIL. Not supported on this platform. Current = GooglePlay"));
}

// In the first 90 s after the store started, what the store delivers by itself
// is completed silently; what the player asked for is always reported.
TEST_F(InAppManagerTest, PurchasesAreReportedOnceAndTheQuietStartOnlyHoldsBackWhatNobodyAskedFor) {
    StoreStarts();
    Run(30.0);
    // The product was delivered without a request, 30 s into the quiet time. It must still be
    // confirmed to the store, though neither the game nor the attribution hears of it.
    store->notifications.PurchaseProcessed.Raise(NoAdsProduct(true));
    EXPECT_TRUE(results.empty()) << "a purchase the store delivered by itself, 30 s in";
    EXPECT_TRUE(attributed.empty());
    EXPECT_EQ(store->confirmed, std::vector<std::string>{"noads"}) << "still completed";

    // Asking first is the only difference from the delivery above: the clock still stands at 30 s,
    // yet this one is reported.
    manager->BuyProductID("noads");
    ASSERT_EQ(store->purchases, std::vector<std::string>{"noads"});
    store->notifications.PurchaseProcessed.Raise(NoAdsProduct(true));
    EXPECT_EQ(results, std::vector<bool>{true}) << "the player bought it: granted now";

    // 30 s and 61 s make 91, just past the 90 s of quiet, so the next delivery is reported
    // although no one asked for it.
    Run(61.0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "INITIALIZE !!!"));
    Msg::StoreProduct other = NoAdsProduct(true);
    // The manager declared only "noads" to the store, so this product is one it does not know, and
    // its result is false.
    other.Id = "coins";
    store->notifications.PurchaseProcessed.Raise(other);
    EXPECT_EQ(results, (std::vector<bool>{true, false})) << "another product is reported as a failed payment";
    // Two entries for three deliveries: the silent one left none, while the unknown product was
    // sent even though its result was false.
    ASSERT_EQ(attributed.size(), 2U);
    EXPECT_EQ(attributed[0], (std::map<std::string, std::string>{{"name", "af_purchase"},
                                                                 {"af_currency", "EUR"},
                                                                 {"af_revenue", "1.99"},
                                                                 {"af_quantity", "1"},
                                                                 {"af_receipt_id", "GPA.1"},
                                                                 {"af_content_id", "noads"}}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "### HERE -------------------- 1.2.3"));
}

TEST_F(InAppManagerTest, AFailedOrCancelledPurchaseOnlyLogsAndIsNotTakenForARequestLater) {
    StoreStarts();
    manager->BuyProductID("noads");
    // The failure has to clear the request. No time passes in this test, so the delivery that
    // follows falls in the quiet time and would be reported if the request still stood.
    store->notifications.PurchaseFailed.Raise(NoAdsProduct(false), "UserCancelled");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "OnPurchaseFailed UserCancelled "));
    store->notifications.PurchaseProcessed.Raise(NoAdsProduct(true));
    EXPECT_TRUE(results.empty()) << "the cancelled request does not make a later delivery loud";
    manager->BuyProductID("unknown");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info,
                             "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase"));
    // Still the one purchase from the start: the unknown product was stopped before it reached the
    // store.
    EXPECT_EQ(store->purchases, std::vector<std::string>{"noads"});
}

}  // namespace
