#include "core/text/base64_kit.h"

#include "engine/base/engine_log.h"
#include "engine/base/format.h"
#include "engine/base/hash.h"
#include "engine/base/text.h"

namespace kavrix {
namespace {

std::string WithStandardDigits(std::string_view text) { return Replace(Replace(text, "-", "+"), "_", "/"); }

}  // namespace

std::string Base64Kit::encode(ByteView input) { return ToBase64(input); }

std::string Base64Kit::urlsafe_encode(ByteView bytes) { return Replace(Replace(encode(bytes), "+", "-"), "/", "_"); }

std::string Base64Kit::trimmed_encode(ByteView bytes) { return std::string(TrimEnd(urlsafe_encode(bytes), "=")); }

Bytes Base64Kit::decode(std::string_view input) {
    auto bytes = FromBase64(Join(SplitAny(input, " \t\r\n"), ""));
    if (!bytes) throw std::invalid_argument("The text is not valid Base64");
    return std::move(*bytes);
}

Bytes Base64Kit::urlsafe_decode(std::string_view UrlEncoded) { return decode(WithStandardDigits(UrlEncoded)); }

std::optional<Bytes> Base64Kit::trimmed_decode(std::string_view UrlEncoded) {
    std::string padded = WithStandardDigits(TrimEnd(UrlEncoded));
    padded.resize((padded.size() + 3) / 4 * 4, '=');
    try {
        return decode(padded);
    } catch (const std::invalid_argument& error) {
        EngineLog::Error(
            Format("e = {0}, UrlEncoded = {1}, base64EncodedText = {2}", error.what(), UrlEncoded, padded));
        return std::nullopt;
    }
}

}  // namespace kavrix
