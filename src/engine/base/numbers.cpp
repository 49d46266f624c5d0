/*
 * Reads integers, floating-point numbers and booleans from text, answering nullopt for whatever
 * does not fit. The number parsers first take off the outer blanks and one sign, then need
 * std::from_chars to use up all that remains. The sign is handled apart because from_chars accepts
 * no plus.
 */
#include "engine/base/numbers.h"

#include <charconv>

#include "engine/base/text.h"

namespace kavrix {
namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

// Removes the blanks and the sign, and answers whether that was a minus.
bool TakeSign(std::string_view& text) {
    text = Trim(text, kBlanks);
    const bool negative = text.starts_with('-');
    // Blanks behind the sign stay, so "- 5" is refused later.
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative;
}

template <class Number, class... Options>
std::optional<Number> ParseWhole(std::string_view text, Options... options) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, options...);
    // The end check refuses "12a", where from_chars would stop content after 12.
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace

std::optional<detail::ParsedInteger> detail::ParseSignAndDigits(std::string_view text, int base) {
    const bool negative = TakeSign(text);
    // An unsigned magnitude can hold the 128 of "-128", which a signed byte could not before
    // negation.
    const auto magnitude = ParseWhole<std::uint64_t>(text, base);
    if (!magnitude) return std::nullopt;
    return ParsedInteger{negative, *magnitude};
}

std::optional<double> ParseDouble(std::string_view text) {
    const bool negative = TakeSign(text);
    // Keeps out "inf", "nan" and a second minus, all of which from_chars would take.
    if (text.empty() || !(IsAsciiDigit(text.front()) || text.front() == '.')) return std::nullopt;
    const auto magnitude = ParseWhole<double>(text);
    return magnitude && negative ? -*magnitude : magnitude;
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto value = ParseDouble(text);
    // "1e39" is a finite double but infinite as a float.
    if (!value || !std::isfinite(static_cast<float>(*value))) return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text, kBlanks);
    if (EqualsIgnoreCase(text, "True")) return true;
    if (EqualsIgnoreCase(text, "False")) return false;
    return std::nullopt;
}

}  // namespace kavrix
