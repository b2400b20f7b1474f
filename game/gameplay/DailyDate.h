#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tessera::GamePlay {

// A day of the UTC calendar, the key of the daily challenge. The rules never
// read a clock: the day comes from the engine's calendar or the command line.
class DailyDate final {
public:
    // 1970-01-01.
    DailyDate() = default;

    // "YYYY-MM-DD" of a real day (leap days included) from year 1970 to 9999;
    // none for anything else.
    static std::optional<DailyDate> Parse(std::string_view text);
    // The UTC day of a moment in seconds since 1970-01-01 00:00 UTC.
    static DailyDate FromUnixSeconds(double unixSeconds);
    static DailyDate FromDayNumber(std::int64_t days);

    // Days since 1970-01-01.
    std::int64_t DayNumber() const { return _days; }
    int Year() const;
    int Month() const;
    int Day() const;
    // "YYYY-MM-DD".
    std::string Text() const;
    DailyDate AddDays(std::int64_t days) const { return FromDayNumber(_days + days); }

    friend bool operator==(DailyDate left, DailyDate right) { return left._days == right._days; }
    friend auto operator<=>(DailyDate left, DailyDate right) { return left._days <=> right._days; }

private:
    explicit DailyDate(std::int64_t days) : _days(days) {}

    std::int64_t _days = 0;
};

}  // namespace Tessera::GamePlay
