/*
 * Reads requests from a view that shrinks from the front, and builds responses by appending to a
 * body; numbers are little-endian both ways. A Request copies only its strings, so the packet's
 * bytes must outlive it.
 */
#include "game_server/messages.h"

#include <utility>

namespace kavrix::server {

// Every request opens with three bytes, a two-byte command and the number of strings; a shorter
// one throws here.
Request::Request(ByteView bytes) : _rest(bytes) {
    _command = Word();
    _stringCount = Byte();
}

ByteView Request::Take(std::size_t size) {
    // A handler's mistake rather than the client's, hence not a ProtocolError.
    if (_finished) throw std::logic_error("a field was read after the request's strings");
    if (size > _rest.size()) throw ProtocolError("a request ends before its last field");
    return std::exchange(_rest, _rest.subspan(size)).first(size);
}

// The lowest byte comes first: 0x34 0x12 reads as 0x1234.
std::uint64_t Request::Number(std::size_t size) {
    const ByteView bytes = Take(size);
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value |= std::uint64_t{bytes[i]} << (8 * i);
    return value;
}

const std::string& Request::String(std::uint32_t index) {
    Finish();
    if (index >= _strings.size()) throw ProtocolError("a request names a string that it does not carry");
    return _strings[index];
}

// All the lengths come before the texts, and each counts its closing zero: lengths 3 and 1, then
// "ab\0" and "\0", give "ab" and an empty string. A length of 0 is refused. Calling again changes
// nothing.
ByteView Request::Finish() {
    if (_finished) return _rest;
    std::vector<std::uint16_t> slots(_stringCount);
    for (std::uint16_t& slot : slots) slot = Word();
    for (const std::uint16_t slot : slots) {
        const ByteView text = Take(slot);
        if (text.empty() || text.back() != 0) throw ProtocolError("a request's string is not terminated");
        _strings.emplace_back(AsText(text.first(slot - 1u)));
    }
    // Set only now, because Take refuses to read once it is set.
    _finished = true;
    return _rest;
}

Response& Response::Utf(std::string_view text) {
    // The length takes two bytes, so a text may have at most 65535.
    return Word(static_cast<std::uint32_t>(text.size())).Append(AsBytes(text));
}

Response& Response::Append(ByteView bytes) {
    for (const std::uint8_t byte : bytes) _body.push_back(byte);
    return *this;
}

Response& Response::Number(std::uint64_t value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) _body.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    return *this;
}

}  // namespace kavrix::server
