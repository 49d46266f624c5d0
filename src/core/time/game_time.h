// The server's clock as the device can estimate it, and the game's texts for spans of time. One for the run.
// Time stamps are seconds since 1970-01-01 00:00 UTC.
#pragma once

#include <string>

#include "core/time/date_time.h"

namespace kavrix {

class GameTime {
public:
    static GameTime& instance();

    int serverTime() const { return _serverTime; }
    // Any stamp but 0 also sets the offset between the two clocks.
    void SetServerTime(int stamp);
    // The whole seconds since start at which the offset was set.
    int clientTick() const { return _clientTick; }

    // The server's time now.
    int getAdjustTime() const;
    int calcServerTimeLeft(int sverTime) const;
    // The start of the server's current UTC day.
    int getTodayTime() const;
    DateTime serverTime2ClientTime(int time) const;

    static int getNowTimeStamp();
    static double getDateTime2TimeStamp(DateTime moment) { return SecondsBetween({}, moment); }
    static DateTime UnixTimeStampToDateTime(double seconds) { return AddSeconds({}, seconds); }

    // "mm:ss" for a length of 2, "hh:mm:ss" for 3, and otherwise "ss".
    static std::string SecConvertToTimeString(int intSec, int Length = 2);
    // In the largest of minutes, hours and days that fits; at least one minute.
    static std::string SecConvertFormat(int intSec);

    // Monday is 1 and Sunday is 7.
    static DayOfWeek NumberToDayOfWeek(int number);
    static int DayOfWeekToNumber(DayOfWeek day);

private:
    int _serverTime = 0;
    int _clientTick = 0;
    double _syncDeltaTime = 0;  // whole seconds, but wide enough for any stamp that a server sends
};

}  // namespace kavrix
