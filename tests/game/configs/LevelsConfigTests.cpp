#include "tests/support/AssetsFolder.h"
#include "game/configs/LevelsConfig.h"

#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using Tessera::Configs::LevelScoreData;
using Tessera::Configs::LevelsConfig;

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::vector<Common::ConsumableData> Reward(const std::string& uid, int count) {
    return {Common::ConsumableData(count, std::make_shared<const Common::BaseConsumableItemConfig>(uid, Common::StorageType::Undefined, "", ""))};
}

LevelsConfig Levels(std::vector<LevelScoreData> brackets) { return LevelsConfig(Reward("Froze", 1), Reward("Remove3Line", 2), std::move(brackets)); }

// The level walk one level at a time, as designers reason about the table.
std::int64_t ScoreByWalkingEveryLevel(const std::vector<LevelScoreData>& brackets, int level) {
    std::int64_t sum = 0;
    std::size_t bracket = 0;
    for (int i = 1; i <= level; ++i) {
        if (i > brackets[bracket].LevelThreshold && bracket + 1 < brackets.size()) {
            ++bracket;
        }
        sum += brackets[bracket].Score;
    }
    return sum;
}

const char* const ValidRewards = R"("_evenLevelReward": [{"_count": 1, "_data": "Configs/Consumables/Froze"}],
    "_oddLevelReward": [{"_count": 2, "_data": "Configs/Consumables/Remove3Line"}])";

class LevelsAssetTests : public ::testing::Test {
protected:
    LevelsAssetTests() {
        WriteFile(folder.Path() / "Configs/Consumables/Froze.json", R"({"_storageType": 0, "_iconSprite": "", "_description": ""})");
        WriteFile(folder.Path() / "Configs/Consumables/Remove3Line.json", R"({"_storageType": 0, "_iconSprite": "", "_description": ""})");
    }
    Tessera::Configs::ConfigLoad<LevelsConfig> Load(const std::string& text) {
        WriteFile(folder.Path() / "Configs/LevelsConfig.json", text);
        Engine::Resources resources(folder.Path());
        return LevelsConfig::Load(resources);
    }
    Tessera::Tests::TempFolder folder;
};

}  // namespace

TEST(LevelsConfigTests, TargetsAddTheBracketScoresOfEveryLevelUpToIt) {
    const auto levels = Levels({{2, 100}, {5, 150}});
    struct Case {
        int Level;
        int Target;
    };
    for (const auto c : {Case{-3, 0}, Case{0, 0}, Case{1, 100}, Case{2, 200}, Case{3, 350}, Case{4, 500}, Case{6, 800}, Case{7, 950}}) {
        EXPECT_EQ(levels.GetScoreByLevel(c.Level), c.Target) << "level " << c.Level;
    }
    // One bracket applies to every level, whatever its threshold.
    const auto single = Levels({{1, 70}});
    EXPECT_EQ(single.GetScoreByLevel(9), 630);
}

TEST(LevelsConfigTests, TargetsMatchTheLevelByLevelWalkForAnyTable) {
    std::mt19937 random(12345);
    for (int table = 0; table < 200; ++table) {
        std::vector<LevelScoreData> brackets(1 + random() % 5);
        for (auto& bracket : brackets) {
            // Thresholds in any order, repeated and below 1 included: the walk
            // still moves at most one bracket per level.
            bracket = {static_cast<int>(random() % 12) - 2, 1 + static_cast<int>(random() % 300)};
        }
        const auto levels = Levels(brackets);
        for (int level = 0; level <= 30; ++level) {
            ASSERT_EQ(levels.GetScoreByLevel(level), ScoreByWalkingEveryLevel(brackets, level)) << "table " << table << " level " << level;
        }
    }
}

