// The source of time. The engine is given one, so that a test can run a whole application on a virtual clock.
#pragma once

#include <chrono>

namespace kavrix {

class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since this clock was made; never runs backwards.
    virtual double Seconds() const = 0;
    virtual std::chrono::system_clock::time_point WallTime() const = 0;

    // The clock provided for this run (see service.h), or the real one.
    static Clock& Current();
};

class RealClock : public Clock {
public:
    double Seconds() const override;
    std::chrono::system_clock::time_point WallTime() const override { return std::chrono::system_clock::now(); }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

// Stands still until it is advanced.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(std::chrono::system_clock::time_point start = std::chrono::system_clock::now())
        : _start(start) {}

    void Advance(double seconds) { _seconds += seconds; }

    double Seconds() const override { return _seconds; }
    std::chrono::system_clock::time_point WallTime() const override;

private:
    std::chrono::system_clock::time_point _start;
    double _seconds = 0;
};

}  // namespace kavrix
