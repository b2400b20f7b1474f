/*
 * Checks the score bands that decide which offer a game gets, and the list of board cells read
 * from a config asset. Both loaders treat a damaged list the same way: a bad entry is dropped with
 * one error line and the good ones keep their order. Bands are tried in memory, from small assets
 * in a temporary folder, and from the shipped asset, where they must also be sorted and must not
 * touch.
 */
#include "game/configs/FieldData.h"
#include "game/configs/OfferConfig.h"
#include "tests/support/AssetsFolder.h"

#include "common/inventory/ConfigAsset.h"
#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

using Tessera::Configs::OfferConfig;
using Tessera::Configs::ScoreThreshold;

// Parent folders first, since opening the stream does not create them.
void WriteOfferAsset(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace

TEST(OfferConfigTests, ABandHoldsScoresAboveItsMinimumUpToItsMaximum) {
    // Out of order and overlapping on purpose. GetIndex gives the place in this list, not the rank
    // by score: 301 belongs to the third band and gives 2. 300 lies in the first and the third,
    // and the earlier one wins. 500 is not above the minimum of the second band, so it still gives
    // 2. Scores in no band give -1.
    const OfferConfig offers({{100, 300}, {500, 900}, {200, 600}});
    struct Case {
        int Score;
        int Band;
    };
    for (const auto c :
         {Case{0, -1}, Case{100, -1}, Case{101, 0}, Case{300, 0}, Case{301, 2}, Case{500, 2}, Case{601, 1}, Case{900, 1}, Case{901, -1}}) {
        EXPECT_EQ(offers.GetIndex(c.Score), c.Band) << c.Score;
    }
    EXPECT_EQ(OfferConfig({}).GetIndex(50), -1);
}

TEST(OfferConfigTests, BadBandsAreLeftOutAndAnEmptyTableIsReported) {
    Tessera::Tests::TempFolder folder;
    // Each call replaces the asset and reads it through new Resources, so the texts do not affect
    // one another.
    const auto load = [&](const std::string& text) {
        WriteOfferAsset(folder.Path() / "Configs/OfferConfig.json", text);
        Engine::Resources resources(folder.Path());
        return OfferConfig::Load(resources);
    };
    {
        Engine::LogCapture capture;
        const auto offers =
            load(R"({"_scoreThresholds": [{"ScoreMin": 10, "ScoreMax": 20}, {"ScoreMin": 50}, {"ScoreMin": 90, "ScoreMax": 90},
                                                           {"ScoreMin": 100, "ScoreMax": 200}]})");
        // The second band has no maximum. The third runs from 90 to 90 and could hold no score,
        // because the minimum itself is excluded.
        EXPECT_EQ(offers.ScoreThresholds(), (std::vector<ScoreThreshold>{{10, 20}, {100, 200}}));
        EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 2U);
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error,
                                     "Config asset Configs/OfferConfig: field \"_scoreThresholds[1].ScoreMax\" is missing"));
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "field \"_scoreThresholds[2].ScoreMax\" is 90, not above ScoreMin 90"));
    }
    // An empty list, no field and a wrong type all end alike: no bands, and one line telling what
    // that means for the player.
    for (const std::string text : {R"({"_scoreThresholds": []})", R"({})", R"({"_scoreThresholds": 5})"}) {
        Engine::LogCapture capture;
        EXPECT_TRUE(load(text).ScoreThresholds().empty());
        EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1U) << text;
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "endless mode makes no offers")) << text;
    }
}

TEST(OfferConfigTests, ShippedBandsAreOrderedAndApart) {
    Engine::Resources resources(Tessera::Tests::AssetsFolder());
    Engine::LogCapture capture;
    const auto offers = OfferConfig::Load(resources);
    EXPECT_TRUE(capture.Lines().empty());
    // At least two bands, so the loop below has a pair to compare.
    ASSERT_GE(offers.ScoreThresholds().size(), 2U);
    for (std::size_t i = 1; i < offers.ScoreThresholds().size(); ++i) {
        EXPECT_LT(offers.ScoreThresholds()[i - 1].ScoreMax, offers.ScoreThresholds()[i].ScoreMin) << i;
    }
}

TEST(FieldDataTests, CellsWithoutAValidIndexOrValueAreLeftOut) {
    Tessera::Tests::TempFolder folder;
    WriteOfferAsset(folder.Path() / "Configs/Board.json", R"({"_cells": [{"Index": 3, "Value": 5}, {"Index": -1, "Value": 2}, {"Value": 4},
                                                                   {"Index": 7, "Value": "big"}, {"Index": 9, "Value": 1}]})");
    Engine::Resources resources(folder.Path());
    // Loaded before the capture begins, so the lines counted below come from reading the cells.
    const auto asset = Common::ConfigAsset::Load(resources, "Configs/Board");
    Engine::LogCapture capture;
    const auto cells = Tessera::Configs::FieldData::LoadList(asset.Fields(), "_cells");
    // Left out are a negative index, a missing index and a value given as text. Each is named by
    // its place in the asset.
    EXPECT_EQ(cells, (std::vector<Tessera::Configs::FieldData>{{3, 5}, {9, 1}}));
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 3U);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "field \"_cells[1].Index\" is -1"));
}
