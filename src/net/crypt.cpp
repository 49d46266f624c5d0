#include "net/crypt.h"

#include <cstring>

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
    while (!data.empty()) {
        const std::size_t count = std::min(key.size(), data.size());
        std::size_t i = 0;
        // A word at a time: bodies are small, and a byte at a time costs as much as the rest of their road.
        for (std::uint64_t word, mask; i + sizeof word <= count; i += sizeof word) {
            std::memcpy(&word, data.data() + i, sizeof word);
            std::memcpy(&mask, key.data() + i, sizeof mask);
            word ^= mask;
            std::memcpy(data.data() + i, &word, sizeof word);
        }
        for (; i < count; ++i) data[i] ^= key[i];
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
