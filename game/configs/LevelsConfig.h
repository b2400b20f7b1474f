#pragma once

#include "common/inventory/ConsumableData.h"
#include "common/inventory/ConsumablePair.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {
class Resources;
}

namespace Tessera::Configs {

// One score bracket: every level up to LevelThreshold adds Score to the target.
struct LevelScoreData {
    std::int32_t LevelThreshold = 0;
    std::int32_t Score = 0;

    bool operator==(const LevelScoreData&) const = default;
};

// The stage levels' score targets and rewards, asset "Configs/LevelsConfig":
// {"_evenLevelReward": [consumable data], "_oddLevelReward": [...],
//  "_scoreData": [{"LevelThreshold": 3, "Score": 100}, ...], "_data": [{"Level": 7}, ...]}.
class LevelsConfig final {
public:
    static constexpr std::string_view ResourcePath = "Configs/LevelsConfig";

    // Throws std::invalid_argument without brackets or with a bracket whose
    // Score is below 1; rewards must not be empty.
    LevelsConfig(std::vector<Common::ConsumableData> evenLevelReward, std::vector<Common::ConsumableData> oddLevelReward,
                 std::vector<LevelScoreData> scoreData, std::vector<std::int32_t> data = {});

    // Bad brackets and reward entries are reported and left out. The brackets
    // or a reward list left with nothing are reported in one line naming the
    // asset and the field, and replaced by the built-in table's, so a damaged
    // asset never stops the stage mode; a missing or broken asset (reported
    // by the loader) is replaced whole.
    static LevelsConfig Load(const Engine::Resources& resources);
    // The built-in brackets; the shipped asset holds the same.
    static std::vector<LevelScoreData> DefaultScoreData();

    // The score the stage level requires: the per-level scores of levels 1 to
    // `level` added up, each level taking the next bracket once it passes the
    // current bracket's threshold; the last bracket goes on for ever. 0 for
    // levels below 1; capped at the largest 32-bit count.
    std::int32_t GetScoreByLevel(std::int32_t level) const;
    // The odd-level reward for odd levels, the even-level one otherwise.
    std::vector<Common::ConsumablePair> GetRewardByLevel(std::int32_t level) const;

    const std::vector<LevelScoreData>& ScoreData() const { return _scoreData; }
    const std::vector<Common::ConsumableData>& EvenLevelReward() const { return _evenLevelReward; }
    const std::vector<Common::ConsumableData>& OddLevelReward() const { return _oddLevelReward; }
    // Level overrides the asset carries; nothing reads them.
    const std::vector<std::int32_t>& Data() const { return _data; }

private:
    std::vector<Common::ConsumableData> _evenLevelReward;
    std::vector<Common::ConsumableData> _oddLevelReward;
    std::vector<LevelScoreData> _scoreData;
    std::vector<std::int32_t> _data;
};

}  // namespace Tessera::Configs
