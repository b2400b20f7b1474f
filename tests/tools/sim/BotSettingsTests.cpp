/*
 * Checks two text parsers: a colon-separated spec becomes bot and search options, and lines of
 * name and value become weights. Both return an empty optional on refusal and explain it through
 * the caller's problem string.
 */
#include "tools/sim/BotSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Tessera::Coach::Weights;
using Tessera::Sim::ParseBotSettings;
using Tessera::Sim::ParseWeights;

TEST(BotSettingsTests, SettingsAfterTheNameReachTheSearch) {
    std::string problem;
    const auto options = ParseBotSettings("ceiling:depth=3:beam=5:samples=2", {}, problem);
    ASSERT_TRUE(options.has_value()) << problem;
    EXPECT_EQ(options->Bot, Tessera::Sim::Strategy::Ceiling);
    EXPECT_EQ(options->Search.Depth, 3);
    EXPECT_EQ(options->Search.Beam, 5U);
    EXPECT_EQ(options->Search.LineSamples, 2);
}

TEST(BotSettingsTests, UnknownNamesSettingsAndValuesAreRefused) {
    // One fault per text: an unknown bot, a depth of 4 where 3 passes above, a missing value, an
    // unknown setting, a non-numeric beam, a weights path that does not exist.
    for (const char* text :
         {"clever", "ceiling:depth=4", "ceiling:depth", "ceiling:speed=2", "ceiling:beam=x", "ceiling:weights=/no/such"}) {
        std::string problem;
        EXPECT_FALSE(ParseBotSettings(text, {}, problem).has_value()) << text;
        EXPECT_FALSE(problem.empty()) << text;
    }
}

TEST(BotSettingsTests, WeightsComeBackFromTheirText) {
    Weights weights = Weights::Tuned();
    weights.Of[Weights::Chain] = 7.25;
    std::string problem;
    const auto read = ParseWeights(Tessera::Sim::WeightsText(weights), {}, problem);
    ASSERT_TRUE(read.has_value()) << problem;
    // Compared without tolerance, so the text must carry each weight's full precision.
    EXPECT_EQ(read->Of, weights.Of);
    // Weights the text omits come from the base argument: hole becomes 4, chain keeps 7.25.
    const auto partial = ParseWeights("# only one\nhole 4\n", weights, problem);
    ASSERT_TRUE(partial.has_value());
    EXPECT_EQ((*partial)[Weights::Hole], 4.0);
    EXPECT_EQ((*partial)[Weights::Chain], 7.25);
    EXPECT_FALSE(ParseWeights("height\n", weights, problem).has_value());
    EXPECT_FALSE(ParseWeights("size 3\n", weights, problem).has_value());
}

}  // namespace
