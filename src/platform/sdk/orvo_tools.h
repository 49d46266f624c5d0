// The small device services of the account SDK. Where its native tools are missing, they do nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kavrix {

// A moment as a calendar shows it: in the device's time zone, unless `isUtc`.
struct CalendarTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool isUtc = false;
};

class OrvoTools {
public:
    static void SafeToast(const std::string& msg);
    static void ShowProgress(const std::string& msg);
    static void DismissProgress();
    static bool CheckNetworkConnection();
    // "unknown", "3g", "4g" or "wifi".
    static std::optional<std::string> GetNetworkType();
    static void RestartUnity();

    // Milliseconds since 1970-01-01 UTC. A date or time of day that does not exist is refused with an exception.
    static std::int64_t CurrentTimeMillis();
    static std::int64_t DateTimeToMillis(const CalendarTime& dateTime);
};

}  // namespace kavrix
