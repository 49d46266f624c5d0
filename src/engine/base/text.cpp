/*
 * Decodes, converts, compares, trims and splits UTF-8 text. NextCodePoint is the one decoder: the
 * conversions, the UTF-16 counts and the white-space trimming all step through the text with it,
 * and so treat damaged bytes alike. AppendCodePoint is its counterpart for writing. Splitting and
 * replacing search for bytes and do not decode. The trimming functions answer views, which live no
 * longer than the caller's text, while the splitting functions copy their parts.
 */
#include "engine/base/text.h"

#include <utf8.h>

#include <algorithm>

namespace kavrix {
namespace {

constexpr char32_t kFirstSupplementary = 0x10000;

constexpr bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
constexpr bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }
constexpr std::size_t Utf16Units(char32_t codePoint) { return codePoint >= kFirstSupplementary ? 2 : 1; }
constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }
constexpr char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c; }

std::string Mapped(std::string_view text, char (*map)(char)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), map);
    return result;
}

// `find` answers where the next separator starts in the rest, or npos for none. The part is stored
// before the npos check, so the text behind the last separator counts as well: with Keep, "a,,b,"
// gives "a", "", "b" and "".
template <class Find>
std::vector<std::string> SplitAt(std::string_view text, Find find, std::size_t separatorSize, EmptyParts empty) {
    std::vector<std::string> parts;
    while (true) {
        const std::size_t end = find(text);
        const std::string_view part = text.substr(0, end);
        if (!part.empty() || empty == EmptyParts::Keep) parts.emplace_back(part);
        if (end == text.npos) return parts;
        text.remove_prefix(end + separatorSize);
    }
}

}  // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position]);
    if (lead < 0x80) return text[position++];
    // The lead byte tells the length. At the end of the text substr cuts the sequence short, and
    // the check below then refuses it.
    const std::string_view sequence = text.substr(position, lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2);
    if (!IsValidUtf8(sequence)) {
        // Steps over one byte only, so that an intact character behind the damage is still found:
        // E2 82 41 reads as two replacement characters and "A".
        ++position;
        return kReplacementCharacter;
    }
    position += sequence.size();
    return utf8::unchecked::peek_next(sequence.begin());
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    // Surrogates and values above 0x10FFFF have no valid UTF-8 form, and the unchecked append
    // would write them as damaged text.
    const bool valid = codePoint <= 0x10FFFF && !IsHighSurrogate(codePoint) && !IsLowSurrogate(codePoint);
    utf8::unchecked::append(valid ? codePoint : kReplacementCharacter, std::back_inserter(text));
}

bool IsValidUtf8(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

std::string_view WithoutByteOrderMark(std::string_view text) { return WithoutPrefix(text, "\xEF\xBB\xBF"); }

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (std::size_t position = 0; position < text.size();) {
        const char32_t codePoint = NextCodePoint(text, position);
        if (codePoint < kFirstSupplementary) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // U+1F600 leaves 0xF600 after the subtraction; its upper bits give D83D and its low
            // ten bits DE00. The low half needs no subtraction, since 0x10000 has no bits there.
            units += static_cast<char16_t>(0xD800 + ((codePoint - kFirstSupplementary) >> 10));
            units += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
        }
    }
    return units;
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t position = 0; position < text.size();) codePoints += NextCodePoint(text, position);
    return codePoints;
}

std::string ToUtf8(std::u16string_view text) {
    std::string result;
    for (std::size_t index = 0; index < text.size(); ++index) {
        char32_t codePoint = text[index];
        // A surrogate without its partner falls through as it is, and AppendCodePoint turns it
        // into U+FFFD. The index check comes before the look at the next unit.
        if (IsHighSurrogate(codePoint) && index + 1 < text.size() && IsLowSurrogate(text[index + 1])) {
            codePoint = kFirstSupplementary + ((codePoint & 0x3FF) << 10) + (text[++index] & 0x3FF);
        }
        AppendCodePoint(result, codePoint);
    }
    return result;
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t codePoint : text) AppendCodePoint(result, codePoint);
    return result;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t position = 0; position < text.size();) units += Utf16Units(NextCodePoint(text, position));
    return units;
}

