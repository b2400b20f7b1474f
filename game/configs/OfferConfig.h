#pragma once

#include "game/configs/ScoreThreshold.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {
class Resources;
}

namespace Tessera::Configs {

// The endless mode's offer bands, asset "Configs/OfferConfig":
// {"_scoreThresholds": [{"ScoreMin": 150, "ScoreMax": 400}, ...]}.
class OfferConfig final {
public:
    static constexpr std::string_view ResourcePath = "Configs/OfferConfig";

    explicit OfferConfig(std::vector<ScoreThreshold> scoreThresholds) : _scoreThresholds(std::move(scoreThresholds)) {}

    // Bad bands are reported and left out; without any, nothing is ever offered.
    static OfferConfig Load(const Engine::Resources& resources);

    // The first band with ScoreMin < score <= ScoreMax, or -1.
    int GetIndex(std::int32_t score) const;
    const std::vector<ScoreThreshold>& ScoreThresholds() const { return _scoreThresholds; }

private:
    std::vector<ScoreThreshold> _scoreThresholds;
};

}  // namespace Tessera::Configs
