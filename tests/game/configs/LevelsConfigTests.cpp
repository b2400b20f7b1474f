/*
 * Checks the table that gives each level its score target and its reward. Some tests build a
 * LevelsConfig in memory and compare its targets with worked numbers or with a plain
 * level-by-level sum; others write an asset into a temporary folder, load it, and compare both the
 * result and the error lines. A target is the sum of the bracket scores of all levels up to it,
 * and rewards alternate between odd and even levels. Loading always yields a playable table here:
 * parts that cannot be used are replaced by built-in ones. The last test holds the shipped asset
 * to the built-in table.
 */
#include "game/configs/LevelsConfig.h"
#include "tests/support/AssetsFolder.h"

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

using Tessera::Configs::LevelsConfig;
using Tessera::Configs::LevelScoreData;

// The folders must exist before the stream opens the file, and the temporary stream closes with
// its statement, so a load that follows sees the whole text.
void WriteLevelsAsset(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A reward of one entry. The item's sprite and description stay empty because GetRewardByLevel
// hands on the uid and the count.
std::vector<Common::ConsumableData> Reward(const std::string& uid, int count) {
    return {Common::ConsumableData(count,
                                   std::make_shared<const Common::BaseConsumableItemConfig>(uid, Common::StorageType::Undefined, "", ""))};
}

// The even reward comes first and the odd one second. They differ in uid and count, so a swap of
// the two shows in either.
LevelsConfig Levels(std::vector<LevelScoreData> brackets) {
    return LevelsConfig(Reward("Froze", 1), Reward("Remove3Line", 2), std::move(brackets));
}

// The level walk one level at a time, as designers reason about the table.
std::int64_t ScoreByWalkingEveryLevel(const std::vector<LevelScoreData>& brackets, int level) {
    // Summed in 64 bits, so this reference cannot wrap where the tested code has to limit itself
    // to 32. The table must hold at least one bracket, since the first is read without a check.
    std::int64_t sum = 0;
    std::size_t bracket = 0;
    for (int i = 1; i <= level; ++i) {
        // A threshold is the last level its bracket covers, and one level moves on by one bracket
        // at most. With thresholds 5, 1, 3 and scores 10, 20, 30, levels 1 to 5 give 10 each,
        // level 6 gives 20 although its bracket ends at 1, and level 7 gives 30. The last bracket
        // has no successor and so covers every later level.
        if (i > brackets[bracket].LevelThreshold && bracket + 1 < brackets.size()) {
            ++bracket;
        }
        sum += brackets[bracket].Score;
    }
    return sum;
}

// A fragment without the outer braces: the tests put "{" before it and add their own _scoreData
// behind it. The odd count is 2 where the built-in reward has 1, which shows the two apart.
const char* const ValidRewards = R"("_evenLevelReward": [{"_count": 1, "_data": "Configs/Consumables/Froze"}],
    "_oddLevelReward": [{"_count": 2, "_data": "Configs/Consumables/Remove3Line"}])";

class LevelsAssetTests : public ::testing::Test {
protected:
    // The two items that ValidRewards refers to. Without them the rewards would fail to load and
    // add error lines of their own to the counts.
    LevelsAssetTests() {
        WriteLevelsAsset(folder.Path() / "Configs/Consumables/Froze.json", R"({"_storageType": 0, "_iconSprite": "", "_description": ""})");
        WriteLevelsAsset(folder.Path() / "Configs/Consumables/Remove3Line.json",
                         R"({"_storageType": 0, "_iconSprite": "", "_description": ""})");
    }
    // Overwrites the asset and opens new Resources on each call, so a test can load one text after
    // another from the same folder.
    LevelsConfig Load(const std::string& text) {
        WriteLevelsAsset(folder.Path() / "Configs/LevelsConfig.json", text);
        Engine::Resources resources(folder.Path());
        return LevelsConfig::Load(resources);
    }
    Tessera::Tests::TempFolder folder;
};

}  // namespace

TEST(LevelsConfigTests, TargetsAddTheBracketScoresOfEveryLevelUpToIt) {
    // Levels 1 and 2 cost 100 each and later ones 150, so level 4 needs 200 + 300 = 500. Level 6
    // lies past the last threshold and still adds 150: 200 + 4 * 150 = 800. Levels of 0 and below
    // need nothing.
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
    // Nine levels at 70 each.
    EXPECT_EQ(single.GetScoreByLevel(9), 630);
}

