/*
 * Converts text between UTF-8 and other encodings with iconv. FindEncoding settles the name for
 * iconv; where that is UTF-8 itself, iconv is left out and DecodeUtf8 just repairs the text.
 * Otherwise a Converter runs until something cannot be converted, the caller writes a replacement,
 * skips the offending piece and calls it again with the rest. Finish comes last, when no input is
 * left.
 */
#include "engine/base/encoding.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <stdexcept>
#include <utility>

#include "engine/base/text.h"

namespace kavrix {

namespace {

constexpr std::string_view kUtf8 = "UTF-8";

struct Encoding {
    std::string name;
    // How many bytes DecodeText skips where they form no character.
    std::size_t unitSize = 1;
};

Encoding FindEncoding(std::string_view name) {
    // Left to itself iconv would write a byte order mark for the wide encodings.
    struct Alias {
        std::string_view name, iconvName;
        std::size_t unitSize;
    };
    // UTF-8 needs no row under its usual name: in upper case it already equals kUtf8.
    constexpr Alias kAliases[] = {{"UTF8", kUtf8, 1},          {"UNICODE", "UTF-16LE", 2},  {"UTF-16", "UTF-16LE", 2},
                                  {"UTF-16LE", "UTF-16LE", 2}, {"UTF-16BE", "UTF-16BE", 2}, {"UTF-32", "UTF-32LE", 4}};

    std::string upper = ToUpper(name);
    for (const Alias& alias : kAliases) {
        if (alias.name == upper) return {std::string(alias.iconvName), alias.unitSize};
    }
    // Other names go to iconv as they are; one that it doesn't know fails when the Converter
    // opens.
    return {std::move(upper)};
}

class Converter {
public:
    Converter(const std::string& from, const std::string& to) : _state(Open(from, to)) {}
    // A copy would close the same iconv state twice.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() { iconv_close(_state); }

    // Converts up to the first sequence that cannot be converted, and answers the input from there on.
    std::string_view Convert(std::string_view input, std::string& output) {
        char* next = const_cast<char*>(input.data());
        std::size_t left = input.size();
        while (left > 0 && Step(&next, &left, output)) {
        }
        return {next, left};
    }

    // Lets an encoding with shift states return to its first one.
    void Finish(std::string& output) { Step(nullptr, nullptr, output); }

private:
    static iconv_t Open(const std::string& from, const std::string& to) {
        // One side is always kUtf8, so the other is the caller's name, the one to check and to
        // report.
        const std::string& named = from == kUtf8 ? to : from;
        // To iconv an empty name means the locale's encoding, and a slash starts its options.
        const bool plain = !named.empty() && named.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
        const auto failed = reinterpret_cast<iconv_t>(-1);
        const iconv_t state = plain ? iconv_open(to.c_str(), from.c_str()) : failed;
        if (state == failed) throw std::invalid_argument("'" + named + "' is not a supported encoding name");
        return state;
    }

    bool Step(char** input, std::size_t* left, std::string& output) {
        std::array<char, 1024> chunk;
        char* end = chunk.data();
        std::size_t room = chunk.size();
        // E2BIG only means that the chunk is full: its content is appended and the next call goes
        // on. Any other error leaves `input` at the sequence that caused it. errno counts only
        // after a result of -1.
        const bool stopped = iconv(_state, input, left, &end, &room) == static_cast<std::size_t>(-1) && errno != E2BIG;
        output.append(chunk.data(), end);
        return !stopped;
    }

    iconv_t _state;
};

}  // namespace

Bytes EncodeText(std::string_view text, std::string_view encoding) {
    // Repaired first, so that NextCodePoint finds a whole character wherever the conversion stops.
    const std::string valid = DecodeUtf8(AsBytes(text));
    const Encoding target = FindEncoding(encoding);
    if (target.name == kUtf8) return ToBytes(valid);

    Converter converter(std::string(kUtf8), target.name);
    std::string encoded;
    std::string_view rest = valid;
    while (!(rest = converter.Convert(rest, encoded)).empty()) {
        // Goes through the same converter, so it takes the form and shift state of the target. If
        // iconv stops at the euro sign in "a€b", the output gets '?', the sign's three bytes are
        // skipped, and the result is "a?b".
        converter.Convert("?", encoded);
        std::size_t size = 0;
        NextCodePoint(rest, size);
        rest.remove_prefix(size);
    }
    converter.Finish(encoded);
    return ToBytes(encoded);
}

std::string DecodeText(ByteView bytes, std::string_view encoding) {
    const Encoding source = FindEncoding(encoding);
    if (source.name == kUtf8) return DecodeUtf8(bytes);

    Converter converter(source.name, std::string(kUtf8));
    std::string text;
    std::string_view rest = AsText(bytes);
    while (!(rest = converter.Convert(rest, text)).empty()) {
        AppendCodePoint(text, kReplacementCharacter);
        // Whole units keep the wide encodings aligned. Of the UTF-16LE bytes 41 00 42, the first
        // two give 'A'; the last one is half a unit, so only the 1 byte left is removed.
        rest.remove_prefix(std::min(source.unitSize, rest.size()));
    }
    converter.Finish(text);
    return text;
}

std::string DecodeUtf8(ByteView bytes) {
    const std::string_view text = AsText(bytes);
    // Valid text is just copied; the way through UTF-32 is for text that needs replacements.
    return IsValidUtf8(text) ? std::string(text) : ToUtf8(ToUtf32(text));
}

}  // namespace kavrix
