#include "core/text/xxtea.h"

namespace kavrix {
namespace {

using Words = std::vector<std::uint32_t>;

constexpr std::uint32_t kDelta = 0x9E3779B9;

// Little endian, filled up with zeros.
Words ToWords(ByteView bytes, std::size_t count) {
    Words words(count);
    for (std::size_t at = 0; at < bytes.size() && at / 4 < count; ++at) {
        words[at / 4] |= std::uint32_t{bytes[at]} << at % 4 * 8;
    }
    return words;
}

Bytes FromWords(const Words& words, std::size_t size) {
    Bytes bytes(size);
    for (std::size_t at = 0; at < size; ++at) bytes[at] = static_cast<std::uint8_t>(words[at / 4] >> at % 4 * 8);
    return bytes;
}

std::uint32_t Rounds(const Words& block) { return static_cast<std::uint32_t>(6 + 52 / block.size()); }

// What a round adds to the word at `index`, computed from its two neighbours.
std::uint32_t Mix(const Words& block, std::size_t index, std::uint32_t round, const Words& key) {
    const std::uint32_t sum = round * kDelta;
    const std::uint32_t y = block[(index + 1) % block.size()];
    const std::uint32_t z = block[(index + block.size() - 1) % block.size()];
    return ((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (key[(index ^ sum >> 2) & 3] ^ z));
}

}  // namespace

Bytes Xxtea::Encrypt(std::string_view text, std::string_view key) {
    if (text.empty()) return {};
    const Words keyWords = ToWords(AsBytes(key), 4);
    Words block = ToWords(AsBytes(text), (text.size() + 3) / 4);
    block.push_back(static_cast<std::uint32_t>(text.size()));
    for (std::uint32_t round = 1; round <= Rounds(block); ++round) {
        for (std::size_t index = 0; index < block.size(); ++index) block[index] += Mix(block, index, round, keyWords);
    }
    return FromWords(block, block.size() * 4);
}

std::optional<std::string> Xxtea::Decrypt(ByteView bytes, std::string_view key) {
    if (bytes.empty()) return "";
    if (bytes.size() < 8 || bytes.size() % 4 != 0) return std::nullopt;
    const Words keyWords = ToWords(AsBytes(key), 4);
    Words block = ToWords(bytes, bytes.size() / 4);
    for (std::uint32_t round = Rounds(block); round > 0; --round) {
        for (std::size_t index = block.size(); index-- > 0;) block[index] -= Mix(block, index, round, keyWords);
    }
    const std::size_t size = block.back();
    if ((size + 3) / 4 != block.size() - 1) return std::nullopt;
    return std::string(AsText(FromWords(block, size)));
}

}  // namespace kavrix