TEST(LevelsConfigTests, TargetsMatchTheLevelByLevelWalkForAnyTable) {
    // The seed is fixed and the generator's sequence is set by the standard, so a failing table
    // number leads to the same table in the next run.
    std::mt19937 random(12345);
    for (int table = 0; table < 200; ++table) {
        // One to five brackets: the walk needs at least one.
        std::vector<LevelScoreData> brackets(1 + random() % 5);
        for (auto& bracket : brackets) {
            // Thresholds in any order, repeated and below 1 included: the walk
            // still moves at most one bracket per level.
            bracket = {static_cast<int>(random() % 12) - 2, 1 + static_cast<int>(random() % 300)};
        }
        const auto levels = Levels(brackets);
        // The highest threshold drawn is 9, so 30 levels run well into the open-ended last
        // bracket, and level 0 covers the empty sum.
        for (int level = 0; level <= 30; ++level) {
            ASSERT_EQ(levels.GetScoreByLevel(level), ScoreByWalkingEveryLevel(brackets, level)) << "table " << table << " level " << level;
        }
    }
}

// The target is worked out from whole brackets, not level by level: two billion steps would hold
// up the game. Where the true sum does not fit 32 bits the largest value is given instead of a
// wrapped, possibly negative one.
TEST(LevelsConfigTests, AHugeLevelFromADamagedSaveGivesTheLargestTargetAtOnce) {
    const auto levels = Levels({{2, 100}, {5, 150}});
    EXPECT_EQ(levels.GetScoreByLevel(std::numeric_limits<std::int32_t>::max()), std::numeric_limits<std::int32_t>::max());
    // 200 + 150 * 9999998 is 1499999900, still below the limit of 2147483647, so a large level
    // alone must not trigger the limit.
    EXPECT_EQ(levels.GetScoreByLevel(10000000), 100 * 2 + 150 * (10000000LL - 2));
}

TEST(LevelsConfigTests, OddLevelsTakeTheOddRewardAndEvenLevelsTheEvenOne) {
    const auto levels = Levels({{1, 10}});
    EXPECT_EQ(levels.GetRewardByLevel(1), (std::vector<Common::ConsumablePair>{{"Remove3Line", 2}}));
    EXPECT_EQ(levels.GetRewardByLevel(3), (std::vector<Common::ConsumablePair>{{"Remove3Line", 2}}));
    EXPECT_EQ(levels.GetRewardByLevel(4), (std::vector<Common::ConsumablePair>{{"Froze", 1}}));
    // In C++ -1 % 2 is -1, so a test for oddness that compares with 1 would take this level for an
    // even one.
    EXPECT_EQ(levels.GetRewardByLevel(-1), (std::vector<Common::ConsumablePair>{{"Remove3Line", 2}}));
}

TEST_F(LevelsAssetTests, BadBracketsAreLeftOutWithOneLineEach) {
    Engine::LogCapture capture;
    // Five brackets, three of them bad in different ways: no score, a score of 0, and a threshold
    // given as text, which is not converted even though it reads as a number.
    const auto loaded = Load(std::string("{") + ValidRewards + R"(, "_scoreData": [
        {"LevelThreshold": 2, "Score": 100},
        {"LevelThreshold": 4},
        {"LevelThreshold": 6, "Score": 0},
        {"LevelThreshold": "8", "Score": 50},
        {"LevelThreshold": 9, "Score": 200}
    ], "_data": [{"Level": 3}]})");

    // The usable brackets keep their order and close up, and the unrelated _data list is read as
    // usual.
    EXPECT_EQ(loaded.ScoreData(), (std::vector<LevelScoreData>{{2, 100}, {9, 200}}));
    EXPECT_EQ(loaded.Data(), (std::vector<std::int32_t>{3}));
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 3U);
    // The index in a message is the place in the asset, not in the shortened result, so a designer
    // finds the bracket that is meant.
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Config asset Configs/LevelsConfig: field \"_scoreData[1].Score\" is missing"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "field \"_scoreData[2].Score\" is 0, outside the allowed range"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "field \"_scoreData[3].LevelThreshold\" should be a 32-bit integer"));
}

