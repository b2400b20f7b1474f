/*
 * Turns the offer asset into a list of score bands and finds the band a score falls in. Load drops
 * unusable entries and keeps the rest in asset order, so an index counts kept bands, not asset
 * entries.
 */
#include "game/configs/OfferConfig.h"

#include "common/inventory/ConfigAsset.h"

#include <fmt/format.h>

namespace Tessera::Configs {

OfferConfig OfferConfig::Load(const Engine::Resources& resources) {
    const auto asset = Common::ConfigAsset::Load(resources, ResourcePath);
    std::vector<ScoreThreshold> bands;
    for (const auto& entry : asset.Fields().Objects("_scoreThresholds", "endless mode makes no offers")) {
        const auto scoreMin = entry.RequiredInt("ScoreMin", "the band is left out");
        // ScoreMax is read only after a good ScoreMin, so a band lacking both is reported once.
        const auto scoreMax = scoreMin ? entry.RequiredInt("ScoreMax", "the band is left out") : std::nullopt;
        if (!scoreMax) {
            continue;
        }
        const ScoreThreshold band{*scoreMin, *scoreMax};
        if (band.ScoreMax <= band.ScoreMin) {
            entry.Report("ScoreMax", fmt::format("is {}, not above ScoreMin {}; the band is left out", band.ScoreMax, band.ScoreMin));
            continue;
        }
        bands.push_back(band);
    }
    return OfferConfig(std::move(bands));
}

// Where bands overlap the earlier one wins. With a single band of 150 to 400, a score of 150 gives
// -1, while 151 and 400 give 0.
int OfferConfig::GetIndex(std::int32_t score) const {
    for (std::size_t i = 0; i < _scoreThresholds.size(); ++i) {
        if (_scoreThresholds[i].Contains(score)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace Tessera::Configs
