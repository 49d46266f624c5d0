// How bytes reach one client: over plain TCP, or as WebSocket messages. A session owns its link.
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/bytes.h"

namespace kavrix::server {

// One read and one write may be under way at a time. Completions never run inside the call that starts them.
class Link {
public:
    using Done = std::function<void(bool succeeded)>;
    // No bytes means that the connection has ended.
    using Received = std::function<void(ByteView)>;

    virtual ~Link() = default;

    virtual void Open(Done done) = 0;
    virtual void Read(Received received) = 0;
    // The bytes must stay until `done` runs.
    virtual void Write(ByteView bytes, Done done) = 0;
    // Ends the connection, and with it whatever is under way.
    virtual void Close() = 0;
};

std::unique_ptr<Link> MakeTcpLink(boost::asio::ip::tcp::socket socket);
std::unique_ptr<Link> MakeWebSocketLink(boost::asio::ip::tcp::socket socket);

}  // namespace kavrix::server