// A damaged table must not stop the stage mode: what cannot be used is said
// once, naming the asset and the field, and the built-in part stands in while
// the rest of the asset still counts.
TEST_F(LevelsAssetTests, WhatIsLeftWithoutBracketsOrRewardsTakesTheBuiltInTable) {
    const auto builtInTargets = LevelsConfig::DefaultScoreData();
    const std::vector<Common::ConsumablePair> assetEven{{"Froze", 1}};
    const std::vector<Common::ConsumablePair> assetOdd{{"Remove3Line", 2}};
    // The built-in even reward equals the one in the asset, so for even levels the log line tells
    // which was used. For odd levels the count does: 2 from the asset, 1 built in.
    const std::vector<Common::ConsumablePair> builtInEven{{"Froze", 1}};
    const std::vector<Common::ConsumablePair> builtInOdd{{"Remove3Line", 1}};
    const std::vector<LevelScoreData> assetTargets{{1, 10}};
    struct Case {
        std::string Text;
        std::vector<std::string> Lines;  // the error lines, in order
        std::vector<LevelScoreData> Targets;
        std::vector<Common::ConsumablePair> Even;
        std::vector<Common::ConsumablePair> Odd;
    };
    // Targets and rewards are replaced separately, so each case damages one part and expects the
    // others from the asset. Where a list ends up empty because its entries were bad, two lines
    // are due: first the entry, then the list with its replacement.
    const std::vector<Case> cases{
        {std::string("{") + ValidRewards + R"(, "_scoreData": []})",
         {"Config asset Configs/LevelsConfig: field \"_scoreData\" is empty; using the built-in level targets"},
         builtInTargets,
         assetEven,
         assetOdd},
        {std::string("{") + ValidRewards + "}",
         {"Config asset Configs/LevelsConfig: field \"_scoreData\" is missing; using the built-in level targets"},
         builtInTargets,
         assetEven,
         assetOdd},
        {std::string("{") + ValidRewards + R"(, "_scoreData": {"LevelThreshold": 1, "Score": 10}})",
         {"field \"_scoreData\" should be a list"},
         builtInTargets,
         assetEven,
         assetOdd},
        {std::string("{") + ValidRewards + R"(, "_scoreData": [{"Score": 10}]})",
         {"field \"_scoreData[0].LevelThreshold\" is missing; the bracket is left out",
          "Config asset Configs/LevelsConfig: field \"_scoreData\" holds no usable bracket; using the built-in level targets"},
         builtInTargets,
         assetEven,
         assetOdd},
        {R"({"_evenLevelReward": [], "_oddLevelReward": [{"_count": 2, "_data": "Configs/Consumables/Remove3Line"}],
             "_scoreData": [{"LevelThreshold": 1, "Score": 10}]})",
         {"Config asset Configs/LevelsConfig: field \"_evenLevelReward\" holds no usable reward; using the built-in reward"},
         assetTargets,
         builtInEven,
         assetOdd},
        {R"({"_oddLevelReward": [{"_count": 2, "_data": "Configs/Consumables/Remove3Line"}],
             "_scoreData": [{"LevelThreshold": 1, "Score": 10}]})",
         {"Config asset Configs/LevelsConfig: field \"_evenLevelReward\" is missing; using the built-in reward"},
         assetTargets,
         builtInEven,
         assetOdd},
        {R"({"_evenLevelReward": [{"_count": 1, "_data": "Configs/Consumables/Froze"}],
             "_oddLevelReward": [{"_count": 1, "_data": "Configs/Consumables/Gone"}],
             "_scoreData": [{"LevelThreshold": 1, "Score": 10}]})",
         {"field \"_oddLevelReward[0]._data\" refers to Configs/Consumables/Gone",
          "Config asset Configs/LevelsConfig: field \"_oddLevelReward\" holds no usable reward; using the built-in reward"},
         assetTargets,
         assetEven,
         builtInOdd},
    };
    for (const auto& c : cases) {
        Engine::LogCapture capture;
        const auto loaded = Load(c.Text);
        // The last line tells what was replaced, which makes it the best label for the case in a
        // failure.
        const auto what = c.Lines.back();
        EXPECT_EQ(loaded.ScoreData(), c.Targets) << what;
        EXPECT_EQ(loaded.GetRewardByLevel(2), c.Even) << what;
        EXPECT_EQ(loaded.GetRewardByLevel(1), c.Odd) << what;
        // Stops the case if the count is off, so that the loop below does not read past the
        // captured lines.
        ASSERT_EQ(capture.Count(Engine::LogLevel::Error), c.Lines.size()) << what;
        for (std::size_t i = 0; i < c.Lines.size(); ++i) {
            // Compared by position, so the order of the lines is tested along with their text.
            EXPECT_NE(capture.Lines()[i].Text.find(c.Lines[i]), std::string::npos) << capture.Lines()[i].Text;
        }
    }
}

