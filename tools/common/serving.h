// What the programs of the sample servers share.
#pragma once

#include <charconv>
#include <csignal>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace kavrix {

inline std::uint16_t ParsePort(std::string_view text) {
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    if (error != std::errc() || end != text.end()) throw std::invalid_argument("--port needs a number from 0 to 65535");
    return port;
}

// Made before any thread starts, so that only `Wait` sees the signals.
class StopSignals {
public:
    StopSignals() {
        sigemptyset(&_signals);
        sigaddset(&_signals, SIGINT);
        sigaddset(&_signals, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &_signals, nullptr);
    }

    void Wait() const {
        int received = 0;
        sigwait(&_signals, &received);
    }

private:
    sigset_t _signals;
};

}  // namespace kavrix
