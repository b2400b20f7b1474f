/*
 * Pins the seed made from a date to known numbers, then checks that it follows the UTC day and
 * doesn't repeat within a year.
 */
#include "game/gameplay/DailySeed.h"

#include "game/gameplay/DailyDate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

using Tessera::GamePlay::DailyDate;
using Tessera::GamePlay::DailySeed;

namespace {

struct SeedCase {
    const char* Date;
    std::uint64_t Seed;
};

}  // namespace

// Every player meets the same lines on a day for as long as these hold: a
// change here gives every past day another game.
TEST(DailySeedTests, DatesKeepTheirSeedsForGood) {
    // The seeds are written out and not computed, so any change in how they are derived fails
    // here.
    const SeedCase cases[] = {
        {"1970-01-01", 8913823397835951435ULL}, {"2024-02-29", 82611055721905044ULL},   {"2026-12-31", 17412874587852749903ULL},
        {"2027-01-01", 7305326438185954944ULL}, {"2027-01-04", 8643030252905242925ULL}, {"2028-02-29", 2074834966353514501ULL},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.Date);
        const auto date = DailyDate::Parse(sample.Date);
        ASSERT_TRUE(date.has_value());
        EXPECT_EQ(DailySeed(*date), sample.Seed);
    }
}

TEST(DailySeedTests, TheSeedChangesAtUtcMidnightAndNoTwoDaysOfAYearShareOne) {
    constexpr double NewYear2027 = 1798761600.0;
    EXPECT_EQ(DailySeed(DailyDate::FromUnixSeconds(NewYear2027 - 1.0)), DailySeed(*DailyDate::Parse("2026-12-31")));
    EXPECT_EQ(DailySeed(DailyDate::FromUnixSeconds(NewYear2027)), DailySeed(*DailyDate::Parse("2027-01-01")));
    std::set<std::uint64_t> seeds;
    const DailyDate first = *DailyDate::Parse("2027-01-01");
    // 2027 has 365 days, so the 366th is 2028-01-01 and the same date in two years is compared as
    // well.
    for (int day = 0; day < 366; ++day) {
        seeds.insert(DailySeed(first.AddDays(day)));
    }
    // A set keeps equal values once, so two days with one seed would leave 365 or fewer.
    EXPECT_EQ(seeds.size(), 366U);
}
