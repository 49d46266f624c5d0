// The framing of the game connection: a four-byte header before each body, and the key packet that comes first.
#pragma once

#include <array>
#include <optional>

#include "net/byte_stream.h"

namespace kavrix {

class ICrypt;

// On the wire the length is masked with PACKET_SIZE_MAGIC, and the other two bytes with the length's low byte.
struct NetPacketHeader {
    static constexpr std::size_t PACKET_HEAD_SIZE = 4;
    static constexpr std::uint8_t PACKET_FLAG_CRYPTED = 1;
    static constexpr std::uint16_t PACKET_SIZE_MAGIC = 0x5A3C;

    std::uint16_t length;
    std::uint8_t check;  // the body's first byte as it travels
    std::uint8_t flags;

    static NetPacketHeader Decode(ByteView bytes);
    std::array<std::uint8_t, PACKET_HEAD_SIZE> Encode() const;
};

// The body of a connection's first packet: a 32-bit length and that many key bytes.
struct KeyPacket {
    ByteView key;

    // Nothing when the key runs past the body.
    static std::optional<KeyPacket> Parse(ByteView body);
};

// One received packet.
class NetPacket {
public:
    static constexpr int kParsed = 0;
    static constexpr int kIncomplete = 1;
    static constexpr int kInvalid = -2;
    // With its header, this fills the client's read buffer.
    static constexpr std::size_t kLargestReceivedBody = 65532;

    // The framed bytes for a body of 1 to 65535 bytes, enciphered when a cipher is given.
    static Bytes Build(ByteView body, ICrypt* cipher);

    // Parses the packet that `received` begins with; it must hold more than a header.
    NetPacket(ByteView received, ICrypt* cipher);

    int GetReadErrorCode() const { return _readErrorCode; }
    std::size_t GetDataSize() const { return _data.length(); }
    std::size_t GetPacketSize() const { return _data.length() > 0 ? _receiveSize : 0; }
    // Hands over the deciphered body, if one was parsed.
    std::optional<Bytes> GetData() &&;

private:
    int Parse(ByteView received, ICrypt* cipher);

    ByteStream _data;
    std::size_t _receiveSize = 0;
    int _readErrorCode;
};

}  // namespace kavrix
