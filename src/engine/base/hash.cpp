/*
 * Computes digests with OpenSSL and converts bytes to and from hexadecimal and base64. A Hasher
 * owns one digest context, which the constructor and Finish both leave ready for new input; the
 * one-shot functions and Hash128 are built on it. A failing digest call throws, while malformed
 * text or an unreadable file yields an empty optional.
 */
#include "engine/base/hash.h"

#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/base/files.h"
#include "engine/base/text.h"

namespace kavrix {
namespace {

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The digest cannot be computed");
}

const EVP_MD* MethodOf(Hasher::Algorithm algorithm) {
    switch (algorithm) {
        case Hasher::Algorithm::Sha1: return EVP_sha1();
        case Hasher::Algorithm::Md5: return EVP_md5();
        default: return EVP_sha256();
    }
}

Bytes Digest(Hasher::Algorithm algorithm, ByteView bytes) {
    Hasher hasher(algorithm);
    hasher.Update(bytes);
    return hasher.Finish();
}

}  // namespace

std::string ToHex(ByteView bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 15]};
    return text;
}

std::optional<Bytes> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    Bytes bytes(text.size() / 2);
    const char* pair = text.data();
    for (std::uint8_t& byte : bytes) {
        // from_chars is content with a single digit, so the end pointer must show that both
        // characters were consumed.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return std::nullopt;
        pair += 2;
    }
    return bytes;
}

std::string ToBase64(ByteView bytes) {
    // Four characters for each started group of three bytes, plus the terminating zero that
    // EVP_EncodeBlock writes: 4 bytes need 8 + 1. The resize to the returned length drops that
    // zero again.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(AsText(text));
}

std::optional<Bytes> FromBase64(std::string_view text) {
    text = Trim(text, " \t\r\n");
    if (text.empty()) return Bytes{};
    const std::string_view digits = TrimEnd(text, "=");
    const int padding = static_cast<int>(text.size() - digits.size());
    if (text.size() % 4 != 0 || padding > 2 || Contains(digits, "=")) return std::nullopt;
    Bytes bytes(text.size() / 4 * 3);
    const int size = EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), static_cast<int>(text.size()));
    if (size != static_cast<int>(bytes.size())) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes: "TQ==" decodes to three bytes, of which the
    // last two are cut off.
    bytes.resize(size - padding);
    return bytes;
}

Hasher::Hasher(Algorithm algorithm) : _context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    Require(_context && EVP_DigestInit_ex(_context.get(), MethodOf(algorithm), nullptr));
}

void Hasher::Update(ByteView bytes) { Require(EVP_DigestUpdate(_context.get(), bytes.data(), bytes.size())); }

bool Hasher::UpdateFromFile(const std::filesystem::path& path) {
    return ReadFileInPieces(path, [this](ByteView piece) { Update(piece); });
}

Bytes Hasher::Finish() {
    Bytes digest(EVP_MD_CTX_get_size(_context.get()));
    Require(EVP_DigestFinal_ex(_context.get(), digest.data(), nullptr));
    // A null type keeps the algorithm already set, so the same Hasher can digest another stream.
    Require(EVP_DigestInit_ex(_context.get(), nullptr, nullptr));
    return digest;
}

Bytes Sha256(ByteView bytes) { return Digest(Hasher::Algorithm::Sha256, bytes); }

Bytes Md5(ByteView bytes) { return Digest(Hasher::Algorithm::Md5, bytes); }

std::optional<Hash128> Hash128::OfFile(const std::filesystem::path& path) {
    Hasher hasher;
    if (!hasher.UpdateFromFile(path)) return std::nullopt;
    return FromDigest(hasher.Finish());
}

Hash128 Hash128::FromDigest(ByteView digest) {
    Hash128 hash;
    // A longer digest is cut to 16 bytes; a shorter one leaves zeros at the end.
    std::copy_n(digest.begin(), std::min(digest.size(), hash.bytes.size()), hash.bytes.begin());
    return hash;
}

std::optional<Hash128> Hash128::Parse(std::string_view text) {
    const auto digest = FromHex(text);
    if (!digest || digest->size() != sizeof(bytes)) return std::nullopt;
    return FromDigest(*digest);
}

}  // namespace kavrix
