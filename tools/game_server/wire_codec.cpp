/*
 * Frames bodies into packets with a four-byte header, and cuts a received stream back into bodies.
 * Sending changes no state, while NextBody advances _roll and _consumed, so incoming bodies must
 * be taken in the order of their arrival. Feed adds bytes, after which NextBody is called until it
 * answers nothing.
 */
#include "game_server/wire_codec.h"

#include <algorithm>
#include <stdexcept>

#include "game_server/messages.h"

namespace kavrix::server {

namespace {

constexpr std::size_t kHeaderSize = 4;
constexpr std::size_t kLargestBody = 65532;
constexpr unsigned kLengthMask = 0x5A3C;

std::uint8_t Low(std::size_t value) { return static_cast<std::uint8_t>(value); }

Bytes Frame(const Bytes& body, bool enciphered) {
    const std::size_t length = body.size();
    if (length == 0 || length > kLargestBody) throw std::length_error("a body must have 1 to 65532 bytes");
    Bytes packet(kHeaderSize + length);
    // A length of 5 is sent as 5 ^ 0x5A3C = 0x5A39, low byte first: 39 5A.
    packet[0] = Low(length ^ kLengthMask);
    packet[1] = Low((length ^ kLengthMask) >> 8);
    packet[2] = Low(length ^ body[0]);
    packet[3] = Low(length ^ (enciphered ? 1 : 0));
    std::ranges::copy(body, packet.begin() + kHeaderSize);
    return packet;
}

}  // namespace

Bytes WireCodec::KeyPacket() const {
    Bytes body(4 + _key.size());
    for (std::size_t i = 0; i < 4; ++i) body[i] = Low(_key.size() >> (8 * i));
    std::ranges::copy(_key, body.begin() + 4);
    return Frame(body, false);
}

Bytes WireCodec::Packet(ByteView body) const {
    Bytes enciphered(body.begin(), body.end());
    ApplyKey(enciphered, 0);
    return Frame(enciphered, true);
}

void WireCodec::Feed(ByteView received) {
    _received.erase(_received.begin(), _received.begin() + static_cast<std::ptrdiff_t>(_consumed));
    _consumed = 0;
    _received.insert(_received.end(), received.begin(), received.end());
}

std::optional<Bytes> WireCodec::NextBody() {
    const ByteView rest = ByteView(_received).subspan(_consumed);
    if (rest.size() < kHeaderSize) return std::nullopt;
    const std::size_t length = (rest[0] + 256u * rest[1]) ^ kLengthMask;
    if (length == 0) throw ProtocolError("a packet has no body");
    // An incomplete packet changes nothing, so a later Feed can complete it and the next call
    // starts again at the same header.
    if (rest.size() < kHeaderSize + length) return std::nullopt;

    const ByteView sent = rest.subspan(kHeaderSize, length);
    if (Low(rest[2] ^ length) != sent[0]) throw ProtocolError("a packet fails its check byte");
    Bytes body(sent.begin(), sent.end());
    if ((rest[3] ^ length) & 1) {
        // Only enciphered bodies move the roll, and it wraps at 256: after bodies of 200 and 100
        // bytes it is 44.
        ApplyKey(body, _roll);
        _roll = Low(_roll + length);
    }
    _consumed += kHeaderSize + length;
    return body;
}

void WireCodec::ApplyKey(Bytes& body, std::uint8_t roll) const {
    if (_key.empty()) return;
    // XOR undoes itself, so this one step both enciphers and deciphers.
    for (std::size_t i = 0; i < body.size(); ++i) body[i] ^= Low(_key[i % _key.size()] + roll);
}

}  // namespace kavrix::server
