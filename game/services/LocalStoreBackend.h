#pragma once

#include "common/json/Json.h"
#include "common/storages/BackedUpFile.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/scene/Handle.h"
#include "game/services/IStoreBackend.h"
#include "game/services/LocalStoreConfirmView.h"
#include "game/services/StoreConfig.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class DataFolder;
class GameObject;
class Scene;
class TemplateRegistry;
}  // namespace Engine

namespace Tessera {

// The store of desktop and browser builds, where no platform store exists.
// A purchase asks the player to confirm it in a window of its own (in the
// Modal layer) that says this store charges nothing; a confirmed purchase is
// written to a receipt file in the data folder, so it is owned at every later
// start and can be restored. A purchase the game has not confirmed as granted
// is delivered again at the next start. The receipts keep their last good
// version beside them; a damaged or oversized file is kept aside, never
// written over, and the backup answers for it.
class LocalStoreBackend final : public IStoreBackend {
public:
    static constexpr const char* ReceiptsFile = "store_receipts.json";
    static constexpr const char* StoreName = "LocalStore";
    // Far more than the few products of the game ever need; a larger file is refused unread.
    static constexpr std::uintmax_t MaxFileBytes = 64 * 1024;

    // Everything given must outlive the store.
    LocalStoreBackend(Engine::Scene& scene, const Engine::TemplateRegistry& templates, const Engine::DataFolder& data, StoreConfig config);

    StoreNotifications& Notifications() override { return _notifications; }
    std::string Name() const override { return StoreName; }
    void Initialize(const std::vector<ProductDefinition>& products) override;
    std::vector<Messages::StoreProduct> Products() const override { return _products; }
    void InitiatePurchase(std::string_view productId) override;
    void ConfirmPendingPurchase(std::string_view productId) override;
    bool CanRestore() const override { return true; }
    void RestoreTransactions(std::function<void(bool)> done) override;

    // The confirmation on screen, or null.
    LocalStoreConfirmView* Confirmation() const { return _confirmation.Get(); }

private:
    struct Receipt {
        std::string ProductId;
        std::string TransactionId;
        bool IsPending = true;
    };

    // The receipts list of a file's text, none when it is not one.
    static std::optional<Common::JsonValue> ReceiptsOf(std::string_view text);
    void ReadReceipts();
    bool WriteReceipts() const;
    Messages::StoreProduct* Find(std::string_view productId);
    Receipt* FindReceipt(std::string_view productId);
    void Answer(bool isBought);

    Engine::Scene& _scene;
    const Engine::TemplateRegistry& _templates;
    Common::BackedUpFile _file;
    StoreConfig _config;
    StoreNotifications _notifications;
    std::vector<Messages::StoreProduct> _products;
    std::vector<Receipt> _receipts;
    bool _isInitialized = false;
    std::string _purchasing;  // the product the confirmation asks about
    Engine::Handle<LocalStoreConfirmView> _confirmation;
    Engine::CompositeSubscription _confirmationEvents;
};

}  // namespace Tessera
