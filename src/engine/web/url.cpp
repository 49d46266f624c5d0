#include "engine/web/url.h"

#include <fmt/format.h>

#include "engine/base/hash.h"
#include "engine/base/text.h"

namespace kavrix {
namespace {

// Letters, digits and the characters of `kept` stay.
std::string PercentEncode(std::string_view text, std::string_view kept) {
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsAsciiLetter(byte) || IsAsciiDigit(byte) || kept.find(c) != kept.npos) {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

}  // namespace

bool IsWebAddress(std::string_view address) {
    return StartsWithIgnoreCase(address, "http://") || StartsWithIgnoreCase(address, "https://");
}

std::string EscapeUri(std::string_view text) { return PercentEncode(text, "-_.~:/?#[]@!$&'()*+,;="); }

std::string NormalizeUri(std::string_view text) { return PercentEncode(text, "-_.~:/?#[]@!$&'()*+,;=%"); }

std::string EscapeForm(std::string_view text) { return Replace(PercentEncode(text, "-_.* "), " ", "+"); }

std::string UnescapeForm(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto escaped = text[i] == '%' && i + 2 < text.size() ? FromHex(text.substr(i + 1, 2)) : std::nullopt;
        if (escaped) {
            plain += AsText(*escaped);
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

}  // namespace kavrix
