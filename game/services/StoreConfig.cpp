/*
 * Reads the store settings asset into a StoreConfig and turns the advertising product's ids into
 * the list declared to stores. Load lays the asset's fields over a default config; after that the
 * object is only read.
 */
#include "game/services/StoreConfig.h"

#include "common/inventory/ConfigAsset.h"
#include "game/services/IInAppManager.h"

namespace Tessera {

StoreConfig StoreConfig::Load(const Engine::Resources& resources) {
    const auto asset = Common::ConfigAsset::Load(resources, ResourcePath);
    const auto fields = asset.Fields();
    StoreConfig config;
    // Without a store id the product simply cannot be found in that store.
    config._noAdsAppStore = fields.String("NoAdsAppStore", {});
    config._noAdsGooglePlay = fields.String("NoAdsGooglePlay", {});
    // The member's own default is passed as the fallback, so defaults live only in the class:
    // without the field the price stays "0".
    config._localPrice = fields.String("_localPrice", config._localPrice);
    config._localCurrency = fields.String("_localCurrency", config._localCurrency);
    config._localPriceText = fields.String("_localPriceText", config._localPriceText);
    config._confirmTitle = fields.String("_confirmTitle", config._confirmTitle);
    config._confirmText = fields.String("_confirmText", config._confirmText);
    config._confirmNote = fields.String("_confirmNote", config._confirmNote);
    config._buyCaption = fields.String("_buyCaption", config._buyCaption);
    config._cancelCaption = fields.String("_cancelCaption", config._cancelCaption);
    return config;
}

std::vector<ProductDefinition> StoreConfig::Products() const {
    // Both store entries exist even when an id is empty, so finding the entry does not prove there
    // is an id.
    return {{IInAppManager::NoAds, ProductType::NonConsumable, {{"AppleAppStore", _noAdsAppStore}, {"GooglePlay", _noAdsGooglePlay}}}};
}

}  // namespace Tessera
