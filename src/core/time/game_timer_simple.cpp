#include "core/time/game_timer_simple.h"

#include <algorithm>

#include "core/time/game_time.h"
#include "engine/base/numbers.h"

namespace kavrix {

void GameTimerSimple::Init(float time, bool resetAfterTimeOut) {
    _timeSet = time;
    _resetAfterTimeOut = resetAfterTimeOut;
    Reset();
}

void GameTimerSimple::SetTimeOut() {
    // One tick more, so that rounding cannot leave a remainder.
    _startTime = AddSeconds(WallClockNow(), -(_timeSet + 1e-6));
}

bool GameTimerSimple::IsTimeOut() {
    const bool timedOut = SecondsSince(_startTime) >= _timeSet;
    if (timedOut && _resetAfterTimeOut) Reset();
    return timedOut;
}

std::string GameTimerSimple::GetTimerString(EnumTimerStringType type) const {
    const int left = std::max(0, TruncateToInt(_timeSet - SecondsSince(_startTime)));
    switch (type) {
        case EnumTimerStringType::hhmmss: return GameTime::SecConvertToTimeString(left, 3);
        case EnumTimerStringType::mmss: return GameTime::SecConvertToTimeString(left, 2);
        case EnumTimerStringType::ss: return GameTime::SecConvertToTimeString(left, 1);
    }
    return {};
}

}  // namespace kavrix
