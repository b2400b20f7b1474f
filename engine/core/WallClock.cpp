/*
 * Derives the current calendar time from a fixed start plus the frame time's real seconds, and
 * formats Unix seconds as UTC text.
 */
#include "engine/core/WallClock.h"

#include "engine/core/Time.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>

namespace Engine {

double WallClock::NowUnixSeconds() const {
    return _startUnixSeconds + _time.RealtimeSinceStartup();
}

double WallClock::SystemUnixSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string WallClock::FormatUtc(double unixSeconds) {
    const auto totalMilliseconds = static_cast<std::int64_t>(std::floor(unixSeconds * 1000.0));
    // Floor division keeps the milliseconds in 0..999 before 1970 as well.
    std::int64_t seconds = totalMilliseconds / 1000;
    std::int64_t milliseconds = totalMilliseconds % 1000;
    // For -0.25 s the total is -250 ms, which divides into 0 s and -250 ms; the correction makes
    // it -1 s and 750 ms, printed as 1969-12-31T23:59:59.750Z.
    if (milliseconds < 0) {
        milliseconds += 1000;
        --seconds;
    }
    const auto whole = static_cast<std::time_t>(seconds);
    std::tm parts{};
    // Fails when the year does not fit tm_year; the plain number of seconds is returned instead.
    if (::gmtime_r(&whole, &parts) == nullptr) {
        return fmt::format("{:.3f}", unixSeconds);
    }
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
                       parts.tm_min, parts.tm_sec, milliseconds);
}

}  // namespace Engine
