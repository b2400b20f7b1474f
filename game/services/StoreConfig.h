#pragma once

#include "game/services/ProductDefinition.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Resources;
}

namespace Tessera {

// The store settings of the build, asset "Configs/StoreConfig": the
// no-advertising product's id in each store, and what the local store of
// desktop and browser builds asks for it and says about it.
class StoreConfig final {
public:
    static constexpr std::string_view ResourcePath = "Configs/StoreConfig";

    // A missing or broken field is reported and replaced by a safe value.
    static StoreConfig Load(const Engine::Resources& resources);

    // The game's products, as declared to every store.
    std::vector<ProductDefinition> Products() const;

    const std::string& NoAdsAppStore() const { return _noAdsAppStore; }
    const std::string& NoAdsGooglePlay() const { return _noAdsGooglePlay; }
    // What the local store charges: decimal text, ISO code ("XXX": no currency), shown text.
    const std::string& LocalPrice() const { return _localPrice; }
    const std::string& LocalCurrency() const { return _localCurrency; }
    const std::string& LocalPriceText() const { return _localPriceText; }
    const std::string& ConfirmTitle() const { return _confirmTitle; }
    const std::string& ConfirmText() const { return _confirmText; }
    const std::string& ConfirmNote() const { return _confirmNote; }
    const std::string& BuyCaption() const { return _buyCaption; }
    const std::string& CancelCaption() const { return _cancelCaption; }

private:
    std::string _noAdsAppStore;
    std::string _noAdsGooglePlay;
    std::string _localPrice = "0";
    std::string _localCurrency = "XXX";
    std::string _localPriceText = "Free";
    std::string _confirmTitle = "Remove ads";
    std::string _confirmText;
    std::string _confirmNote = "This build's store charges nothing.";
    std::string _buyCaption = "Buy";
    std::string _cancelCaption = "Cancel";
};

}  // namespace Tessera
