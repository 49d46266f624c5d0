#include "platform/sdk/orvo_tools.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "engine/base/application.h"
#include "engine/base/clock.h"
#include "platform/sdk/sdk_module.h"

namespace kavrix {
namespace {

struct NativeTools {
    NativeTools() {
        if (Application::platform() != RuntimePlatform::Android) return;
        waitProgress = SdkSingleton("core.common.utils.WaitProgress");
        if (waitProgress) vqTools = SdkClass("core.common.utils.VqTools");
    }

    NativeHandle vqTools;
    NativeHandle waitProgress;
};

const NativeHandle& Tools() { return PerRun<NativeTools>().vqTools; }
const NativeHandle& Progress() { return PerRun<NativeTools>().waitProgress; }

bool Exists(const CalendarTime& time) {
    using namespace std::chrono;
    const auto within = [](int value, int lowest, int highest) { return value >= lowest && value <= highest; };
    return within(time.year, 1, 9999) && within(time.month, 1, 12) && within(time.day, 1, 31) &&
           (year(time.year) / time.month / time.day).ok() && within(time.hour, 0, 23) && within(time.minute, 0, 59) &&
           within(time.second, 0, 59);
}

}  // namespace

void OrvoTools::SafeToast(const std::string& msg) { Tools().Call("SafeToast", msg); }

void OrvoTools::ShowProgress(const std::string& msg) {
    Progress().Call("SetProgressMessage", msg);
    Progress().Call("ShowProgress");
}

void OrvoTools::DismissProgress() { Progress().Call("DismissProgress"); }

bool OrvoTools::CheckNetworkConnection() { return Tools().Call<bool>("CheckNetworkConnection"); }

std::optional<std::string> OrvoTools::GetNetworkType() {
    return Tools().Call<std::optional<std::string>>("GetNetworkType");
}

void OrvoTools::RestartUnity() { Tools().Call("RestartUnity"); }

std::int64_t OrvoTools::CurrentTimeMillis() {
    return duration_cast<std::chrono::milliseconds>(Clock::Current().WallTime().time_since_epoch()).count();
}

std::int64_t OrvoTools::DateTimeToMillis(const CalendarTime& dateTime) {
    if (!Exists(dateTime)) throw std::invalid_argument("not a valid date and time");
    std::tm fields{.tm_sec = dateTime.second,
                   .tm_min = dateTime.minute,
                   .tm_hour = dateTime.hour,
                   .tm_mday = dateTime.day,
                   .tm_mon = dateTime.month - 1,
                   .tm_year = dateTime.year - 1900,
                   .tm_isdst = -1};
    return std::int64_t{1000} * (dateTime.isUtc ? timegm(&fields) : std::mktime(&fields));
}

}  // namespace kavrix
