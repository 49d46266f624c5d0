// A growable run of bytes with a position, read and written in little-endian order.
#pragma once

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>
#include <utility>

#include "engine/base/bytes.h"

namespace kavrix {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the wire as they are");

// The number that `bytes` begin with. Missing bytes count as zero.
template <class Number>
Number LoadLittleEndian(ByteView bytes) {
    Number value{};
    if (bytes.size() >= sizeof value) {
        std::memcpy(&value, bytes.data(), sizeof value);
    } else if (!bytes.empty()) {
        std::memcpy(&value, bytes.data(), bytes.size());
    }
    return value;
}

class ByteStream {
public:
    ByteStream() = default;
    explicit ByteStream(Bytes content) : _content(std::move(content)) {}

    const Bytes& content() const { return _content; }
    Bytes& content() { return _content; }
    std::size_t length() const { return _content.size(); }
    std::size_t position() const { return _position; }
    // May lie past the end, where a read finds nothing and a write fills the gap with zeros.
    void SetPosition(std::size_t position) { _position = position; }

    void Clear() {
        _content.clear();
        _position = 0;
    }

    // The next `count` bytes, or as many as there are.
    ByteView Read(std::size_t count) {
        if (_position >= _content.size()) return {};
        const ByteView bytes(_content.data() + _position, std::min(count, _content.size() - _position));
        _position += bytes.size();
        return bytes;
    }

    template <class Number>
    Number Read() {
        return LoadLittleEndian<Number>(Read(sizeof(Number)));
    }

    void Write(ByteView bytes) {
        if (bytes.empty()) return;
        _content.resize(std::max(_content.size(), _position + bytes.size()));
        std::memcpy(_content.data() + _position, bytes.data(), bytes.size());
        _position += bytes.size();
    }

    template <class Number>
    void WriteNumber(std::type_identity_t<Number> value) {
        Write({reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
    }

private:
    Bytes _content;
    std::size_t _position = 0;
};

}  // namespace kavrix
