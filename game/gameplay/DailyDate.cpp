/*
 * Calendar days are held as one signed count from 1970-01-01, so comparing and adding days is
 * plain integer arithmetic. Text enters through Parse, which checks the form and the calendar
 * before converting. The year, month, day and text are worked out afresh from the count on each
 * call, by the inverse conversion.
 */
#include "game/gameplay/DailyDate.h"

#include <fmt/format.h>

#include <cmath>

namespace Tessera::GamePlay {

namespace {

struct Civil {
    int Year;
    int Month;
    int Day;
};

// Days since 1970-01-01 of a proleptic Gregorian date, and back; eras of 400 years keep it exact.
std::int64_t DaysFromCivil(int year, int month, int day) {
    // The year is counted from March, which puts the leap day last: 2024-02-29 becomes year 2023,
    // day 365, and the result is 19782.
    const int shifted = month <= 2 ? year - 1 : year;
    // Division truncates toward zero, so the 399 taken off makes negative years round down to
    // their own era.
    const int era = (shifted >= 0 ? shifted : shifted - 399) / 400;
    const int yearOfEra = shifted - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 719468;
}

Civil CivilFromDays(std::int64_t days) {
    const std::int64_t shifted = days + 719468;
    const std::int64_t era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
    const auto dayOfEra = static_cast<int>(shifted - era * 146097);
    // Leap days are taken out before dividing by 365. On an era's last day, 146096, this gives
    // 145999 / 365 = 399; without the final term it would reach 400.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const int month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const auto year = static_cast<int>(yearOfEra + era * 400);
    return {month <= 2 ? year + 1 : year, month, day};
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

std::optional<int> Digits(std::string_view text) {
    int value = 0;
    for (const char letter : text) {
        if (letter < '0' || letter > '9') {
            return std::nullopt;
        }
        value = value * 10 + (letter - '0');
    }
    return value;
}

}  // namespace

std::optional<DailyDate> DailyDate::Parse(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto year = Digits(text.substr(0, 4));
    const auto month = Digits(text.substr(5, 2));
    const auto day = Digits(text.substr(8, 2));
    // The month's range is tested before DaysInMonth, which uses it as an array index.
    if (!year || !month || !day || *year < 1970 || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month)) {
        return std::nullopt;
    }
    return DailyDate(DaysFromCivil(*year, *month, *day));
}

DailyDate DailyDate::FromUnixSeconds(double unixSeconds) {
    constexpr double SecondsPerDay = 86400.0;
    // Floor, not a bare cast, puts moments before 1970 on the right day: -1 second gives day -1,
    // not 0.
    return DailyDate(static_cast<std::int64_t>(std::floor(unixSeconds / SecondsPerDay)));
}

DailyDate DailyDate::FromDayNumber(std::int64_t days) {
    return DailyDate(days);
}

int DailyDate::Year() const {
    return CivilFromDays(_days).Year;
}

int DailyDate::Month() const {
    return CivilFromDays(_days).Month;
}

int DailyDate::Day() const {
    return CivilFromDays(_days).Day;
}

std::string DailyDate::Text() const {
    const Civil civil = CivilFromDays(_days);
    return fmt::format("{:04}-{:02}-{:02}", civil.Year, civil.Month, civil.Day);
}

}  // namespace Tessera::GamePlay
