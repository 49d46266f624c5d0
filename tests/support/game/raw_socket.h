// Plain loopback sockets, for tests that play the far side byte by byte. Every wait ends after a few seconds.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/base/bytes.h"

namespace kavrix::test {

class RawSocket {
public:
    RawSocket() = default;
    RawSocket(RawSocket&& other) noexcept : _socket(std::exchange(other._socket, -1)) {}
    RawSocket& operator=(RawSocket&& other) noexcept;
    ~RawSocket() { Close(); }

    // On a free port. Throws when the machine has no such loopback address.
    static RawSocket Listen(bool ipv6 = false);
    static RawSocket Connect(std::uint16_t port);
    // Throws when nobody connects.
    RawSocket Accept();

    int descriptor() const { return _socket; }
    std::uint16_t port() const;

    // Answers whether all of it was taken.
    bool Send(ByteView bytes);
    // Fewer bytes only when the peer closes or stays silent.
    Bytes Receive(std::size_t count);
    // What has arrived, without waiting.
    Bytes ReceiveAvailable();
    // Discards what arrives until the peer closes, and answers whether it did.
    bool AwaitClose();

    void Close();
    // Closes with a reset in place of an orderly end.
    void Reset();

private:
    explicit RawSocket(int socket);

    int _socket = -1;
};

}  // namespace kavrix::test
