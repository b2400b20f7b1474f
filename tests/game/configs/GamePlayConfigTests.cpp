/*
 * Checks what loading the game play configuration makes of good, damaged and missing assets. The
 * fixture writes small item and sound assets into a folder of its own; a test takes the valid
 * asset, changes a field where it needs to, and has it written out and read back through
 * Engine::Resources. Two results are watched: the ConfigLoad, which holds a usable config or a
 * refusal text, and the log lines caught by a LogCapture. Wrong numbers and sounds are replaced
 * and logged, while a missing or doubled counter name refuses the config. The last test reads the
 * shipped assets instead.
 */
#include "game/configs/GamePlayConfig.h"
#include "tests/support/AssetsFolder.h"

#include "common/json/Json.h"

#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using Tessera::Configs::GamePlayConfig;
using Tessera::GamePlay::MoveType;

// An ofstream does not create folders, so the parents are made first. The stream is a temporary
// that closes at the end of its statement, so the text is complete on disk before a loader opens
// the file.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A small asset set of its own, so the fallbacks are told apart from the
// shipped values.
class GamePlayConfigTests : public ::testing::Test {
protected:
    GamePlayConfigTests() {
        // The JSON holds no uid: a loaded consumable takes it from the file name, so Lvl.json
        // becomes the item whose Uid() is "Lvl".
        for (const char* uid : {"Lvl", "Top", "Pts", "Tut", "Ice", "Rm3", "TimeInGame"}) {
            WriteFile(folder.Path() / "Configs/Items" / (std::string(uid) + ".json"),
                      R"({"_storageType": 0, "_iconSprite": "", "_description": ""})");
        }
        // Pop is the good sound. Loud has a volume that fits a float but lies above 1, and
        // Deafening one that is a valid double yet beyond the largest float, about 3.4e38. The two
        // are refused for different reasons and log different lines.
        WriteFile(folder.Path() / "Configs/Sfx/Pop.json", R"({"_clip": "Sounds/Pop", "_volume": 0.5, "_is3d": true, "_isLoop": false})");
        WriteFile(folder.Path() / "Configs/Sfx/Loud.json", R"({"_clip": "Sounds/Loud", "_volume": 3, "_is3d": false, "_isLoop": false})");
        WriteFile(folder.Path() / "Configs/Sfx/Deafening.json",
                  R"({"_clip": "Sounds/Loud", "_volume": 1e308, "_is3d": false, "_isLoop": false})");
    }

    // The counters name seven different items and the timings differ from one another, so an
    // accessor wired to the wrong field gives a wrong value. Each call parses a new JSON value,
    // which a test may change without touching another's.
    static Common::JsonValue ValidAsset() {
        return Common::JsonValue::parse(R"({
            "_interstitialLevel": 4, "_levelConsumable": "Configs/Items/Lvl", "_maxValueConsumable": "Configs/Items/Top",
            "_mergeClipConfig": "Configs/Sfx/Pop", "_deleteRowAudio": "Configs/Sfx/Pop", "_confettiAudio": "Configs/Sfx/Pop",
            "_lineArriveClip": "Configs/Sfx/Pop", "_dropClip": "Configs/Sfx/Pop", "_gameOverClip": "Configs/Sfx/Pop",
            "_levelCompleteClip": "Configs/Sfx/Pop", "_buttonClickClip": "Configs/Sfx/Pop",
            "_minNumberValue": 7, "_numberLinesSpawn": 2, "_numberLinesStartGame": 4, "_scoreConsumable": "Configs/Items/Pts",
            "_timeFallBlock": 0.01, "_timeSmoothPlaceBlock": 0.02, "_timeMoveBlock": 0.03, "_timeMoveSpawnedBlock": 0.04,
            "_timeMoveBlockForce": 0.05, "_timeSpawnLines": 6.5, "_tutorialConsumable": "Configs/Items/Tut",
            "_frozeConsumable": "Configs/Items/Ice", "_remove3LineConsumable": "Configs/Items/Rm3", "_timeFroze": 9,
            "_frozenClip": "Configs/Sfx/Pop", "_durationEffectBoosterRemoveLines": 0.7, "_minMergeDistance": 0.3,
            "_value20": 12, "_baseConsumableItemConfig": "Configs/Items/TimeInGame"
        })");
    }

    // The Resources object is gone once this returns, so the tests read a config that has outlived
    // its loader.
    Tessera::Configs::ConfigLoad<GamePlayConfig> Load(const Common::JsonValue& asset) {
        WriteFile(folder.Path() / "Configs/GamePlayConfig.json", asset.dump());
        Engine::Resources resources(folder.Path());
        return GamePlayConfig::Load(resources);
    }

    // Google Test builds a new fixture for each test, so an asset changed in one test does not
    // reach the next.
    Tessera::Tests::TempFolder folder;
};

}  // namespace

