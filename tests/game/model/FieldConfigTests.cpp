/*
 * Checks the grid description: turning coordinates into cell indices and back, telling neighbours
 * apart, and reading the size from the Configs/FieldConfig asset. Indices run row by row, so on
 * the 8 by 10 grid used here a cell is y * 8 + x. Load answers a bad or missing asset with one
 * error line and the default grid, so the log is what separates a real load from a fallback.
 */
#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "game/model/FieldConfig.h"
#include "tests/support/AssetsFolder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

using Tessera::Model::Field::CellCoords;
using Tessera::Model::Field::FieldConfig;

TEST(FieldConfigTests, IndicesOutsideTheGridAreMinusOne) {
    const FieldConfig config(8, 10);
    struct Case {
        int X;
        int Y;
        int Index;
    };
    // Row by row, (6, 7) is 7 * 8 + 6 = 62. The column needs its own range check: the sum for (8,
    // 0) would be 8, which is the valid cell (0, 1).
    const std::vector<Case> cases{
        {0, 0, 0}, {7, 0, 7}, {0, 1, 8}, {6, 7, 62}, {7, 9, 79}, {-1, 0, -1}, {8, 0, -1}, {0, 10, -1}, {0, -1, -1}, {-5, -5, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(config.GetIndex(c.X, c.Y), c.Index) << c.X << "," << c.Y;
        EXPECT_EQ(config.GetIndex(CellCoords{c.X, c.Y}), c.Index) << c.X << "," << c.Y;
        EXPECT_EQ(config.IsValidIndices(c.X, c.Y), c.Index != -1);
        // GetIndices throws for an index outside the grid, so the way back is tried for valid
        // cells alone.
        if (c.Index != -1) {
            EXPECT_EQ(config.GetIndices(c.Index), (CellCoords{c.X, c.Y}));
        }
    }
    EXPECT_EQ(config.Dimensions(), 80);
}

TEST(FieldConfigTests, GetIndicesOfACellOutsideTheGridFailsWithTheIndex) {
    const FieldConfig config(8, 10);
    for (const int index : {-1, 80, 1000}) {
        try {
            (void)config.GetIndices(index);
            ADD_FAILURE() << "no failure for " << index;
        } catch (const std::out_of_range& failure) {
            EXPECT_EQ(std::string(failure.what()), "Invalid index " + std::to_string(index));
        }
        EXPECT_FALSE(config.IsValidIndex(index));
    }
}

TEST(FieldConfigTests, NeighboursAreTheEightSurroundingCellsAndTheCellItself) {
    const FieldConfig config(8, 10);
    const int centre = config.GetIndex(3, 3);
    // The 25 offsets stay inside the grid, in columns and rows 1 to 5, so a false answer comes
    // from distance and not from an invalid index.
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const bool isNear = std::abs(dx) < 2 && std::abs(dy) < 2;
            EXPECT_EQ(config.IsNeighbors(centre, config.GetIndex(3 + dx, 3 + dy)), isNear) << dx << "," << dy;
        }
    }
    // Index arithmetic would call the end of one row a neighbour of the start of the next.
    EXPECT_FALSE(config.IsNeighbors(config.GetIndex(7, 0), config.GetIndex(0, 1)));
    EXPECT_FALSE(config.IsNeighbors(-1, 0));
}

TEST(FieldConfigTests, TheShippedAssetHoldsThePortraitGrid) {
    Engine::Resources resources(Tessera::Tests::AssetsFolder());
    Engine::LogCapture log;
    const auto config = FieldConfig::Load(resources);
    // The fallback grid has the very size expected below, so those checks would pass even if
    // loading had failed; the empty log rules that out.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(config.CountColumns(), FieldConfig::DefaultColumns);
    EXPECT_EQ(config.CountRows(), FieldConfig::DefaultRows);
    EXPECT_EQ(config.Dimensions(), FieldConfig::DefaultColumns * FieldConfig::DefaultRows);
}

TEST(FieldConfigTests, ABrokenAssetFallsBackToTheDefaultGridWithOneErrorLine) {
    // These parse as JSON but fail at the size: zero, negative, 65 columns, text, a missing Y, a
    // list, a key without its underscore, and a list at the top.
    const std::vector<std::string> assets{
        R"({"_dimensions":{"X":0,"Y":10}})",  R"({"_dimensions":{"X":6,"Y":-2}})",
        R"({"_dimensions":{"X":65,"Y":10}})", R"({"_dimensions":{"X":"six","Y":10}})",
        R"({"_dimensions":{"X":6}})",         R"({"_dimensions":[6,10]})",
        R"({"dimensions":{"X":6,"Y":10}})",   R"([6,10])",
    };
    for (const auto& text : assets) {
        Tessera::Tests::TempFolder folder;
        std::filesystem::create_directories(folder.Path() / "Configs");
        // The temporary stream closes at the end of this statement, so the text is written out
        // before Load reads the file.
        std::ofstream(folder.Path() / "Configs" / "FieldConfig.json") << text;
        Engine::Resources resources(folder.Path());
        Engine::LogCapture log;
        const auto config = FieldConfig::Load(resources);
        EXPECT_EQ(config.CountColumns(), FieldConfig::DefaultColumns) << text;
        EXPECT_EQ(config.CountRows(), FieldConfig::DefaultRows) << text;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1U) << text;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Config asset Configs/FieldConfig: field \"_dimensions\"")) << text;
    }

    // Text that breaks off or is empty fails before a field can be looked up, so the message is
    // checked for the asset name alone.
    for (const std::string text : {R"({"_dimensions":{"X":6,)", ""}) {
        Tessera::Tests::TempFolder folder;
        std::filesystem::create_directories(folder.Path() / "Configs");
        std::ofstream(folder.Path() / "Configs" / "FieldConfig.json") << text;
        Engine::Resources resources(folder.Path());
        Engine::LogCapture log;
        EXPECT_EQ(FieldConfig::Load(resources).Dimensions(), FieldConfig::DefaultColumns * FieldConfig::DefaultRows) << text;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1U) << text;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Configs/FieldConfig")) << text;
    }

    Tessera::Tests::TempFolder empty;
    Engine::Resources noAssets(empty.Path());
    Engine::LogCapture log;
    EXPECT_EQ(FieldConfig::Load(noAssets).Dimensions(), FieldConfig::DefaultColumns * FieldConfig::DefaultRows);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1U);
}

TEST(FieldConfigTests, AGoodAssetIsTakenAsItIs) {
    const auto config = FieldConfig::FromJson(*Common::Json::Decode(R"({"_dimensions":{"X":6,"Y":12}})"));
    EXPECT_EQ(config.CountColumns(), 6);
    EXPECT_EQ(config.CountRows(), 12);
    EXPECT_EQ(config.Dimensions(), 72);
}
