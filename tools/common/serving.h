// What the programs of the sample servers share.
#pragma once

#include <charconv>
#include <csignal>
#include <cstdint>
#include <iostream>
#include <span>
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

// The whole of a sample server's main. `parse` reads the arguments into options, or into nothing for --help, which
// prints `usage`; `open` makes the server of those options, which serves until SIGINT or SIGTERM. A bad argument or a
// server that cannot start is one line on the standard error, after the program's name, and exit code 1.
template <class Parse, class Open>
int ServeUntilInterrupted(std::string_view program, std::string_view usage, std::span<char*> args, Parse parse,
                          Open open) {
    try {
        const auto options = parse(args);
        if (!options) {
            std::cout << usage;
            return 0;
        }
        const StopSignals stop;
        const auto server = open(*options);
        std::cout << "listening on port " << server.port() << std::endl;
        stop.Wait();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << program << ": " << error.what() << '\n';
        return 1;
    }
}

}  // namespace kavrix
