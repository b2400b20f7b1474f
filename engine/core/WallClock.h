#pragma once

#include <string>

namespace Engine {

class Time;

// Calendar time, for what is read outside the run: time stamps in files a
// developer reads, reminders due tomorrow. It is the moment the engine started
// plus the real time its frames have counted since, so a headless run or a
// test that steps frames by hand and fixes the start gets exactly the times it
// set, and within a frame every reading is the same.
class WallClock final {
public:
    // The frame time must outlive the clock.
    WallClock(double startUnixSeconds, const Time& time) : _startUnixSeconds(startUnixSeconds), _time(time) {}

    // Seconds since 1970-01-01 00:00 UTC.
    double NowUnixSeconds() const;

    // The system's calendar time. Only the engine's host reads it, once, for the start.
    static double SystemUnixSeconds();
    // ISO 8601 in UTC to the millisecond: "2026-12-25T10:40:05.250Z".
    static std::string FormatUtc(double unixSeconds);

private:
    double _startUnixSeconds;
    const Time& _time;
};

}  // namespace Engine
