#include "core/time/date_time.h"

#include "engine/base/clock.h"
#include "engine/base/numbers.h"

namespace kavrix {
namespace {

constexpr double kTicksPerSecond = DateTime::period::den;

double Ticks(DateTime moment) { return static_cast<double>(moment.time_since_epoch().count()); }

}  // namespace

DateTime WallClockNow() { return std::chrono::round<DateTime::duration>(Clock::Current().WallTime()); }

std::tm LocalTime(DateTime moment) {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fields;
}

DateTime AddSeconds(DateTime moment, double seconds) {
    return DateTime(DateTime::duration(RoundToInt<DateTime::rep>(Ticks(moment) + seconds * kTicksPerSecond)));
}

double SecondsBetween(DateTime from, DateTime to) { return (Ticks(to) - Ticks(from)) / kTicksPerSecond; }

}  // namespace kavrix
