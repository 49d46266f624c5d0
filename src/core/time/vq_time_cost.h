// A stopwatch on the wall clock, with an optional budget to count down. It runs from the moment it is made.
#pragma once

#include <string>

#include "core/time/date_time.h"

namespace kavrix {

class VQTimeCost {
public:
    // A budget of 0 makes a plain stopwatch, whose time is up at once.
    void Start(double sec = 0);
    // Freezes the elapsed time and answers it, in milliseconds.
    double End();
    bool IsEnd() const { return _isEnd; }
    // Ends the stopwatch when the budget is spent.
    bool IsTimeUp();

    double GetCostMilliseconds() const;
    // What is left of the budget: negative once it has passed, and 0 without one.
    double GetLifeSeconds() const { return GetLifeMilliseconds() / 1000; }
    double GetLifeMilliseconds() const;
    // The time left: whole days if there are any, else "hh:mm" for type 2, seconds for 3 and "hh:mm:ss" for the rest.
    std::string GetTimeString(unsigned nType = 1) const;

private:
    DateTime _startTime = WallClockNow();
    double _costTime = 0;
    bool _isEnd = false;
    double _time = 0;
};

}  // namespace kavrix
