/*
 * Checks the calendar date of the daily game: parsed from text, written back, turned into a day
 * number and back, taken from UTC seconds and moved by days. Day numbers count from 1970-01-01,
 * which is 0.
 */
#include "game/gameplay/DailyDate.h"

#include <gtest/gtest.h>

#include <string>

using Tessera::GamePlay::DailyDate;

namespace {

struct DateCase {
    const char* Text;
    long long DayNumber;
};

}  // namespace

TEST(DailyDateTests, RealDaysReadAndWrittenBackWithTheirDayNumbers) {
    // 1970-03-01 is 31 + 28 = 59. The year 2000 has a leap day and 2100 has none, so both century
    // rules are met.
    const DateCase cases[] = {
        {"1970-01-01", 0},     {"1970-03-01", 59},    {"2000-02-29", 11016}, {"2024-02-29", 19782},   {"2024-03-01", 19783},
        {"2026-12-31", 20818}, {"2027-01-01", 20819}, {"2100-03-01", 47541}, {"9999-12-31", 2932896},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.Text);
        const auto date = DailyDate::Parse(sample.Text);
        ASSERT_TRUE(date.has_value());
        EXPECT_EQ(date->DayNumber(), sample.DayNumber);
        EXPECT_EQ(date->Text(), sample.Text);
        EXPECT_EQ(DailyDate::FromDayNumber(sample.DayNumber), *date);
    }
}

TEST(DailyDateTests, AnythingButARealDayIsRefused) {
    // Mostly wrong shapes and days no month has; 1969-12-31 is a real day, but lies before day 0.
    for (const char* text : {"", "2027-1-04", "2027-01-4", "2027/01/04", "20270104", "2027-00-10", "2027-13-01", "2027-01-00", "2027-01-32",
                             "2027-02-29", "2100-02-29", "1969-12-31", "2027-01-04 ", "+027-01-04", "2027-0a-04", "2027-04-31"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DailyDate::Parse(text).has_value());
    }
}

TEST(DailyDateTests, TheUtcDayChangesAtMidnight) {
    // Day 20819 times 86400 seconds.
    constexpr double NewYear2027 = 1798761600.0;  // 2027-01-01 00:00:00 UTC
    EXPECT_EQ(DailyDate::FromUnixSeconds(NewYear2027 - 0.001).Text(), "2026-12-31");
    EXPECT_EQ(DailyDate::FromUnixSeconds(NewYear2027).Text(), "2027-01-01");
    // Half a second before the next midnight, so a fraction must not round up into the next day.
    EXPECT_EQ(DailyDate::FromUnixSeconds(NewYear2027 + 86399.5).Text(), "2027-01-01");
    EXPECT_EQ(DailyDate::FromUnixSeconds(0.0).Text(), "1970-01-01");
}

TEST(DailyDateTests, DaysAddedAcrossMonthsYearsAndALeapDay) {
    const auto leapDay = DailyDate::Parse("2028-02-29");
    ASSERT_TRUE(leapDay.has_value());
    EXPECT_EQ(leapDay->AddDays(1).Text(), "2028-03-01");
    EXPECT_EQ(leapDay->AddDays(-1).Text(), "2028-02-28");
    // 365 days back from a leap day is March 1, since 2027 has no February 29.
    EXPECT_EQ(leapDay->AddDays(-365).Text(), "2027-03-01");
    EXPECT_EQ(leapDay->Year(), 2028);
    EXPECT_EQ(leapDay->Month(), 2);
    EXPECT_EQ(leapDay->Day(), 29);
    EXPECT_LT(*leapDay, leapDay->AddDays(1));
}
