// Local notifications, and the dates on which recurring ones are next due.
#include <chrono>
#include <ctime>

#include "app/process/base_proc_lua.h"
#include "app/services/services_types.h"
#include "engine/base/clock.h"
#include "engine/reflect/type.h"
#include "platform/sdk/google_platform.h"
#include "platform/sdk/orvo_tools.h"

namespace kavrix {
namespace {

using namespace std::chrono;
using Text = const std::string&;

// Scripts pass these as plain numbers, from 2 for kWeekly to 9 for kInAWeek, so the order must
// stay. The three kAfterSeconds modes are computed alike.
enum NotifyMode {
    kWeekly = 2,
    kDaily,
    kAfterSeconds1,
    kAfterSeconds2,
    kAfterSeconds3,
    kInTwoDays,
    kInThreeDays,
    kInAWeek
};

// The arithmetic here is on what the device's calendar shows, where every day has 24 hours.
local_seconds LocalNow() {
    // Adding the zone's offset to the UTC seconds gives what the wall clock shows: at 12:00 UTC
    // with an offset of 7200 seconds the result reads 14:00.
    const std::time_t now = system_clock::to_time_t(Clock::Current().WallTime());
    std::tm fields{};
    localtime_r(&now, &fields);
    return local_seconds(seconds(now + fields.tm_gmtoff));
}

// The way back from ToCalendar. The fields are marked as UTC so that the zone, already contained
// in them, is not applied a second time.
local_seconds ToMoment(CalendarTime time) {
    time.isUtc = true;
    return local_seconds(seconds(OrvoTools::DateTimeToMillis(time) / 1000));
}

CalendarTime OnDay(local_days day, int hour, int minute, int second = 0) {
    const year_month_day date(day);
    const auto number = [](unsigned value) { return static_cast<int>(value); };
    return {int{date.year()}, number(unsigned{date.month()}), number(unsigned{date.day()}), hour, minute, second};
}

// What is left after the whole days lies between 0 and 86399 seconds; 3661, for example, becomes
// 1:01:01.
CalendarTime ToCalendar(local_seconds moment) {
    const local_days day = floor<days>(moment);
    const int second = static_cast<int>((moment - day).count());
    return OnDay(day, second / 3600, second / 60 % 60, second % 60);
}

// The mode gives the three numbers their meaning. Weekly takes weekday, hour and minute; daily
// takes hour and minute; the kAfterSeconds modes take a delay in seconds; the modes that count
// days take an hour. Numbers a mode does not use are ignored.
CalendarTime NextFireTime(int mode, int first, int second, int third) {
    const local_seconds now = LocalNow();
    const local_days today = floor<days>(now);
    // Seconds are left out and equality counts as past: at 9:30:00 a daily 9:30 already moves to
    // tomorrow.
    const auto isPast = [clock = ToCalendar(now)](int hour, int minute) {
        return std::pair(clock.hour, clock.minute) >= std::pair(hour, minute);
    };
    switch (mode) {
        case kWeekly: {
            // The weekday is first brought into 0 to 6, with 0 for Sunday, so 7 is Sunday and -1
            // Saturday. The difference of two weekdays is never negative: from Wednesday to Monday
            // it is 5 days. Only a difference of 0 needs the look at the clock, which may add a
            // full week.
            const days ahead = weekday((first % 7 + 7) % 7) - weekday(today);
            return OnDay(today + (ahead == days(0) && isPast(second, third) ? days(7) : ahead), second, third);
        }
        case kDaily: return OnDay(today + days(isPast(first, second) ? 1 : 0), first, second);
        case kAfterSeconds1:
        case kAfterSeconds2:
        case kAfterSeconds3: return ToCalendar(now + seconds(first));
        case kInTwoDays: return OnDay(today + days(2), first, 0);
        case kInThreeDays: return OnDay(today + days(3), first, 0);
        case kInAWeek: return OnDay(today + days(7), first, 0);
        // An unknown mode gives a date of zeros instead of throwing.
        default: return {0, 0, 0};
    }
}

std::vector<int> GetNotifyDateTime(int iMode, int iNextTime, int iNextTime2, int iNextTime3, int iTimeOffset) {
    CalendarTime time = NextFireTime(iMode, iNextTime, iNextTime2, iNextTime3);
    // The offset is added to a moment and not to the fields, so it carries over into the day,
    // month and year: 23:50 plus 1200 seconds is 0:10 on the next day.
    if (iTimeOffset != 0) time = ToCalendar(ToMoment(time) + seconds(iTimeOffset));
    return {time.year, time.month, time.day, time.hour, time.minute, time.second};
}

void NotifyAt(Text iconName, int notifyID, Text title, Text msg, std::int64_t time) {
    GooglePlatform::Instance().Notify(iconName, notifyID, title, msg, time);
}

// The delay is widened before it is multiplied; as an int the product would overflow from 2147484
// seconds on, which is less than 25 days.
void NotifyAfter(Text iconName, int notifyID, Text title, Text msg, int nextSecond) {
    NotifyAt(iconName, notifyID, title, msg, OrvoTools::CurrentTimeMillis() + std::int64_t{nextSecond} * 1000);
}

void NotifyOn(Text iconName, int notifyID, Text title, Text msg, int year, int month, int day, int hour, int minute,
              int second) {
    NotifyAt(iconName, notifyID, title, msg, OrvoTools::DateTimeToMillis({year, month, day, hour, minute, second}));
}

}  // namespace

// GetNotifyDateTime only computes and schedules nothing. Its six numbers come in the order in
// which the longest form of Notify takes them.
void DescribeNotificationServices(Type<BaseProcLua>& type) {
    // A plain number that fits 32 bits takes the first form; a larger or a boxed one the second.
    type.Static("Notify", &NotifyAfter)
        .Static("Notify", &NotifyAt)
        .Static("Notify", &NotifyOn)
        .Static("CancelNotify", [](int notifyID, Text /*title*/) { GooglePlatform::Instance().CancelNotify(notifyID); })
        .Static("CancelAllNotify", [] { GooglePlatform::Instance().CancelAllNotify(); })
        .Static("GetNotifyDateTime", &GetNotifyDateTime);
}

}  // namespace kavrix