TEST_F(GamePlayConfigTests, ReadsEveryFieldAndItsReferencedAssets) {
    // The capture has to exist before the load, or lines written while loading would be missed.
    Engine::LogCapture capture;
    const auto loaded = Load(ValidAsset());
    ASSERT_TRUE(loaded.IsUsable()) << loaded.Refusal;
    EXPECT_TRUE(capture.Lines().empty());
    const auto& config = *loaded.Config;

    EXPECT_EQ(config.InterstitialLevel(), 4);
    EXPECT_EQ(config.MinNumberValue(), 7);
    EXPECT_EQ(config.NumberLinesSpawn(), 2);
    EXPECT_EQ(config.NumberLinesStartGame(), 4);
    EXPECT_FLOAT_EQ(config.TimeSpawnLines(), 6.5F);
    EXPECT_FLOAT_EQ(config.TimeFroze(), 9.0F);
    EXPECT_FLOAT_EQ(config.DurationEffectBoosterRemoveLines(), 0.7F);
    EXPECT_FLOAT_EQ(config.MinMergeDistance(), 0.3F);
    EXPECT_EQ(config.Value20(), 12);
    EXPECT_EQ(config.LevelConsumable()->Uid(), "Lvl");
    EXPECT_EQ(config.MaxValueConsumable()->Uid(), "Top");
    EXPECT_EQ(config.ScoreConsumable()->Uid(), "Pts");
    EXPECT_EQ(config.TutorialComplete()->Uid(), "Tut");
    EXPECT_EQ(config.FrozeConsumable()->Uid(), "Ice");
    EXPECT_EQ(config.Remove3LineConsumable()->Uid(), "Rm3");
    EXPECT_EQ(config.TimeInGameConsumable()->Uid(), "TimeInGame");
    // Clip() is the path written inside the sound asset, while Name() comes from the asset's file
    // name: Pop.json with "Sounds/Pop" gives "Pop" and "Sounds/Pop".
    EXPECT_EQ(config.MergeClip()->Clip(), "Sounds/Pop");
    EXPECT_FLOAT_EQ(config.MergeClip()->Volume(), 0.5F);
    EXPECT_TRUE(config.MergeClip()->Is3d());
    EXPECT_EQ(config.MergeClip()->Name(), "Pop");
    for (const auto* clip :
         {&config.LineArriveClip(), &config.DropClip(), &config.GameOverClip(), &config.LevelCompleteClip(), &config.ButtonClickClip()}) {
        EXPECT_EQ((*clip)->Clip(), "Sounds/Pop");
    }
}

// Merge and MoveUp share _timeMoveBlock, 0.03 s. Delete gives 0, and so does 42, which stands for
// a number that none of the named cases covers. No case here gives the 0.02 of
// _timeSmoothPlaceBlock; that one is read through its own accessor below.
TEST_F(GamePlayConfigTests, EachMoveTypeHasItsDuration) {
    const auto loaded = Load(ValidAsset());
    ASSERT_TRUE(loaded.IsUsable());
    const auto& config = *loaded.Config;
    struct Case {
        MoveType Type;
        float Seconds;
    };
    for (const auto c :
         {Case{MoveType::Fall, 0.01F}, Case{MoveType::Merge, 0.03F}, Case{MoveType::MoveUp, 0.03F}, Case{MoveType::Spawn, 0.04F},
          Case{MoveType::Force, 0.05F}, Case{MoveType::Delete, 0.0F}, Case{static_cast<MoveType>(42), 0.0F}}) {
        EXPECT_FLOAT_EQ(config.GetTimeByMoveType(c.Type), c.Seconds) << static_cast<int>(c.Type);
    }
    EXPECT_FLOAT_EQ(config.TimeFallBlock(), 0.01F);
    EXPECT_FLOAT_EQ(config.TimeSmoothPlaceBlock(), 0.02F);
    EXPECT_FLOAT_EQ(config.TimeMoveBlock(), 0.03F);
    EXPECT_FLOAT_EQ(config.TimeMoveSpawnedBlock(), 0.04F);
}

