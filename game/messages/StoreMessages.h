#pragma once

#include "common/messages/UpdateConsumablesMessage.h"
#include "game/messages/BaseMessage.h"

#include <string>
#include <utility>

namespace Tessera::Messages {

using ::Messages::UpdateConsumablesMessage;

// What the store reports about a product, as far as the game reads it.
struct StoreProduct {
    std::string Id;       // the game's product id ("noads")
    std::string StoreId;  // the id in the platform's store
    bool IsAvailableToPurchase = false;
    bool HasReceipt = false;
    std::string TransactionId;
    std::string IsoCurrencyCode;
    std::string LocalizedPrice;        // decimal text, "1.99"
    std::string LocalizedPriceString;  // as the store shows it, "$1.99"
};

// Buy the no-advertising product (the uid is not used).
class PurchaseMessage final : public BaseRecordMessage {
public:
    explicit PurchaseMessage(std::string uid) : _uid(std::move(uid)) {}
    const std::string& Uid() const { return _uid; }

private:
    std::string _uid;
};

// A processed purchase; the result is true for the no-advertising product.
class PurchaseResultMessage final : public BaseRecordMessage {
public:
    PurchaseResultMessage(bool result, StoreProduct product) : _result(result), _product(std::move(product)) {}
    bool Result() const { return _result; }
    const StoreProduct& Product() const { return _product; }

private:
    bool _result;
    StoreProduct _product;
};

}  // namespace Tessera::Messages
