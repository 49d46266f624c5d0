/*
 * Measures real seconds on steady_clock, which changes of the system time don't touch, and derives
 * virtual wall time from the seconds advanced.
 */
#include "engine/base/clock.h"

#include "engine/base/service.h"

namespace kavrix {

using namespace std::chrono;

Clock& Clock::Current() { return *ServiceOr<Clock, RealClock>(); }

double RealClock::Seconds() const { return duration<double>(steady_clock::now() - _start).count(); }

system_clock::time_point VirtualClock::WallTime() const {
    return _start + round<system_clock::duration>(duration<double>(_seconds));
}

}  // namespace kavrix
