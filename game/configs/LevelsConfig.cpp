/*
 * Supplies the score target and the reward of each stage level. Load reads both reward lists and
 * the score brackets, swaps any that end up empty for built-in ones, and hands them to the
 * constructor, which rejects what the calculations cannot work with. GetScoreByLevel then walks
 * the brackets in their stored order, without sorting them, and GetRewardByLevel picks a list by
 * the level's parity.
 */
#include "game/configs/LevelsConfig.h"

#include "common/inventory/BaseConsumableItemConfig.h"
#include "common/inventory/ConfigAsset.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace Tessera::Configs {

namespace {

struct DefaultReward {
    std::string_view Path;
    std::int32_t Count;
};

// The shipped asset's rewards: a freeze after even levels, a line removal after odd ones.
constexpr DefaultReward EvenReward{"Configs/Consumables/Froze", 1};
constexpr DefaultReward OddReward{"Configs/Consumables/Remove3Line", 1};

std::vector<Common::ConsumableData> BuiltInReward(const Engine::Resources& resources, const DefaultReward& reward) {
    // Only the uid and the count reach the inventory, so a definition that
    // does not load (reported by the loader) is stood in for by its bare uid.
    auto data = Common::BaseConsumableItemConfig::Load(resources, reward.Path);
    if (!data) {
        data = std::make_shared<const Common::BaseConsumableItemConfig>(Common::ConfigAsset::NameOfPath(reward.Path),
                                                                        Common::StorageType::Undefined, "", "");
    }
    // The list holds one entry whether or not the definition loaded, which satisfies the
    // constructor's demand for non-empty rewards.
    return {Common::ConsumableData(reward.Count, std::move(data))};
}

}  // namespace

LevelsConfig::LevelsConfig(std::vector<Common::ConsumableData> evenLevelReward, std::vector<Common::ConsumableData> oddLevelReward,
                           std::vector<LevelScoreData> scoreData, std::vector<std::int32_t> data)
    : _evenLevelReward(std::move(evenLevelReward)),
      _oddLevelReward(std::move(oddLevelReward)),
      _scoreData(std::move(scoreData)),
      _data(std::move(data)) {
    // GetScoreByLevel takes size() - 1 as its last bracket, which would wrap around on an empty
    // list.
    if (_scoreData.empty()) {
        throw std::invalid_argument("LevelsConfig needs at least one score bracket");
    }
    // With at least 1 per level the running sum never falls, so GetScoreByLevel may stop as soon
    // as it reaches the cap.
    if (std::any_of(_scoreData.begin(), _scoreData.end(), [](const LevelScoreData& bracket) { return bracket.Score < 1; })) {
        throw std::invalid_argument("LevelsConfig needs brackets that add at least 1 per level");
    }
    if (_evenLevelReward.empty() || _oddLevelReward.empty()) {
        throw std::invalid_argument("LevelsConfig needs a reward for odd and for even levels");
    }
}

// Level 1 asks for 220, levels 2 to 5 add 15 each and levels 6 to 10 add 25 each, so level 5 needs
// 280 and level 10 needs 405.
std::vector<LevelScoreData> LevelsConfig::DefaultScoreData() {
    // A first level reachable in a minute of merges at a line every 9 s, then slow growth that steepens.
    return {{1, 220}, {5, 15}, {10, 25}, {20, 40}, {35, 60}, {50, 80}};
}

LevelsConfig LevelsConfig::Load(const Engine::Resources& resources) {
    const auto asset = Common::ConfigAsset::Load(resources, ResourcePath);
    if (!asset.IsLoaded()) {
        // Already reported by the loader.
        return LevelsConfig(BuiltInReward(resources, EvenReward), BuiltInReward(resources, OddReward), DefaultScoreData());
    }
    const auto fields = asset.Fields();
    const auto rewards = [&](std::string_view field, const DefaultReward& fallback) {
        constexpr std::string_view consequence = "using the built-in reward";
        // An absent field is told apart from one whose entries all failed, so the report gives the
        // actual cause.
        if (!fields.Has(field)) {
            fields.Report(field, fmt::format("is missing; {}", consequence));
            return BuiltInReward(resources, fallback);
        }
        auto list = Common::ConsumableData::LoadList(resources, fields, field);
        if (list.empty()) {
            fields.Report(field, fmt::format("holds no usable reward; {}", consequence));
            return BuiltInReward(resources, fallback);
        }
        return list;
    };
    auto even = rewards("_evenLevelReward", EvenReward);
    auto odd = rewards("_oddLevelReward", OddReward);

    constexpr std::string_view bracketsFallback = "using the built-in level targets";
    std::vector<LevelScoreData> brackets;
    // Tells a list whose entries were all dropped from one that gave no entries; the extra report
    // below is for the former.
    bool hadBrackets = false;
    constexpr std::string_view bracketLeftOut = "the bracket is left out";
    for (const auto& entry : fields.Objects("_scoreData", bracketsFallback)) {
        hadBrackets = true;
        const auto threshold = entry.RequiredInt("LevelThreshold", bracketLeftOut);
        // The minimum of 1 matches the constructor's check; a lower score would otherwise make it
        // throw during loading.
        const auto score = threshold ? entry.RequiredInt("Score", bracketLeftOut, 1) : std::nullopt;
        if (score) {
            brackets.push_back({*threshold, *score});
        }
    }
    if (brackets.empty()) {
        if (hadBrackets) {
            fields.Report("_scoreData", fmt::format("holds no usable bracket; {}", bracketsFallback));
        }
        brackets = DefaultScoreData();
    }

    std::vector<std::int32_t> overrides;
    // The overrides are optional, so their absence is passed over without a report.
    if (fields.Has("_data")) {
        for (const auto& entry : fields.Objects("_data")) {
            if (const auto level = entry.RequiredInt("Level", "the override is left out")) {
                overrides.push_back(*level);
            }
        }
    }
    return LevelsConfig(std::move(even), std::move(odd), std::move(brackets), std::move(overrides));
}

// With the built-in brackets, level 7 takes three passes: level 1 gives 220, levels 2 to 5 add 4 *
// 15 = 60, and levels 6 and 7 add 2 * 25 = 50, making 330.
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
        // The inner max keeps a run at least one level long when a threshold lies below `from`, as
        // with unsorted brackets; otherwise the count could turn negative. The last bracket
        // ignores its threshold and runs up to `level`.
        const std::int64_t to =
            bracket < last ? std::min<std::int64_t>(level, std::max<std::int64_t>(from, _scoreData[bracket].LevelThreshold)) : level;
        // Widened before multiplying: a 32-bit score times a 32-bit count of levels fits in 64
        // bits, with room for the sum so far.
        sum += static_cast<std::int64_t>(_scoreData[bracket].Score) * (to - from + 1);
        if (sum >= most) {
            return static_cast<std::int32_t>(most);
        }
        from = to + 1;
    }
    return static_cast<std::int32_t>(sum);
}

std::vector<Common::ConsumablePair> LevelsConfig::GetRewardByLevel(std::int32_t level) const {
    // Comparing with 0 rather than 1 also covers negative odd levels, whose remainder in C++ is
    // -1.
    const auto& list = level % 2 != 0 ? _oddLevelReward : _evenLevelReward;
    std::vector<Common::ConsumablePair> pairs;
    pairs.reserve(list.size());
    for (const auto& item : list) {
        pairs.push_back(item.ToPair());
    }
    return pairs;
}

}  // namespace Tessera::Configs
