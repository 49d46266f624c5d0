/*
 * Frames outgoing bodies and takes received bytes apart again. Build enciphers before it writes
 * the header, since the check byte is taken from the body as it travels; Parse goes the other way
 * and compares that byte before it deciphers. Parse runs in the constructor, and its result code
 * decides whether GetData has a body to give.
 */
#include "net/net_packet.h"

#include <limits>
#include <stdexcept>

#include "core/log.h"
#include "net/crypt.h"
#include "net/spare_memory.h"

namespace kavrix {

namespace {

constexpr std::size_t kHeadSize = NetPacketHeader::PACKET_HEAD_SIZE;

constexpr std::uint8_t LowByte(unsigned value) { return static_cast<std::uint8_t>(value); }

}  // namespace

NetPacketHeader NetPacketHeader::Decode(ByteView bytes) {
    // A length of 10 (0x000A) is masked to 0x5A36 and travels as 36 5A; the same XOR gives 10
    // back. With a first body byte of 0x41 and the crypted flag, the other two bytes are 4B and
    // 0B.
    const auto length = static_cast<std::uint16_t>(LoadLittleEndian<std::uint16_t>(bytes) ^ PACKET_SIZE_MAGIC);
    return {length, LowByte(bytes[2] ^ length), LowByte(bytes[3] ^ length)};
}

std::array<std::uint8_t, kHeadSize> NetPacketHeader::Encode() const {
    const unsigned masked = length ^ PACKET_SIZE_MAGIC;
    return {LowByte(masked), LowByte(masked >> 8), LowByte(check ^ length), LowByte(flags ^ length)};
}

std::optional<KeyPacket> KeyPacket::Parse(ByteView body) {
    const auto length = LoadLittleEndian<std::uint32_t>(body);
    // The size is tested first because the subtraction is unsigned and would wrap for a body under
    // four bytes. A body of 20 bytes admits a key of up to 16; bytes behind the key are ignored.
    if (body.size() < sizeof length || length > body.size() - sizeof length) return std::nullopt;
    return KeyPacket{body.subspan(sizeof length, length)};
}

Bytes NetPacket::Build(ByteView body, ICrypt* cipher) {
    // The header's length has 16 bits, and its check byte needs a first body byte to copy.
    if (body.empty() || body.size() > std::numeric_limits<std::uint16_t>::max()) {
        throw std::length_error("a packet's body must have 1 to 65535 bytes");
    }
    Bytes packet(kHeadSize + body.size());
    const std::span<std::uint8_t> travelling = std::span(packet).subspan(kHeadSize);
    std::ranges::copy(body, travelling.begin());
    if (cipher) cipher->encrypt(travelling);

    const NetPacketHeader header{.length = static_cast<std::uint16_t>(body.size()),
                                 .check = travelling[0],
                                 .flags = cipher ? NetPacketHeader::PACKET_FLAG_CRYPTED : std::uint8_t{0}};
    std::ranges::copy(header.Encode(), packet.begin());
    return packet;
}

NetPacket::NetPacket(ByteView received, ICrypt* cipher) : _readErrorCode(Parse(received, cipher)) {}

int NetPacket::Parse(ByteView received, ICrypt* cipher) {
    const NetPacketHeader header = NetPacketHeader::Decode(received);
    if (header.length == 0 || header.length > kLargestReceivedBody) {
        EngineLog::Error(Format("[Packet Error]: Packet size({0})", header.length));
        return kInvalid;
    }
    _receiveSize = kHeadSize + header.length;
    // Here _data is still empty, so GetPacketSize answers 0 for an incomplete packet although
    // _receiveSize is already set.
    if (received.size() < _receiveSize) {
        NexorUtil::Log::Debug("[Packet Log]: Packet size({0})", header.length);
        return kIncomplete;
    }

    const ByteView body = received.subspan(kHeadSize, header.length);
    if (body[0] != header.check) {
        EngineLog::Error(Format("[Packet Error]: {0} != {1}, Packet check error.", body[0], header.check));
        return kInvalid;
    }
    _data.content() = SpareBodies::Take();
    // The body is copied so that deciphering leaves the caller's buffer as it was.
    _data.content().assign(body.begin(), body.end());
    if (cipher && (header.flags & NetPacketHeader::PACKET_FLAG_CRYPTED)) cipher->decrypt(_data, header.length);
    return kParsed;
}

std::optional<Bytes> NetPacket::GetData() && {
    if (_readErrorCode != kParsed) return std::nullopt;
    return std::move(_data.content());
}

}  // namespace kavrix