// Load of the fixture always writes a file, so this test removes or writes the asset itself. A
// file cut off in the middle of a bracket must give one line for the whole asset, not one for each
// field that could not be read.
TEST_F(LevelsAssetTests, AMissingOrBrokenAssetIsReportedOnceAndTheBuiltInTableIsPlayed) {
    struct Case {
        const char* Text;  // none: no asset at all
        const char* Line;
    };
    for (const auto c : {Case{nullptr, "Config asset not found: Configs/LevelsConfig"},
                         Case{R"({"_scoreData": [{"LevelThreshold": 1, )", "Config asset is not valid JSON: Configs/LevelsConfig"}}) {
        // Clears what an earlier case may have left. Removing a file that does not exist is no
        // error.
        std::filesystem::remove(folder.Path() / "Configs/LevelsConfig.json");
        if (c.Text) {
            WriteLevelsAsset(folder.Path() / "Configs/LevelsConfig.json", c.Text);
        }
        Engine::Resources resources(folder.Path());
        Engine::LogCapture capture;
        const auto loaded = LevelsConfig::Load(resources);
        EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1U) << c.Line;
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, c.Line));
        EXPECT_EQ(loaded.ScoreData(), LevelsConfig::DefaultScoreData());
        EXPECT_EQ(loaded.GetRewardByLevel(2), (std::vector<Common::ConsumablePair>{{"Froze", 1}}));
        EXPECT_EQ(loaded.GetRewardByLevel(1), (std::vector<Common::ConsumablePair>{{"Remove3Line", 1}}));
    }
}

TEST(LevelsConfigTests, TheBuiltInRewardsNeedNoDefinitionAssets) {
    // Only the uid and the count reach the inventory.
    Tessera::Tests::TempFolder empty;
    Engine::Resources resources(empty.Path());
    Engine::LogCapture quiet;
    const auto loaded = LevelsConfig::Load(resources);
    EXPECT_EQ(loaded.GetRewardByLevel(2), (std::vector<Common::ConsumablePair>{{"Froze", 1}}));
    EXPECT_EQ(loaded.GetRewardByLevel(1), (std::vector<Common::ConsumablePair>{{"Remove3Line", 1}}));
}

TEST(ShippedLevelsConfigTests, LoadsCleanlyAndIsTheBuiltInTable) {
    Engine::Resources resources(Tessera::Tests::AssetsFolder());
    Engine::LogCapture capture;
    const auto levels = LevelsConfig::Load(resources);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 0U);
    // The same table is kept twice, in the asset and in code. A change to one has to be made to
    // the other, or this fails.
    EXPECT_EQ(levels.ScoreData(), LevelsConfig::DefaultScoreData()) << "a game on the built-in table plays as the shipped one";
    EXPECT_EQ(levels.GetRewardByLevel(2), (std::vector<Common::ConsumablePair>{{"Froze", 1}}));
    EXPECT_EQ(levels.GetRewardByLevel(1), (std::vector<Common::ConsumablePair>{{"Remove3Line", 1}}));
    // Each level asks for more than the one before, and the first one is
    // reachable in a minute or two of merges worth a few points each: with a
    // line every 9 s the simulator's strong bot scores about 200 a minute.
    EXPECT_LE(levels.GetScoreByLevel(1), 250);
    // A growing target needs a positive score in each bracket and sums that stay below the 32-bit
    // limit, where neighbouring levels would become equal.
    for (int level = 1; level < 60; ++level) {
        EXPECT_LT(levels.GetScoreByLevel(level), levels.GetScoreByLevel(level + 1)) << level;
    }
}
