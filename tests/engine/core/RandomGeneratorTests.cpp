/*
 * Checks a seeded integer generator: its half-open range, its rough evenness, and that equal seeds
 * give equal sequences.
 */
#include "engine/core/RandomGenerator.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

// With max at or below min there is nothing to draw from, so {5, 4} gives 5 and {-3, -10} gives
// -3.
TEST(RandomGeneratorTests, EmptyOrInvertedRangeAnswersMin) {
    Engine::RandomGenerator random(1);
    for (const auto& [min, max] : std::vector<std::pair<int, int>>{{5, 5}, {5, 4}, {-3, -10}, {0, 0}}) {
        EXPECT_EQ(random.Random(min, max), min) << min << ".." << max;
    }
}

TEST(RandomGeneratorTests, StaysInRangeCoversItAndRepeatsWithTheSeed) {
    Engine::RandomGenerator first(42);
    Engine::RandomGenerator second(42);
    std::array<int, 6> counts{};
    for (int i = 0; i < 6000; ++i) {
        const int value = first.Random(-2, 4);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 4);
        // Max is excluded, so the six values -2..3 become the indices 0..5.
        ++counts[static_cast<std::size_t>(value + 2)];
        // Both generators must draw once per round, or their sequences would drift apart.
        ASSERT_EQ(value, second.Random(-2, 4));
    }
    for (const int count : counts) {
        EXPECT_GT(count, 800);  // roughly uniform: 1000 expected per value
    }
    // The widest range does not overflow.
    const int wide = first.Random(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // The span from the lowest to the highest int does not fit in an int.
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(RandomGeneratorTests, ReseedingRestartsTheSequence) {
    Engine::RandomGenerator random(7);
    const int a = random.Random(0, 1000000);
    const int b = random.Random(0, 1000000);
    random.Seed(7);
    EXPECT_EQ(random.Random(0, 1000000), a);
    EXPECT_EQ(random.Random(0, 1000000), b);
}
