// Helpers for UTF-8 text. They are safe on damaged text, whose stray bytes count as one U+FFFD each.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kavrix {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Reads the character at `position`, which must lie inside the text, and moves past it.
char32_t NextCodePoint(std::string_view text, std::size_t& position);
void AppendCodePoint(std::string& text, char32_t codePoint);
bool IsValidUtf8(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);

std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);

// Lengths and cuts in UTF-16 units, as scripts and design tables count. Positions beyond the end mean the end, and a
// position inside a surrogate pair means the start of the pair.
std::size_t Utf16Length(std::string_view text);
std::size_t Utf16ToByteOffset(std::string_view text, std::size_t units);
std::string Utf16Substring(std::string_view text, std::size_t start, std::size_t count = std::string::npos);

// Case is that of the ASCII letters; all other characters stay as they are.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
constexpr bool IsAsciiDigit(char32_t c) { return c >= '0' && c <= '9'; }
constexpr bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Unicode's white space, the ideographic blank included.
bool IsWhiteSpace(char32_t c);

// These answer views into `text`. Without a list of (ASCII) characters they remove white space.
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);
std::string_view Trim(std::string_view text, std::string_view characters);
std::string_view TrimStart(std::string_view text, std::string_view characters);
std::string_view TrimEnd(std::string_view text, std::string_view characters);
std::string_view WithoutPrefix(std::string_view text, std::string_view prefix);
std::string_view WithoutSuffix(std::string_view text, std::string_view suffix);

enum class EmptyParts { Keep, Skip };

// An empty text has one empty part.
std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty = EmptyParts::Keep);
// At each of the (ASCII) separators.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  EmptyParts empty = EmptyParts::Keep);
// At LF, CR or CR LF; a final line end starts no further line.
std::vector<std::string> SplitLines(std::string_view text);
std::string Join(std::span<const std::string> parts, std::string_view separator);

// Every occurrence, from left to right. An empty `from` occurs nowhere.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

}  // namespace kavrix
