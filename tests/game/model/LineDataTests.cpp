/*
 * Checks how the number of blocks for a new line is drawn from a row of limits, how that row is
 * chosen, and how the table of rows is loaded. A scripted random source returns prepared numbers
 * and notes the bounds it was asked for, so the order of draws is checked along with the result.
 * Loading is tried with the shipped asset and with broken files in temporary folders, where
 * unusable rows are dropped and a table without rows gives way to the built-in one.
 */
#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "game/configs/LinesConfig.h"
#include "game/model/LineData.h"
#include "tests/game/model/ScriptedRandom.h"
#include "tests/support/AssetsFolder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using Tessera::Configs::LinesConfig;
using Tessera::Model::Field::LineData;
using Tessera::Model::Field::LineSet;
using Tessera::Tests::ScriptedRandom;
using Draw = Tessera::Tests::ScriptedRandom::Draw;

TEST(LineDataTests, PairsUseAnExclusiveMaximumAndWiderBlocksAnInclusiveOne) {
    // After the maximum value come the limits for blocks of two, three and four. Threes are drawn
    // first with 2 to 4, asked as {2, 5}, then pairs with 1 to 3, asked as {1, 3}, so three pairs
    // can never come up. Fours have 0 to 0 and cause no draw.
    const LineData row{7, 1, 3, 2, 4, 0, 0};
    ScriptedRandom random({3, 2});
    const auto plan = row.GetLineSets(random);
    EXPECT_EQ(random.Draws, (std::vector<Draw>{{2, 5}, {1, 3}}));
    EXPECT_EQ(plan, (std::array<LineSet, 3>{LineSet{4, 0}, LineSet{3, 3}, LineSet{2, 2}}));

    // Fours with 1 to 2 are asked as {1, 3}. Threes with 1 to 1 cause no draw and count as 0, so
    // the second prepared number goes to the pairs.
    const LineData withFours{7, 0, 1, 1, 1, 1, 2};
    ScriptedRandom fours({2, 0});
    const auto fourPlan = withFours.GetLineSets(fours);
    EXPECT_EQ(fours.Draws, (std::vector<Draw>{{1, 3}, {0, 1}}));
    EXPECT_EQ(fourPlan, (std::array<LineSet, 3>{LineSet{4, 2}, LineSet{3, 0}, LineSet{2, 0}}));
}

TEST(LinesConfigTests, TheRowOfTheMaximumOrElseTheFirstRow) {
    const LinesConfig config({{0, 1, 2, 0, 0, 0, 0}, {8, 2, 3, 0, 0, 0, 0}, {8, 3, 4, 0, 0, 0, 0}, {9, 4, 5, 0, 0, 0, 0}});
    EXPECT_EQ(config.GetLineConfigure(8)->Min2, 2);  // the first of two rows for 8
    EXPECT_EQ(config.GetLineConfigure(9)->Min2, 4);
    // Neither 15 nor -1 has a row, so both get the first one, whatever its maximum is. Only a
    // table without rows answers null.
    EXPECT_EQ(config.GetLineConfigure(15)->Min2, 1);
    EXPECT_EQ(config.GetLineConfigure(-1)->Min2, 1);
    EXPECT_EQ(LinesConfig({}).GetLineConfigure(8), nullptr);
}

TEST(LinesConfigTests, TheShippedTableIsTheBuiltInOne) {
    Engine::Resources resources(Tessera::Tests::AssetsFolder());
    Engine::LogCapture log;
    const auto config = LinesConfig::Load(resources);
    EXPECT_TRUE(log.Lines().empty());
    // The asset and the table in code must be changed together, or this comparison fails.
    EXPECT_EQ(config.Data(), LinesConfig::DefaultTable());
}

TEST(LinesConfigTests, BrokenRowsAreLeftOutAndAnEmptyTableFallsBack) {
    const std::string good = R"({"MaxValue":8,"Min2":1,"Max2":3,"Min3":0,"Max3":1,"Min4":0,"Max4":0})";
    struct Case {
        const char* Name;
        std::string Text;
        std::string Field;
        // A broken row costs one error. If no row is left, the switch to the built-in table costs
        // a second one, which is why the text and the huge count expect 2.
        std::size_t Errors;
        std::size_t Rows;  // 0: the built-in table
    };
    // Row numbers in the messages start at 0 and refer to the file, and good rows before or after
    // a broken one are kept. The huge count is the largest 32-bit integer, which leaves no room
    // for the one added to an inclusive maximum.
    const std::vector<Case> cases{
        {"no _data", R"({"rows":[]})", "\"_data\"", 1, 0},
        {"_data not a list", R"({"_data":{}})", "\"_data\"", 1, 0},
        {"_data empty", R"({"_data":[]})", "\"_data\"", 1, 0},
        {"a row without Max4", R"({"_data":[)" + good + R"(,{"MaxValue":9,"Min2":1,"Max2":3,"Min3":0,"Max3":1,"Min4":0}]})",
         "\"_data[1].Max4\"", 1, 1},
        {"a negative count", R"({"_data":[{"MaxValue":9,"Min2":-1,"Max2":3,"Min3":0,"Max3":1,"Min4":0,"Max4":0},)" + good + "]}",
         "\"_data[0].Min2\"", 1, 1},
        {"a count as text", R"({"_data":[{"MaxValue":"9","Min2":1,"Max2":3,"Min3":0,"Max3":1,"Min4":0,"Max4":0}]})",
         "\"_data[0].MaxValue\"", 2, 0},
        {"a huge count", R"({"_data":[{"MaxValue":9,"Min2":1,"Max2":3,"Min3":0,"Max3":1,"Min4":0,"Max4":2147483647}]})",
         "\"_data[0].Max4\"", 2, 0},
        {"a row that is no object", R"({"_data":[7,)" + good + "]}", "\"_data\"", 1, 1},
    };
    for (const auto& c : cases) {
        Tessera::Tests::TempFolder folder;
        std::filesystem::create_directories(folder.Path() / "Configs");
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before Load reads it.
        std::ofstream(folder.Path() / "Configs" / "LinesConfig.json") << c.Text;
        Engine::Resources resources(folder.Path());
        Engine::LogCapture log;
        const auto config = LinesConfig::Load(resources);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), c.Errors) << c.Name;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Configs/LinesConfig")) << c.Name;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.Field)) << c.Name;
        if (c.Rows == 0) {
            EXPECT_EQ(config.Data(), LinesConfig::DefaultTable()) << c.Name;
        } else {
            EXPECT_EQ(config.Data().size(), c.Rows) << c.Name;
        }
    }

    Tessera::Tests::TempFolder empty;
    Engine::Resources noAssets(empty.Path());
    Engine::LogCapture log;
    // A missing file is treated like a broken one: one error and the built-in table.
    EXPECT_EQ(LinesConfig::Load(noAssets).Data(), LinesConfig::DefaultTable());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1U);
}
