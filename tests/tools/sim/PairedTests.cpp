/*
 * Checks the paired comparison of two lists of game lengths, where entry i of one is set against
 * entry i of the other. The second list is derived from the first, or made not to match it, so the
 * right answer is known beforehand.
 */
#include "tools/sim/Paired.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Tessera::Sim::Paired;

// Games whose lengths spread widely from seed to seed, the way real ones do.
std::vector<double> Spread(int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i) {
        // 37 and 101 share no factor, so the first 101 values all differ, from 5.0 to 25.0; i = 3
        // gives 111 % 101 = 10 and so 7.0.
        values.push_back(5.0 + (i * 37 % 101) * 0.2);
    }
    return values;
}

TEST(PairedTests, ASmallShiftOnEverySeedIsClearThoughTheSpreadIsWide) {
    const auto a = Spread(200);
    auto b = a;
    for (auto& value : b) {
        value += 0.5;
    }
    const auto paired = Paired::Compare(a, b, 0.95);
    EXPECT_EQ(paired.Games, 200);
    EXPECT_NEAR(paired.MeanDifference.Value, 0.5, 1e-9);
    EXPECT_TRUE(paired.MeanDifference.ExcludesZero());
    EXPECT_LE(paired.MeanDifference.Low, 0.5);
    EXPECT_GE(paired.MeanDifference.High, 0.5);
    EXPECT_NEAR(paired.MedianDifference.Value, 0.5, 1e-9);
    EXPECT_GT(paired.MedianRatio.Value, 1.0);
}

TEST(PairedTests, NoiseAroundTheSamePlayerLeavesZeroInside) {
    const auto a = Spread(200);
    auto b = a;
    for (std::size_t i = 0; i < b.size(); ++i) {
        // 100 differences of +1 and 100 of -1 cancel out.
        b[i] += i % 2 == 0 ? 1.0 : -1.0;
    }
    const auto paired = Paired::Compare(a, b, 0.95);
    EXPECT_FALSE(paired.MeanDifference.ExcludesZero());
    EXPECT_LT(paired.MeanDifference.Low, 0.0);
    EXPECT_GT(paired.MeanDifference.High, 0.0);
}

TEST(PairedTests, GamesThatDoNotPairAreRefused) {
    EXPECT_THROW(Paired::Compare({1.0, 2.0}, {1.0}, 0.95), std::invalid_argument);
    EXPECT_THROW(Paired::Compare({}, {}, 0.95), std::invalid_argument);
}

}  // namespace
