// The server's end of one connection's framing and ciphers: it enciphers with the fixed key, and deciphers with the
// key rolled on by the length of every body so far.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/bytes.h"

namespace kavrix::server {

class WireCodec {
public:
    // With an empty key the bodies travel in plain.
    explicit WireCodec(Bytes key) : _key(std::move(key)) {}

    // The packet that opens the connection.
    Bytes KeyPacket() const;
    // Throws std::length_error for a body that no client could take.
    Bytes Packet(ByteView body) const;

    void Feed(ByteView received);
    // The next whole body among the bytes fed, deciphered. Throws ProtocolError when the stream is damaged.
    std::optional<Bytes> NextBody();

private:
    void ApplyKey(Bytes& body, std::uint8_t roll) const;

    Bytes _key;
    std::uint8_t _roll = 0;
    Bytes _received;
    std::size_t _consumed = 0;
};

}  // namespace kavrix::server
