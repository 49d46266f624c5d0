#include "core/time/game_time.h"

#include "engine/base/format.h"
#include "engine/base/frame_time.h"
#include "engine/base/numbers.h"
#include "engine/base/per_run.h"

namespace kavrix {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

}  // namespace

GameTime& GameTime::instance() { return PerRun<GameTime>(); }

void GameTime::SetServerTime(int stamp) {
    _serverTime = stamp;
    if (stamp == 0) return;
    _syncDeltaTime = static_cast<double>(stamp) - getNowTimeStamp();
    _clientTick = FloorToInt(Time::realtimeSinceStartup());
}

int GameTime::getAdjustTime() const { return TruncateToInt(getNowTimeStamp() + _syncDeltaTime); }

int GameTime::calcServerTimeLeft(int sverTime) const {
    return TruncateToInt(static_cast<double>(sverTime) - getAdjustTime());
}

int GameTime::getTodayTime() const { return getAdjustTime() / kDay * kDay; }

DateTime GameTime::serverTime2ClientTime(int time) const {
    return AddSeconds(WallClockNow(), static_cast<double>(time) - _serverTime);
}

int GameTime::getNowTimeStamp() { return TruncateToInt(EpochTime::Current()); }

std::string GameTime::SecConvertToTimeString(int intSec, int Length) {
    switch (Length) {
        case 2: return Format("{0:D2}:{1:D2}", intSec / kMinute, intSec % kMinute);
        case 3: return Format("{0:D2}:{1:D2}:{2:D2}", intSec / kHour, intSec % kHour / kMinute, intSec % kMinute);
        default: return Format("{0:D2}", intSec);
    }
}

std::string GameTime::SecConvertFormat(int intSec) {
    if (intSec < kMinute) return "1分鐘";
    if (intSec < kHour) return Format("{0}分鐘", intSec / kMinute);
    if (intSec < kDay) return Format("{0}小時", intSec / kHour);
    return Format("{0}天", intSec / kDay);
}

DayOfWeek GameTime::NumberToDayOfWeek(int number) {
    if (number < 1 || number > 7) throw std::invalid_argument("input number need between 1 to 7.");
    return static_cast<DayOfWeek>(number % 7);
}

int GameTime::DayOfWeekToNumber(DayOfWeek day) {
    if (day < DayOfWeek::Sunday || day > DayOfWeek::Saturday) return 0;
    return day == DayOfWeek::Sunday ? 7 : static_cast<int>(day);
}

}  // namespace kavrix