std::size_t Utf16ToByteOffset(std::string_view text, std::size_t units) {
    std::size_t offset = 0;
    // `offset` follows `next` only after a character has been fully paid for, so a break leaves it
    // at the start of the character that did not fit. With "a", U+1F600 and "b", 2 units give byte
    // 1 and 3 units give byte 5.
    for (std::size_t next = 0; next < text.size(); offset = next) {
        const std::size_t size = Utf16Units(NextCodePoint(text, next));
        if (size > units) break;
        units -= size;
    }
    return offset;
}

std::string Utf16Substring(std::string_view text, std::size_t start, std::size_t count) {
    const std::size_t from = Utf16ToByteOffset(text, start);
    // Limits the count so that the sum cannot wrap around; the default count of npos would do so
    // for every start but 0.
    const std::size_t to = Utf16ToByteOffset(text, start + std::min(count, std::string::npos - start));
    return std::string(text.substr(from, to - from));
}

std::string ToLower(std::string_view text) { return Mapped(text, Lower); }

std::string ToUpper(std::string_view text) { return Mapped(text, Upper); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    // A text shorter than the prefix gives a shorter view, which compares as unequal.
    return EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
    // The size check must come first, or the subtraction would wrap around.
    return text.size() >= suffix.size() && EqualsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

bool IsWhiteSpace(char32_t c) {
    constexpr std::u32string_view kOthers = U" \x85\xA0\u1680\u2028\u2029\u202F\u205F\u3000";
    // The first range covers tab, LF, VT, FF and CR, the second the typographic spaces from U+2000
    // on.
    return (c >= '\t' && c <= '\r') || (c >= 0x2000 && c <= 0x200A) || kOthers.find(c) != kOthers.npos;
}

std::string_view Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

std::string_view TrimStart(std::string_view text) {
    std::size_t start = 0;
    // The condition itself reads a character and moves `next`; `start` follows only when that
    // character was blank.
    for (std::size_t next = 0; next < text.size() && IsWhiteSpace(NextCodePoint(text, next));) start = next;
    return text.substr(start);
}

// Walks forwards, because the decoder needs lead bytes. `end` moves behind each character that is
// not blank, so inner blanks survive: "a b " gives "a b".
std::string_view TrimEnd(std::string_view text) {
    std::size_t end = 0;
    for (std::size_t next = 0; next < text.size();) {
        if (!IsWhiteSpace(NextCodePoint(text, next))) end = next;
    }
    return text.substr(0, end);
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string_view TrimStart(std::string_view text, std::string_view characters) {
    // When every character is in the list the search gives npos, which is brought down to the size
    // for an empty view.
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
    // When nothing is to be kept, npos + 1 wraps to 0 and the view is empty.
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string_view WithoutPrefix(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix) ? text.substr(prefix.size()) : text;
}

std::string_view WithoutSuffix(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix) ? text.substr(0, text.size() - suffix.size()) : text;
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
    // An empty separator would be found at 0 without shortening the rest, and the loop would never
    // end. Answering npos keeps the text in one part.
    const auto find = [&](std::string_view rest) { return separator.empty() ? rest.npos : rest.find(separator); };
    return SplitAt(text, find, separator.size(), empty);
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, EmptyParts empty) {
    const auto find = [&](std::string_view rest) { return rest.find_first_of(separators); };
    // Each separator is taken as one byte, hence the limit to ASCII.
    return SplitAt(text, find, 1, empty);
}

std::vector<std::string> SplitLines(std::string_view text) {
    // CR LF is joined into LF first, as it would otherwise count as two line ends with an empty
    // line between them.
    std::vector<std::string> lines = SplitAny(Replace(text, "\r\n", "\n"), "\r\n");
    // Keep guarantees at least one part, so back() is valid. "a\n" gives one line, and an empty
    // text gives none.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        // Compares addresses rather than contents, so that an empty or repeated part still gets
        // its separator.
        if (&part != parts.data()) text += separator;
        text += part;
    }
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match and never looks at what was inserted, so `to` may
    // contain `from`. Replacing "aa" by "b" in "aaa" gives "ba".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

}  // namespace kavrix
