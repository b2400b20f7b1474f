/*
 * Builds the settings from the asset's fields over a default-constructed object, whose member
 * values serve as the fallbacks of the reads. A field absent from the asset therefore keeps a
 * usable value, and the card list is replaced only by one that holds something.
 */
#include "game/services/HouseAdsConfig.h"

#include "common/inventory/ConfigAsset.h"

#include <utility>

namespace Tessera::Ads {

namespace {

HouseAdsConfig::Card ReadCard(const Common::ConfigFields& fields, const HouseAdsConfig::Card& fallback) {
    return {fields.String("Title", fallback.Title), fields.String("Text", fallback.Text)};
}

}  // namespace

HouseAdsConfig HouseAdsConfig::Load(const Engine::Resources& resources) {
    const auto asset = Common::ConfigAsset::Load(resources, ResourcePath);
    const auto fields = asset.Fields();
    HouseAdsConfig config;
    config._fillRate = fields.Float("_fillRate", config._fillRate, 0.0F);
    // Above 1, HouseAdsNetwork::Fills would add more credit per load than a fill spends: at 1.5
    // the surplus would grow by 0.5 each time.
    if (config._fillRate > 1.0F) {
        fields.Report("_fillRate", "is above 1; every load fills");
        config._fillRate = 1.0F;
    }
    config._interstitialCloseSeconds = fields.Float("_interstitialCloseSeconds", config._interstitialCloseSeconds, 0.0F);
    config._rewardedSeconds = fields.Float("_rewardedSeconds", config._rewardedSeconds, 0.0F);
    config._bannerHeight = fields.Float("_bannerHeight", config._bannerHeight, 1.0F);
    // Gathered apart so that front() stays the built-in card while entries are read: an entry
    // without Text gets that card's text. An empty result keeps the built-in card, since the
    // network takes its index modulo the card count.
    std::vector<Card> cards;
    for (const auto& entry : fields.Objects("_interstitialCards", "the built-in card is shown")) {
        cards.push_back(ReadCard(entry, config._interstitialCards.front()));
    }
    if (!cards.empty()) {
        config._interstitialCards = std::move(cards);
    }
    config._rewardedCard = {fields.String("_rewardedTitle", config._rewardedCard.Title),
                            fields.String("_rewardedText", config._rewardedCard.Text)};
    config._interstitialCountdown = fields.String("_interstitialCountdown", config._interstitialCountdown);
    config._rewardedCountdown = fields.String("_rewardedCountdown", config._rewardedCountdown);
    config._rewardedEarned = fields.String("_rewardedEarned", config._rewardedEarned);
    config._closeCaption = fields.String("_closeCaption", config._closeCaption);
    config._houseNote = fields.String("_houseNote", config._houseNote);
    config._bannerText = fields.String("_bannerText", config._bannerText);
    return config;
}

}  // namespace Tessera::Ads
