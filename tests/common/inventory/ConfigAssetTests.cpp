/*
 * Checks how JSON config assets are read: a field that is missing, of the wrong kind or out of
 * range yields the caller's fallback and an error line, and a good one yields its value in
 * silence. Each test writes its own files into a temporary folder, opens Engine::Resources on it
 * and loads by a path without the .json ending. Log captures are opened before the reads they
 * judge, so the counted lines belong to those reads. The last test loads a consumable and looks at
 * how its identifier is derived.
 */
#include "common/inventory/BaseConsumableItemConfig.h"
#include "common/inventory/ConfigAsset.h"
#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Folders come first because opening an ofstream does not create them. The stream is a temporary,
// so it is flushed and closed at the end of its statement, before a test loads the file; binary
// mode keeps line ends as given.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace

TEST(ConfigAssetTests, EveryBadFieldIsOneErrorLineNamingAssetAndFieldAndTheFallbackIsUsed) {
    Tessera::Tests::TempFolder folder;
    // The values sit on chosen edges: 3000000000 is whole but above 2147483647, 2.5 is a number
    // but not whole, and 1e308 fits a double but not a float.
    WriteFile(folder.Path() / "Configs/Sample.json", R"({
        "count": 7, "big": 3000000000, "fraction": 2.5, "text": "hello", "flag": true, "negative": -4,
        "ratio": 0.25, "huge": 1e308, "hugeNegative": -1e308, "wrongText": 12, "wrongFlag": "yes", "wrongNumber": "1.0", "list": [{"a": 1}, 3]
    })");
    Engine::Resources resources(folder.Path());
    const auto asset = Common::ConfigAsset::Load(resources, "Configs/Sample");
    ASSERT_TRUE(asset.IsLoaded());
    const auto fields = asset.Fields();

    // Read is a deferred call, so the field is read inside the loop while that case's capture is
    // listening, not when the table is built. Results are compared as text so that ints, floats,
    // bools and strings share one table.
    struct Case {
        std::string Name;
        std::function<std::string()> Read;
        std::string Expected;
        std::string Logged;  // empty: nothing may be logged
    };
    // Out-of-range values are replaced, not clamped: count is 7, and with limits 0 to 5 the result
    // is the fallback 3, not 5. Expected floats go through std::to_string too, so both sides carry
    // the same six decimals.
    const std::vector<Case> cases{
        {"int", [&] { return std::to_string(fields.Int("count", 1)); }, "7", ""},
        {"int missing", [&] { return std::to_string(fields.Int("absent", 1)); }, "1", "field \"absent\" is missing; using 1"},
        {"int too big", [&] { return std::to_string(fields.Int("big", 1)); }, "1", "field \"big\" should be a 32-bit integer"},
        {"int fraction", [&] { return std::to_string(fields.Int("fraction", 1)); }, "1", "field \"fraction\" should be a 32-bit integer"},
        {"int below least", [&] { return std::to_string(fields.Int("negative", 3, 0)); }, "3",
         "field \"negative\" is -4, outside the allowed range"},
        {"int above most", [&] { return std::to_string(fields.Int("count", 3, 0, 5)); }, "3",
         "field \"count\" is 7, outside the allowed range 0 to 5"},
        {"float", [&] { return std::to_string(fields.Float("ratio", 1.0F)); }, std::to_string(0.25F), ""},
        {"float from int", [&] { return std::to_string(fields.Float("count", 1.0F)); }, std::to_string(7.0F), ""},
        {"float text", [&] { return std::to_string(fields.Float("wrongNumber", 1.0F)); }, std::to_string(1.0F),
         "field \"wrongNumber\" should be a number"},
        {"float below least", [&] { return std::to_string(fields.Float("negative", 1.0F, 0.0F)); }, std::to_string(1.0F),
         "below the least allowed 0"},
        {"float above the largest float", [&] { return std::to_string(fields.Float("huge", 1.0F, 0.0F)); }, std::to_string(1.0F),
         "field \"huge\" is 1e+308, above the largest float 3.4028235e+38; using 1"},
        {"float below the lowest float", [&] { return std::to_string(fields.Float("hugeNegative", 1.0F)); }, std::to_string(1.0F),
         "field \"hugeNegative\" is -1e+308, below the least allowed -3.4028235e+38; using 1"},
        {"bool", [&] { return std::to_string(fields.Bool("flag", false)); }, "1", ""},
        {"bool text", [&] { return std::to_string(fields.Bool("wrongFlag", false)); }, "0", "field \"wrongFlag\" should be true or false"},
        {"text", [&] { return fields.String("text", "x"); }, "hello", ""},
        {"text number", [&] { return fields.String("wrongText", "x"); }, "x", "field \"wrongText\" should be a text"},
        {"required text", [&] { return fields.RequiredString("absent").value_or("none"); }, "none", "the game cannot start without it"},
        {"objects", [&] { return std::to_string(fields.Objects("list").size()); }, "1",
         "field \"list\" has 1 entries that are not objects"},
        {"objects of a text", [&] { return std::to_string(fields.Objects("text").size()); }, "0", "field \"text\" should be a list"},
    };
    for (const auto& c : cases) {
        Engine::LogCapture capture;
        EXPECT_EQ(c.Read(), c.Expected) << c.Name;
        if (c.Logged.empty()) {
            EXPECT_TRUE(capture.Lines().empty()) << c.Name;
        } else {
            // Stops the test on a wrong count, since Lines()[0] below would otherwise index an
            // empty list.
            ASSERT_EQ(capture.Lines().size(), 1U) << c.Name;
            EXPECT_EQ(capture.Lines()[0].Level, Engine::LogLevel::Error) << c.Name;
            EXPECT_NE(capture.Lines()[0].Text.find("Config asset Configs/Sample: "), std::string::npos) << c.Name;
            EXPECT_NE(capture.Lines()[0].Text.find(c.Logged), std::string::npos) << c.Name << ": " << capture.Lines()[0].Text;
        }
    }
}