TEST(LevelsConfigTests, AHugeLevelFromADamagedSaveGivesTheLargestTargetAtOnce) {
    const auto levels = Levels({{2, 100}, {5, 150}});
    EXPECT_EQ(levels.GetScoreByLevel(std::numeric_limits<std::int32_t>::max()), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(levels.GetScoreByLevel(10000000), 100 * 2 + 150 * (10000000LL - 2));
}

TEST(LevelsConfigTests, OddLevelsTakeTheOddRewardAndEvenLevelsTheEvenOne) {
    const auto levels = Levels({{1, 10}});
    EXPECT_EQ(levels.GetRewardByLevel(1), (std::vector<Common::ConsumablePair>{{"Remove3Line", 2}}));
    EXPECT_EQ(levels.GetRewardByLevel(3), (std::vector<Common::ConsumablePair>{{"Remove3Line", 2}}));
    EXPECT_EQ(levels.GetRewardByLevel(4), (std::vector<Common::ConsumablePair>{{"Froze", 1}}));
    EXPECT_EQ(levels.GetRewardByLevel(-1), (std::vector<Common::ConsumablePair>{{"Remove3Line", 2}}));
}

TEST_F(LevelsAssetTests, BadBracketsAreLeftOutWithOneLineEach) {
    Engine::LogCapture capture;
    const auto loaded = Load(std::string("{") + ValidRewards + R"(, "_scoreData": [
        {"LevelThreshold": 2, "Score": 100},
        {"LevelThreshold": 4},
        {"LevelThreshold": 6, "Score": 0},
        {"LevelThreshold": "8", "Score": 50},
        {"LevelThreshold": 9, "Score": 200}
    ], "_data": [{"Level": 3}]})");

    ASSERT_TRUE(loaded.IsUsable()) << loaded.Refusal;
    EXPECT_EQ(loaded.Config->ScoreData(), (std::vector<LevelScoreData>{{2, 100}, {9, 200}}));
    EXPECT_EQ(loaded.Config->Data(), (std::vector<std::int32_t>{3}));
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 3U);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Config asset Configs/LevelsConfig: field \"_scoreData[1].Score\" is missing"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "field \"_scoreData[2].Score\" is 0, outside the allowed range"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "field \"_scoreData[3].LevelThreshold\" should be a 32-bit integer"));
}

TEST_F(LevelsAssetTests, WithoutBracketsOrRewardsTheConfigIsRefused) {
    struct Case {
        std::string Text;
        std::string Field;
    };
    const std::vector<Case> cases{
        {std::string("{") + ValidRewards + R"(, "_scoreData": []})", "\"_scoreData\" is empty"},
        {std::string("{") + ValidRewards + "}", "\"_scoreData\" is missing"},
        {std::string("{") + ValidRewards + R"(, "_scoreData": [{"Score": 10}]})", "\"_scoreData[0].LevelThreshold\" is missing"},
        {R"({"_evenLevelReward": [], "_oddLevelReward": [{"_count": 1, "_data": "Configs/Consumables/Froze"}],
             "_scoreData": [{"LevelThreshold": 1, "Score": 10}]})",
         "\"_evenLevelReward\" is empty"},
        {R"({"_evenLevelReward": [{"_count": 1, "_data": "Configs/Consumables/Froze"}],
             "_oddLevelReward": [{"_count": 1, "_data": "Configs/Consumables/Gone"}],
             "_scoreData": [{"LevelThreshold": 1, "Score": 10}]})",
         "\"_oddLevelReward[0]._data\" refers to Configs/Consumables/Gone"},
    };
    for (const auto& c : cases) {
        Engine::LogCapture capture;
        const auto loaded = Load(c.Text);
        EXPECT_FALSE(loaded.IsUsable()) << c.Field;
        EXPECT_NE(loaded.Refusal.find("Configs/LevelsConfig"), std::string::npos) << loaded.Refusal;
        EXPECT_NE(loaded.Refusal.find("cannot start"), std::string::npos) << loaded.Refusal;
        EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1U) << c.Field;
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, c.Field)) << c.Field;
    }
}

TEST_F(LevelsAssetTests, AMissingAssetIsRefusedAfterOneLine) {
    Engine::Resources resources(folder.Path());
    Engine::LogCapture capture;
    const auto loaded = LevelsConfig::Load(resources);
    EXPECT_FALSE(loaded.IsUsable());
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1U);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Configs/LevelsConfig"));
}

TEST(ShippedLevelsConfigTests, LoadsCleanlyAndStartsGentle) {
    Engine::Resources resources(Tessera::Tests::AssetsFolder());
    Engine::LogCapture capture;
    const auto loaded = LevelsConfig::Load(resources);
    ASSERT_TRUE(loaded.IsUsable()) << loaded.Refusal;
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 0U);
    const auto& levels = *loaded.Config;
    // Each level asks for more than the one before, and the first one is
    // reachable in a minute or two of merges worth a few points each.
    EXPECT_LE(levels.GetScoreByLevel(1), 150);
    for (int level = 1; level < 60; ++level) {
        EXPECT_LT(levels.GetScoreByLevel(level), levels.GetScoreByLevel(level + 1)) << level;
    }
}