// First each fault is tried alone, to tie it to exactly one log line; then four faults are put
// into one asset, to show that each field falls back by itself and the config stays usable.
TEST_F(GamePlayConfigTests, BadNumbersAndClipsFallBackWithOneLineNamingTheField) {
    const Tessera::Configs::GamePlayConfigData defaults;
    struct Case {
        std::string Field;
        Common::JsonValue Value;  // null: the field is left out
        std::string Logged;
    };
    // The values are picked to hit one check each. 2.5 is a number but no integer, while
    // 1000000000 fits 32 bits and so fails on the range instead. A line interval of 0 is below its
    // least value 0.1, but a fall time may be 0, so that case needs -1. The last two faults lie in
    // the sound asset referred to, and the log line names that asset.
    const std::vector<Case> cases{
        {"_timeSpawnLines", nullptr, "field \"_timeSpawnLines\" is missing; using 10"},
        {"_timeSpawnLines", "fast", "field \"_timeSpawnLines\" should be a number"},
        {"_timeSpawnLines", 0, "field \"_timeSpawnLines\" is 0, below the least allowed 0.1"},
        {"_timeFallBlock", -1, "field \"_timeFallBlock\" is -1, below the least allowed 0"},
        {"_numberLinesSpawn", 0, "field \"_numberLinesSpawn\" is 0, outside the allowed range 1 to 64"},
        {"_numberLinesSpawn", 1000000000, "field \"_numberLinesSpawn\" is 1000000000, outside the allowed range 1 to 64"},
        {"_numberLinesStartGame", 2.5, "field \"_numberLinesStartGame\" should be a 32-bit integer"},
        {"_minNumberValue", 0, "field \"_minNumberValue\" is 0, outside the allowed range"},
        {"_mergeClipConfig", "Configs/Sfx/Nothing", "field \"_mergeClipConfig\" refers to Configs/Sfx/Nothing, which does not exist"},
        {"_frozenClip", "Configs/Sfx/Loud", "Config asset Configs/Sfx/Loud: field \"_volume\" is above 1; using 1"},
        {"_frozenClip", "Configs/Sfx/Deafening",
         "Config asset Configs/Sfx/Deafening: field \"_volume\" is 1e+308, above the largest float"},
    };
    // Each case starts from a valid asset again, so the one line that is logged can come from no
    // other field.
    for (const auto& c : cases) {
        auto asset = ValidAsset();
        if (c.Value.is_null()) {
            asset.erase(c.Field);
        } else {
            asset[c.Field] = c.Value;
        }
        Engine::LogCapture capture;
        const auto loaded = Load(asset);
        ASSERT_TRUE(loaded.IsUsable()) << c.Field << ": " << loaded.Refusal;
        // An assertion, not an expectation: the next lines read the first entry, which must exist.
        ASSERT_EQ(capture.Lines().size(), 1U) << c.Field;
        EXPECT_EQ(capture.Lines()[0].Level, Engine::LogLevel::Error);
        EXPECT_NE(capture.Lines()[0].Text.find(c.Logged), std::string::npos) << capture.Lines()[0].Text;
    }

    auto asset = ValidAsset();
    asset["_timeSpawnLines"] = "fast";
    asset["_numberLinesSpawn"] = 0;
    asset["_mergeClipConfig"] = "Configs/Sfx/Nothing";
    asset["_frozenClip"] = "Configs/Sfx/Loud";
    Engine::LogCapture capture;
    const auto loaded = Load(asset);
    ASSERT_TRUE(loaded.IsUsable());
    // A text and a 0 out of range both end in the default, compared with a default-built data
    // object so that a changed default needs no change here.
    EXPECT_FLOAT_EQ(loaded.Config->TimeSpawnLines(), defaults.TimeSpawnLines);
    EXPECT_EQ(loaded.Config->NumberLinesSpawn(), defaults.NumberLinesSpawn);
    // A sound that cannot be found still gives an object, with an empty clip path, so code that
    // uses the config needs no null check for it.
    ASSERT_NE(loaded.Config->MergeClip(), nullptr);
    EXPECT_TRUE(loaded.Config->MergeClip()->Clip().empty());  // plays nothing
    // A volume that is too high is brought down to the limit, 3 to 1, and the rest of that sound
    // is kept.
    EXPECT_FLOAT_EQ(loaded.Config->FrozenClip()->Volume(), 1.0F);
}

