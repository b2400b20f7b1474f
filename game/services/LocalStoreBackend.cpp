/*
 * Plays the part of a store with a product list, a confirmation window and a receipt file.
 * Initialize must come first: it loads the receipts and builds the products from them.
 * InitiatePurchase opens the window, whose buttons lead to Answer; a purchase then gets a pending
 * receipt, is written to the file and is announced through PurchaseProcessed.
 * ConfirmPendingPurchase clears the pending mark, and a receipt still pending at the next
 * Initialize is announced again. Failures are reported through PurchaseFailed, not by a return
 * value.
 */
#include "game/services/LocalStoreBackend.h"

#include "common/json/Json.h"
#include "common/windows/GUILayerHolder.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/services/LocalStoreConfirmView.h"

#include <utility>

namespace Tessera {

LocalStoreBackend::LocalStoreBackend(Engine::Scene& scene, const Engine::TemplateRegistry& templates, const Engine::DataFolder& data,
                                     StoreConfig config)
    : _scene(scene),
      _templates(templates),
      _file(data, ReceiptsFile, MaxFileBytes,
            [](std::string_view text, std::string& problem) {
                // ReadReceipts parses with the same function, so a text accepted here is also one
                // it can use.
                if (ReceiptsOf(text)) {
                    return true;
                }
                problem = "not a JSON object with a \"Receipts\" list";
                return false;
            }),
      _config(std::move(config)) {}

void LocalStoreBackend::Initialize(const std::vector<ProductDefinition>& products) {
    // Receipts are loaded before the products are built, because each product takes its HasReceipt
    // and TransactionId from them.
    ReadReceipts();
    _products.clear();
    for (const ProductDefinition& definition : products) {
        Messages::StoreProduct product;
        product.Id = definition.Id;
        const auto storeId = definition.StoreIds.find(StoreName);
        // A product without an id of its own for this store goes by its general id.
        product.StoreId = storeId != definition.StoreIds.end() ? storeId->second : definition.Id;
        product.IsAvailableToPurchase = true;
        product.IsoCurrencyCode = _config.LocalCurrency();
        product.LocalizedPrice = _config.LocalPrice();
        product.LocalizedPriceString = _config.LocalPriceText();
        if (const Receipt* receipt = FindReceipt(definition.Id)) {
            product.HasReceipt = true;
            product.TransactionId = receipt->TransactionId;
        }
        _products.push_back(std::move(product));
    }
    // Set before the event, so a listener of Initialized can already start a purchase.
    _isInitialized = true;
    _notifications.Initialized.Raise();
    // What an earlier run bought and never saw granted comes again, as a store does.
    for (const Receipt& receipt : std::vector<Receipt>(_receipts)) {
        if (receipt.IsPending) {
            // A pending receipt whose product is not in the list is passed over but stays pending,
            // so it is announced once an Initialize lists that product. The loop runs over a copy
            // because a listener may change _receipts.
            if (const Messages::StoreProduct* product = Find(receipt.ProductId)) {
                _notifications.PurchaseProcessed.Raise(*product);
            }
        }
    }
}

void LocalStoreBackend::InitiatePurchase(std::string_view productId) {
    Messages::StoreProduct* product = Find(productId);
    if (!_isInitialized || !product) {
        // An unknown product is reported with nothing but its id, so the listener still learns
        // which request failed.
        Messages::StoreProduct unknown;
        unknown.Id = std::string(productId);
        _notifications.PurchaseFailed.Raise(product ? *product : unknown, "ProductUnavailable");
        return;
    }
    // One confirmation at a time, since _purchasing holds a single product.
    if (_confirmation) {
        _notifications.PurchaseFailed.Raise(*product, "ExistingPurchasePending");
        return;
    }
    auto* layers = _scene.FindObjectOfType<Common::GUILayerHolder>();
    // Each step yields null when the one before it did, so the single check of view covers a
    // missing holder, layer, object or component.
    Engine::GameObject* modal = layers ? layers->GetLayer(Common::GUILayer::Modal) : nullptr;
    Engine::GameObject* object = modal ? _templates.Instantiate("prefabs/LocalStoreConfirmView", _scene) : nullptr;
    LocalStoreConfirmView* view = object ? object->GetComponent<LocalStoreConfirmView>() : nullptr;
    if (!view) {
        Engine::Log::Warning("Local store: nowhere to ask for the purchase's confirmation");
        // The object can exist without the component; it would stay in the scene if it were not
        // destroyed here.
        if (object) {
            _scene.Destroy(*object);
        }
        _notifications.PurchaseFailed.Raise(*product, "PurchasingUnavailable");
        return;
    }
    object->SetParent(modal, false);
    view->SetContent(_config.ConfirmTitle(), _config.ConfirmText(), product->LocalizedPriceString, _config.ConfirmNote(),
                     _config.BuyCaption(), _config.CancelCaption());
    // The id is kept, not the pointer: an Initialize while the window is open rebuilds _products
    // and would leave a pointer dangling. Answer looks the product up again.
    _purchasing = product->Id;
    _confirmation = view->GetHandle<LocalStoreConfirmView>();
    _confirmationEvents += view->BuyClicked.Subscribe([this] { Answer(true); });
    _confirmationEvents += view->CancelClicked.Subscribe([this] { Answer(false); });
}

void LocalStoreBackend::Answer(bool isBought) {
    LocalStoreConfirmView* view = _confirmation.Get();
    if (!view) {
        return;
    }
    // Cleared before anyone hears of it: the listener may buy again at once.
    _confirmation = {};
    _confirmationEvents.Dispose();
    _scene.Destroy(view->GetGameObject());
    // Takes the id and empties _purchasing in one step, before any listener can start the next
    // purchase.
    Messages::StoreProduct* product = Find(std::exchange(_purchasing, {}));
    if (!product) {
        return;
    }
    if (!isBought) {
        _notifications.PurchaseFailed.Raise(*product, "UserCancelled");
        return;
    }
    // A product that already has a receipt keeps it, with its transaction id and pending state. A
    // new one is numbered by the list's size: with two receipts present the next is "local-3".
    if (!FindReceipt(product->Id)) {
        _receipts.push_back({product->Id, "local-" + std::to_string(_receipts.size() + 1), true});
    }
    const Receipt& receipt = *FindReceipt(product->Id);
    product->HasReceipt = true;
    product->TransactionId = receipt.TransactionId;
    // Written before the purchase is announced, so if the run ends in between, the pending receipt
    // brings it back at the next start. A failed write does not stop the purchase.
    if (!WriteReceipts()) {
        Engine::Log::Error("Local store: the receipt could not be written; the purchase holds for this run and the saved game");
    }
    // The listener gets a copy, which stays valid even if it causes _products to be rebuilt.
    _notifications.PurchaseProcessed.Raise(Messages::StoreProduct(*product));
}

// Ends the repeated delivery but keeps the receipt, so the product stays owned and can be
// restored. An unknown or already confirmed product causes no write.
void LocalStoreBackend::ConfirmPendingPurchase(std::string_view productId) {
    Receipt* receipt = FindReceipt(productId);
    if (!receipt || !receipt->IsPending) {
        return;
    }
    receipt->IsPending = false;
    WriteReceipts();
}

// Announces every product with a receipt, pending or not, from a copy of the list. done receives
// true even when nothing was owned.
void LocalStoreBackend::RestoreTransactions(std::function<void(bool)> done) {
    for (const Messages::StoreProduct& product : std::vector<Messages::StoreProduct>(_products)) {
        if (product.HasReceipt) {
            _notifications.PurchaseProcessed.Raise(product);
        }
    }
    if (done) {
        done(true);
    }
}

std::optional<Common::JsonValue> LocalStoreBackend::ReceiptsOf(std::string_view text) {
    auto json = Common::Json::Decode(text);
    if (!json || !json->is_object() || !json->contains("Receipts") || !(*json)["Receipts"].is_array()) {
        return std::nullopt;
    }
    return std::move((*json)["Receipts"]);
}

void LocalStoreBackend::ReadReceipts() {
    _receipts.clear();
    // The file tells in one line what it could not use; a purchase it no
    // longer proves is still owned through the saved game.
    const auto text = _file.Read();
    const auto list = text ? ReceiptsOf(*text) : std::nullopt;
    if (!list) {
        return;
    }
    for (const auto& entry : *list) {
        if (!entry.is_object() || !entry.contains("ProductId") || !entry["ProductId"].is_string()) {
            Engine::Log::Error(std::string("Local store: a receipt in ") + ReceiptsFile + " names no product; it is left out");
            continue;
        }
        Receipt receipt;
        receipt.ProductId = entry["ProductId"].get<std::string>();
        receipt.TransactionId =
            entry.contains("TransactionId") && entry["TransactionId"].is_string() ? entry["TransactionId"].get<std::string>() : "";
        // A missing or non-boolean mark reads as already confirmed, although a new Receipt starts
        // as pending; such an entry is not announced again at start.
        receipt.IsPending = entry.contains("IsPending") && entry["IsPending"].is_boolean() && entry["IsPending"].get<bool>();
        _receipts.push_back(std::move(receipt));
    }
}

bool LocalStoreBackend::WriteReceipts() const {
    Common::JsonValue list = Common::JsonValue::array();
    for (const Receipt& receipt : _receipts) {
        Common::JsonValue entry = Common::JsonValue::object();
        entry["ProductId"] = receipt.ProductId;
        entry["TransactionId"] = receipt.TransactionId;
        entry["IsPending"] = receipt.IsPending;
        list.push_back(std::move(entry));
    }
    Common::JsonValue root = Common::JsonValue::object();
    root["Receipts"] = std::move(list);
    return _file.Write(Common::Json::Encode(root));
}

// The pointer is good only until Initialize rebuilds _products.
Messages::StoreProduct* LocalStoreBackend::Find(std::string_view productId) {
    for (auto& product : _products) {
        if (product.Id == productId) {
            return &product;
        }
    }
    return nullptr;
}

// The pointer is good only until _receipts grows or is reloaded, which is why Answer searches
// again after adding a receipt.
LocalStoreBackend::Receipt* LocalStoreBackend::FindReceipt(std::string_view productId) {
    for (auto& receipt : _receipts) {
        if (receipt.ProductId == productId) {
            return &receipt;
        }
    }
    return nullptr;
}

}  // namespace Tessera