TEST(ConfigAssetTests, AMissingOrNonObjectAssetIsReportedOnceAndItsFieldsFallBackSilently) {
    Tessera::Tests::TempFolder folder;
    WriteFile(folder.Path() / "Configs/List.json", "[1, 2]");
    Engine::Resources resources(folder.Path());
    // One path has no file, the other holds valid JSON whose top level is a list. The capture
    // spans the load and both field reads, so a total of one error shows that the reads after a
    // failed load add none.
    for (const std::string path : {"Configs/Missing", "Configs/List"}) {
        Engine::LogCapture capture;
        const auto asset = Common::ConfigAsset::Load(resources, path);
        EXPECT_FALSE(asset.IsLoaded());
        EXPECT_EQ(asset.Fields().Int("anything", 4), 4);
        EXPECT_TRUE(asset.Fields().Objects("list").empty());
        EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1U) << path;
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, path)) << path;
    }
}

TEST(ConfigAssetTests, AConsumableIsNamedByItsAssetFileAsTheFileSpellsIt) {
    Tessera::Tests::TempFolder folder;
    WriteFile(folder.Path() / "Configs/Consumables/TimeInGame.json",
              R"({"_storageType": 0, "_iconSprite": "Sprites/Clock", "_description": "Play time"})");
    Engine::Resources resources(folder.Path());
    // The request is in lower case and must still find the file, while the identifier has to come
    // out as TimeInGame, from the file's own name and not from the request.
    const auto item = Common::BaseConsumableItemConfig::Load(resources, "configs/consumables/timeingame");

    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Uid(), "TimeInGame");
    EXPECT_EQ(item->Sprite(), "Sprites/Clock");
    EXPECT_EQ(item->Description(), "Play time");
    EXPECT_EQ(item->StorageType(), Common::StorageType::Undefined);
}
