// What a game plugs into the server: a table of handlers by command, and a few notices. All of them run on the server's
// one thread. One that throws costs the client concerned its connection, and the server goes on.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "game_server/messages.h"

namespace kavrix::server {

// A connected client. The reference is good from `onJoin` until `onLeave` returns.
class Client {
public:
    virtual ~Client() = default;

    // Counts up from 1 and is never used twice.
    virtual std::uint32_t id() const = 0;
    virtual void Send(const Response& response) = 0;
    // Closes the connection once what was sent has gone out. `onLeave` follows later, never from inside this call.
    virtual void Close() = 0;
};

struct GameRules {
    using Handler = std::function<void(Client&, Request&)>;

    std::map<std::uint32_t, Handler> handlers;
    std::function<void(Client&)> onJoin;  // the key packet has been sent
    std::function<void(Client&)> onLeave;
    std::function<void(double seconds)> onTick;  // twenty times a second, with the time since the last tick
};

}  // namespace kavrix::server
