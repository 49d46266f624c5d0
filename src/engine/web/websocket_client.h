// A WebSocket client for binary messages. It has no thread: the connection makes progress whenever its owner asks it
// something, and only WaitWhileConnecting() ever waits.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace kavrix {

class WebSocketClient {
public:
    // Starts connecting to "ws://host[:port][/path]"; any other form throws std::invalid_argument.
    explicit WebSocketClient(std::string_view url);
    // Says goodbye to the peer if that needs no waiting.
    ~WebSocketClient();

    bool IsConnecting();
    void WaitWhileConnecting(std::chrono::milliseconds limit);
    // Stays true after the peer has gone until its last message has been taken.
    bool IsConnected();

    bool HasMessage();
    std::optional<Bytes> Receive();
    void Send(ByteView message);

    // Why the connection failed; empty while it works and after an orderly close.
    const std::string& error() const;

private:
    class Connection;
    std::unique_ptr<Connection> _connection;
};

}  // namespace kavrix
