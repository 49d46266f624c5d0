/*
 * Runs the whole server on one io_context thread. One chain of handlers accepts sockets and makes
 * a Session of each, and another drives the game's tick; every handler starts its successor, so
 * the context has work until the destructor stops it. The constructor and destructor run on the
 * owner's thread, everything between them on the loop's.
 */
#include "game_server/game_server.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <iostream>
#include <random>
#include <thread>
#include <utility>

#include "game_server/session.h"

namespace kavrix::server {

namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

constexpr std::chrono::milliseconds kTickInterval{50};
constexpr std::chrono::milliseconds kAcceptPause{100};
constexpr std::size_t kKeySize = 16;

tcp::endpoint Loopback(const ServerOptions& options) {
    if (options.ipv6) return {asio::ip::address_v6::loopback(), options.port};
    return {asio::ip::address_v4::loopback(), options.port};
}

// Each byte keeps the low eight bits of one draw from the random device.
Bytes RandomKey() {
    std::random_device random;
    Bytes key(kKeySize);
    for (std::uint8_t& byte : key) byte = static_cast<std::uint8_t>(random());
    return key;
}

}  // namespace

class GameServer::Loop {
public:
    // The first accept and tick are queued before the thread starts, since `run` returns at once
    // when it finds no work.
    Loop(GameRules rules, ServerOptions options) : _rules(std::move(rules)), _options(std::move(options)) {
        AcceptNext();
        if (_rules.onTick) AwaitTick(std::chrono::steady_clock::now());
        _thread = std::thread([this] { _io.run(); });
    }

    // `stop` lets the running handler finish, and `join` waits for it, so the members are
    // destroyed with no thread using them. Handlers still pending are dropped unrun. Must not be
    // called from a rule, as the thread would then join itself.
    ~Loop() {
        _io.stop();
        _thread.join();
    }

    std::uint16_t port() const { return _port; }

private:
    // An accept that fails, as when the descriptors have run out, is tried again after a pause rather than at once,
    // and the error is told once until an accept succeeds.
    void AcceptNext() {
        _acceptor.async_accept([this](error_code code, tcp::socket socket) {
            if (code == asio::error::operation_aborted) return;
            if (!code) {
                _acceptFailing = false;
                Serve(std::move(socket));
                return AcceptNext();
            }
            if (!std::exchange(_acceptFailing, true)) std::cerr << "accept: " << code.message() << '\n';
            _acceptPause.expires_after(kAcceptPause);
            _acceptPause.async_wait([this](error_code waited) {
                if (waited != asio::error::operation_aborted) AcceptNext();
            });
        });
    }

    void Serve(tcp::socket socket) {
        error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        auto link = _options.webSocket ? MakeWebSocketLink(std::move(socket)) : MakeTcpLink(std::move(socket));
        // The loop keeps no pointer to the session, which lives only as long as the work begun by
        // `Start` holds on to it. Ids start at 1 because the counter is raised first.
        std::make_shared<Session>(++_lastId, std::move(link), _options.key ? *_options.key : RandomKey(), _rules)
            ->Start();
    }

    // The deadline counts from when the last tick began. If a tick takes 70 ms, the next deadline,
    // at 50 ms, has passed, so it fires at once and is told about 0.07 seconds: late ticks are
    // merged, not made up.
    void AwaitTick(std::chrono::steady_clock::time_point last) {
        _tick.expires_at(last + kTickInterval);
        _tick.async_wait([this, last](error_code) {
            const auto now = std::chrono::steady_clock::now();
            try {
                _rules.onTick(std::chrono::duration<double>(now - last).count());
            } catch (const std::exception& error) {
                std::cerr << "tick: " << error.what() << '\n';
            }
            AwaitTick(now);
        });
    }

    GameRules _rules;
    ServerOptions _options;
    asio::io_context _io{1};
    // Members are built in this order: the acceptor needs the options and the context, and the
    // port needs the acceptor. A port that cannot be bound throws here, before there is a thread
    // to join.
    tcp::acceptor _acceptor{_io, Loopback(_options)};
    // Read back from the bound socket, since option 0 leaves the choice to the system. It is
    // const, so other threads may read it without a lock.
    const std::uint16_t _port = _acceptor.local_endpoint().port();
    asio::steady_timer _tick{_io};
    asio::steady_timer _acceptPause{_io};
    bool _acceptFailing = false;
    std::uint32_t _lastId = 0;
    std::thread _thread;
};

GameServer::GameServer(GameRules rules, ServerOptions options)
    : _loop(std::make_unique<Loop>(std::move(rules), std::move(options))) {}

GameServer::~GameServer() = default;

std::uint16_t GameServer::port() const { return _loop->port(); }

}  // namespace kavrix::server
