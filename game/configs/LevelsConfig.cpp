#include "game/configs/LevelsConfig.h"

#include "common/inventory/ConfigAsset.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace Tessera::Configs {

LevelsConfig::LevelsConfig(std::vector<Common::ConsumableData> evenLevelReward, std::vector<Common::ConsumableData> oddLevelReward,
                           std::vector<LevelScoreData> scoreData, std::vector<std::int32_t> data)
    : _evenLevelReward(std::move(evenLevelReward)), _oddLevelReward(std::move(oddLevelReward)), _scoreData(std::move(scoreData)),
      _data(std::move(data)) {
    if (_scoreData.empty()) {
        throw std::invalid_argument("LevelsConfig needs at least one score bracket");
    }
    if (std::any_of(_scoreData.begin(), _scoreData.end(), [](const LevelScoreData& bracket) { return bracket.Score < 1; })) {
        throw std::invalid_argument("LevelsConfig needs brackets that add at least 1 per level");
    }
    if (_evenLevelReward.empty() || _oddLevelReward.empty()) {
        throw std::invalid_argument("LevelsConfig needs a reward for odd and for even levels");
    }
}

ConfigLoad<LevelsConfig> LevelsConfig::Load(const Engine::Resources& resources) {
    const auto asset = Common::ConfigAsset::Load(resources, ResourcePath);
    if (!asset.IsLoaded()) {
        return {nullptr, fmt::format("{} is missing or broken; the game cannot start without it", ResourcePath)};
    }
    const auto fields = asset.Fields();
    std::string refusal;
    const auto rewards = [&](std::string_view field) {
        constexpr std::string_view consequence = "the game cannot start without a level reward";
        auto list = Common::ConsumableData::LoadList(resources, fields, field, consequence);
        if (list.empty() && refusal.empty()) {
            refusal = fields.Describe(field, fmt::format("holds no usable reward; {}", consequence));
        }
        return list;
    };
    auto even = rewards("_evenLevelReward");
    auto odd = rewards("_oddLevelReward");

    std::vector<LevelScoreData> brackets;
    constexpr std::string_view bracketLeftOut = "the bracket is left out";
    for (const auto& entry : fields.Objects("_scoreData", "the game cannot start without level targets")) {
        const auto threshold = entry.RequiredInt("LevelThreshold", bracketLeftOut);
        const auto score = threshold ? entry.RequiredInt("Score", bracketLeftOut, 1) : std::nullopt;
        if (score) {
            brackets.push_back({*threshold, *score});
        }
    }
    if (brackets.empty() && refusal.empty()) {
        refusal = fields.Describe("_scoreData", "holds no usable bracket; the game cannot start without level targets");
    }

    std::vector<std::int32_t> overrides;
    if (fields.Has("_data")) {
        for (const auto& entry : fields.Objects("_data")) {
            if (const auto level = entry.RequiredInt("Level", "the override is left out")) {
                overrides.push_back(*level);
            }
        }
    }
    if (!refusal.empty()) {
        return {nullptr, refusal};
    }
    return {std::make_shared<const LevelsConfig>(std::move(even), std::move(odd), std::move(brackets), std::move(overrides)), ""};
}

std::int32_t LevelsConfig::GetScoreByLevel(std::int32_t level) const {
    if (level <= 0) {
        return 0;
    }
    // Walks whole runs of levels that share a bracket rather than single
    // levels, so a huge level from a damaged save cannot stall the game.
    constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max();
    const std::size_t last = _scoreData.size() - 1;
    std::int64_t sum = 0;
    std::size_t bracket = 0;
    std::int64_t from = 1;
    while (from <= level) {
        if (from > _scoreData[bracket].LevelThreshold && bracket < last) {
            ++bracket;  // at most one bracket further per level
        }
        const std::int64_t to =
            bracket < last ? std::min<std::int64_t>(level, std::max<std::int64_t>(from, _scoreData[bracket].LevelThreshold)) : level;
        sum += static_cast<std::int64_t>(_scoreData[bracket].Score) * (to - from + 1);
        if (sum >= most) {
            return static_cast<std::int32_t>(most);
        }
        from = to + 1;
    }
    return static_cast<std::int32_t>(sum);
}

std::vector<Common::ConsumablePair> LevelsConfig::GetRewardByLevel(std::int32_t level) const {
    const auto& list = level % 2 != 0 ? _oddLevelReward : _evenLevelReward;
    std::vector<Common::ConsumablePair> pairs;
    pairs.reserve(list.size());
    for (const auto& item : list) {
        pairs.push_back(item.ToPair());
    }
    return pairs;
}

}  // namespace Tessera::Configs
