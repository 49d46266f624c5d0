// Digests, and the two text forms of bytes. Safe on any thread.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

struct evp_md_ctx_st;

namespace kavrix {

// In lower case.
std::string ToHex(ByteView bytes);
std::optional<Bytes> FromHex(std::string_view text);
std::string ToBase64(ByteView bytes);
std::optional<Bytes> FromBase64(std::string_view text);

// Digests a stream piece by piece.
class Hasher {
public:
    enum class Algorithm { Sha256, Sha1, Md5 };

    explicit Hasher(Algorithm algorithm = Algorithm::Sha256);

    void Update(ByteView bytes);
    // False when the file cannot be read to its end.
    [[nodiscard]] bool UpdateFromFile(const std::filesystem::path& path);
    // Answers the digest and starts afresh.
    Bytes Finish();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> _context;
};

Bytes Sha256(ByteView bytes);
Bytes Md5(ByteView bytes);

// The identity of a bundle: the first 128 bits of its SHA-256. All zero means "none".
struct Hash128 {
    std::array<std::uint8_t, 16> bytes{};

    static Hash128 Of(ByteView content) { return FromDigest(Sha256(content)); }
    static std::optional<Hash128> OfFile(const std::filesystem::path& path);
    static Hash128 FromDigest(ByteView digest);
    // Exactly 32 hexadecimal digits.
    static std::optional<Hash128> Parse(std::string_view text);

    bool isValid() const { return *this != Hash128{}; }
    std::string ToString() const { return ToHex(bytes); }

    auto operator<=>(const Hash128&) const = default;
};

}  // namespace kavrix