// Counters have no fallback: each is kept in the inventory under its uid, and without one, or with
// one uid for two counters, the values could not be told apart. Such a fault therefore makes
// IsUsable() false, with the field named both in Refusal and in one error line.
TEST_F(GamePlayConfigTests, WithoutANameForEveryCounterTheGameRefusesToStart) {
    struct Case {
        std::string Field;
        Common::JsonValue Value;
        std::string Logged;
    };
    // The last case refers to an item that does exist: what is refused there is that "Ice" already
    // belongs to _frozeConsumable.
    const std::vector<Case> cases{
        {"_scoreConsumable", nullptr, "field \"_scoreConsumable\" is missing; the game cannot start without it"},
        {"_levelConsumable", 3, "field \"_levelConsumable\" should be a non-empty text"},
        {"_frozeConsumable", "", "field \"_frozeConsumable\" should be a non-empty text"},
        {"_tutorialConsumable", "Configs/Items/Gone", "field \"_tutorialConsumable\" refers to Configs/Items/Gone, which does not exist"},
        {"_remove3LineConsumable", "Configs/Items/Ice",
         "field \"_remove3LineConsumable\" names the consumable \"Ice\" that \"_frozeConsumable\" names too"},
    };
    for (const auto& c : cases) {
        auto asset = ValidAsset();
        if (c.Value.is_null()) {
            asset.erase(c.Field);
        } else {
            asset[c.Field] = c.Value;
        }
        Engine::LogCapture capture;
        const auto loaded = Load(asset);
        EXPECT_FALSE(loaded.IsUsable()) << c.Field;
        // The refusal text has to lead to the asset and the field without the log, since it is
        // what the caller gets.
        EXPECT_NE(loaded.Refusal.find("Config asset Configs/GamePlayConfig: field \"" + c.Field + "\""), std::string::npos)
            << loaded.Refusal;
        ASSERT_EQ(capture.Count(Engine::LogLevel::Error), 1U) << c.Field;
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, c.Logged)) << capture.Lines()[0].Text;
    }

    Engine::LogCapture capture;
    // This folder is not created, so the config asset itself is missing. That too must come back
    // as a refusal naming the asset.
    Engine::Resources empty(folder.Path() / "nothing");
    const auto missing = GamePlayConfig::Load(empty);
    EXPECT_FALSE(missing.IsUsable());
    EXPECT_NE(missing.Refusal.find("Configs/GamePlayConfig"), std::string::npos);
}

TEST_F(GamePlayConfigTests, PlayTimeUnderAnotherNameIsReportedButPlayGoesOn) {
    // Clock is a complete, readable item. The name is the one thing wrong with it, so the single
    // error can be about nothing else.
    WriteFile(folder.Path() / "Configs/Items/Clock.json", R"({"_storageType": 0, "_iconSprite": "", "_description": ""})");
    auto asset = ValidAsset();
    asset["_baseConsumableItemConfig"] = "Configs/Items/Clock";
    Engine::LogCapture capture;
    const auto loaded = Load(asset);
    ASSERT_TRUE(loaded.IsUsable());
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1U);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "\"_baseConsumableItemConfig\" names \"Clock\""));
}

TEST(ShippedGamePlayConfigTests, LoadsCleanlyWithDistinctCountersAndPlayTimeUnderItsFixedName) {
    Engine::Resources resources(Tessera::Tests::AssetsFolder());
    Engine::LogCapture capture;
    const auto loaded = GamePlayConfig::Load(resources);
    ASSERT_TRUE(loaded.IsUsable()) << loaded.Refusal;
    // Stricter than counting errors: the shipped asset may not log a line of any level.
    EXPECT_TRUE(capture.Lines().empty());
    const auto& config = *loaded.Config;
    EXPECT_EQ(config.TimeInGameConsumable()->Uid(), "TimeInGame");
    // "MaxValue" holds the legacy best endless score: the highest piece of a
    // game must be counted elsewhere.
    EXPECT_NE(config.MaxValueConsumable()->Uid(), "MaxValue");
    for (const auto& clip : {config.MergeClip(), config.DeleteRowAudio(), config.ConfettiAudio(), config.FrozenClip()}) {
        // An empty path is what the fallback for a missing sound looks like, so this shows that
        // real sounds were found.
        EXPECT_FALSE(clip->Clip().empty()) << clip->Name();
        EXPECT_FALSE(clip->IsLoop()) << clip->Name();
    }
}
