// Moments on the device's wall clock, which jumps when the user sets it. A moment has no time zone.
#pragma once

#include <chrono>
#include <ctime>

namespace kavrix {

using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

DateTime WallClockNow();
// Date and time of day in the device's time zone.
std::tm LocalTime(DateTime moment);
// Stops at the ends of the range of moments.
DateTime AddSeconds(DateTime moment, double seconds);
double SecondsBetween(DateTime from, DateTime to);
inline double SecondsSince(DateTime moment) { return SecondsBetween(moment, WallClockNow()); }

struct EpochTime {
    // Seconds since 1970-01-01 00:00 UTC, with their fraction.
    static double Current() { return SecondsSince(DateTime{}); }
};

}  // namespace kavrix
