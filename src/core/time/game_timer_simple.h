// A count-down on the wall clock that can show its remaining time.
#pragma once

#include <string>

#include "core/time/date_time.h"

namespace kavrix {

class GameTimerSimple {
public:
    enum class EnumTimerStringType { hhmmss, mmss, ss };

    void Init(float time, bool resetAfterTimeOut);
    void Reset() { _startTime = WallClockNow(); }
    void SetTimeOut();
    // Starts the next count-down when it answers true, if `Init` asked for that.
    bool IsTimeOut();
    std::string GetTimerString(EnumTimerStringType type) const;

private:
    float _timeSet = 0;
    DateTime _startTime;
    bool _resetAfterTimeOut = false;
};

}  // namespace kavrix
