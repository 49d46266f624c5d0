#include "net/crypt.h"

namespace kavrix {

std::span<std::uint8_t> ICrypt::Slice(ByteStream& stream, std::size_t offset, std::size_t size) {
    const std::span<std::uint8_t> rest = std::span(stream.content()).subspan(std::min(offset, stream.length()));
    return rest.first(std::min(size, rest.size()));
}

void Crypt1::setKey(ByteView key) {
    _key.SetPosition(0);
    _key.Write(key);
}

void Crypt1::encrypt(std::span<std::uint8_t> data) {
    const ByteView key = _key.content();
    if (key.empty()) return;
    // The key never overlaps the data; saying so lets the compiler work a vector at a time.
    const std::uint8_t* __restrict keyBytes = key.data();
    while (!data.empty()) {
        const std::size_t count = std::min(key.size(), data.size());
        std::uint8_t* __restrict bytes = data.data();
        for (std::size_t i = 0; i < count; ++i) bytes[i] ^= keyBytes[i];
        data = data.subspan(count);
    }
}

void Crypt2::encrypt(std::span<std::uint8_t> data) {
    Crypt1::encrypt(data);
    advanceKey(data.size());
}

void Crypt2::advanceKey(std::size_t len) {
    for (std::uint8_t& byte : _key.content()) byte = static_cast<std::uint8_t>(byte + len);
}

}  // namespace kavrix
