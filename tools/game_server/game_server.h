// The sample game server: accepts clients on loopback and serves them by the rules it is given, on a thread of its own
// from its construction to its destruction.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game_server/game_rules.h"

namespace kavrix::server {

struct ServerOptions {
    std::uint16_t port = 0;  // 0 takes a free one
    bool ipv6 = false;       // ::1 in place of 127.0.0.1
    bool webSocket = false;
    std::optional<Bytes> key;  // one key for every connection, in place of a random one for each
};

class GameServer {
public:
    // Throws when the port cannot be had.
    explicit GameServer(GameRules rules, ServerOptions options = {});
    // Drops every connection, without `onLeave`.
    ~GameServer();

    std::uint16_t port() const;

private:
    class Loop;
    std::unique_ptr<Loop> _loop;
};

}  // namespace kavrix::server
