/*
 * Renders numbers and composite format strings as text, consulting no locale. Format copies the
 * literal stretches and passes what stands between braces to FillItem, which picks the argument,
 * has FormatArg::Text render it and pads the result. Apart from plain integers and hexadecimal,
 * finite numbers go through Decimal, a digit string with a movable point, so that rounding,
 * percentages and exponents work on decimal digits instead of binary fractions. A letter with up
 * to two digits selects a standard layout through Standard; other specifiers are filled in as
 * pictures. No state is kept between calls.
 */
#include "engine/base/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace kavrix {
namespace {

// Bounds the width in both directions, so that a format string cannot demand enormous padding.
constexpr int kWidestField = 1000;

// A number as 0.`digits` times ten to the power of `point`, so that rounding works on the digits that a reader sees.
struct Decimal {
    std::string digits;  // no leading or trailing zeros; empty for zero
    int point = 0;
    bool negative = false;

    static Decimal Of(FormatArg::Integer number) {
        // Negating in unsigned arithmetic gives the right magnitude even for the lowest int64,
        // which has no positive counterpart in its own type.
        Decimal result{std::to_string(number.negative ? 0 - number.bits : number.bits), 0, number.negative};
        // The point must be set before the zeros are trimmed: 1200 becomes "1200" with point 4,
        // and then "12" with point 4.
        result.point = result.count();
        return result.Tidied();
    }

    static Decimal Of(double value, int significant) {
        char buffer[64];
        const char* end =
            std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific, 24).ptr;
        const std::string_view text(buffer, end);
        const std::size_t mark = text.find('e');
        // The exponent goes up by one because the digits are read behind the point: 1234.5 prints
        // as 1.2345e+03 and becomes 0.12345 times ten to the power of 4.
        const Decimal exact{Replace(text.substr(0, mark), ".", ""), *ParseInteger(text.substr(mark + 1)) + 1,
                            value < 0};
        // Cutting to the significant digits removes binary noise: 0.1 + 0.2 at 15 digits becomes
        // plain "3" with point 0.
        return exact.Rounded(significant);
    }

    int count() const { return static_cast<int>(digits.size()); }
    // Behaves as if zeros went on forever on both sides, so callers may ask for positions before
    // the first digit or past the last.
    char DigitAt(int index) const { return index >= 0 && index < count() ? digits[index] : '0'; }
    std::string sign() const { return negative ? "-" : ""; }

    // Zero loses its sign and point here, which is why -0.001 with two places prints as "0.00" and
    // not "-0.00".
    Decimal Tidied() const {
        const std::string_view kept = TrimEnd(digits, "0");
        return kept.empty() ? Decimal{} : Decimal{std::string(kept), point, negative};
    }

    Decimal Shifted(int places) const { return Decimal{digits, point + places, negative}.Tidied(); }

    // The first dropped digit alone decides, so halves go away from zero. A carry runs through
    // trailing nines by stripping them: 1.996 at three digits keeps "199", strips it to "1" and
    // raises that to "2".
    Decimal Rounded(int significant) const {
        Decimal result{digits.substr(0, std::max(significant, 0)), point, negative};
        if (DigitAt(significant) < '5') return result.Tidied();
        result.digits.resize(TrimEnd(result.digits, "9").size());
        // Nothing but nines was kept, or no digit at all, so the carry makes a new leading digit:
        // 0.996 with two places becomes "1" with point 1, which is 1.00.
        if (result.digits.empty()) return {"1", point + 1, negative};
        ++result.digits.back();
        return result;
    }

    // The count of digits to keep may be negative: 0.0001 has point -3, so two places keep -1
    // digits and the result is zero.
    Decimal RoundedToPlaces(int places) const { return Rounded(point + places); }

    std::string Digits(int from, int to) const {
        std::string text;
        for (int index = from; index < to; ++index) text += DigitAt(index);
        return text;
    }

    std::string Whole(int leastDigits, bool grouped) const {
        // A negative start yields leading zeros: 5 has point 1, so three digits read positions -2
        // to 0 and give "005".
        std::string text = Digits(std::min(0, point - leastDigits), point);
        // Inserting from the right keeps the positions further left valid, and stopping at 0
        // avoids a comma in front.
        for (int at = static_cast<int>(text.size()) - 3; grouped && at > 0; at -= 3) text.insert(at, 1, ',');
        return text;
    }

    std::string Fraction(int places) const { return Digits(point, point + places); }
};

std::string Fixed(const Decimal& exact, int places, bool grouped = false) {
    const Decimal number = exact.RoundedToPlaces(places);
    return number.sign() + number.Whole(1, grouped) + (places > 0 ? "." : "") + number.Fraction(places);
}

std::string PadLeft(std::string text, int width, char filler) {
    return text.insert(0, std::max(0, width - static_cast<int>(text.size())), filler);
}

std::string Scientific(const Decimal& exact, int places, char mark, int exponentDigits) {
    // Rounding comes before the exponent is taken, because it can raise it: 9.99 with one place
    // becomes 1.0E+001, not 10.0E+000.
    const Decimal number = exact.Rounded(places + 1);
    const int exponent = number.digits.empty() ? 0 : number.point - 1;
    return Fixed(number.Shifted(-exponent), places) + mark + (exponent < 0 ? '-' : '+') +
           PadLeft(std::to_string(std::abs(exponent)), exponentDigits, '0');
}

std::string General(const Decimal& exact, int significant) {
    const Decimal number = exact.Rounded(significant);
    // Plain notation reaches down to 0.0001, whose point is -3; 0.00001 already becomes 1E-05.
    if (number.point > significant || number.point < -3) return Scientific(number, number.count() - 1, 'E', 2);
    // The places can be negative: 1200 has two digits and point 4, so -2 places keep both digits
    // and write no fraction.
    return Fixed(number, number.count() - number.point);
}

// Fills the placeholders left of the point from the right; the first one takes all the digits that are left over.
std::string FillWhole(std::string_view picture, std::string digits) {
    const std::size_t first = picture.find_first_of("0#");
    if (first == picture.npos) return std::string(picture) + digits;
    std::string text;
    for (std::size_t at = picture.size(); at-- > first;) {
        // Whole has already put the grouping commas among the digits, so the picture's own are
        // skipped.
        if (picture[at] == ',') continue;
        if (picture[at] != '0' && picture[at] != '#') {
            text.insert(0, 1, picture[at]);
        } else if (!digits.empty()) {
            text.insert(0, 1, digits.back());
            digits.pop_back();
        }
    }
    // For 12345 in "00-00" the placeholders take 5, 4, 3 and 2, and the leftover 1 goes in front:
    // "123-45".
    return std::string(picture.substr(0, first)) + digits + text;
}

std::string FillFraction(std::string_view picture, std::string_view digits) {
    // Without fraction digits the point disappears too, so "0.##" turns 3 into "3".
    std::string text = digits.empty() ? "" : ".";
    for (const char symbol : picture) {
        if (symbol != '0' && symbol != '#') {
            text += symbol;
        } else if (!digits.empty()) {
            text += digits.front();
            digits.remove_prefix(1);
        }
    }
    return text;
}

std::string Picture(const Decimal& exact, std::string_view picture) {
    const auto placeholders = [](std::string_view part) {
        return static_cast<int>(std::ranges::count(part, '0') + std::ranges::count(part, '#'));
    };
    if (placeholders(picture) == 0) return exact.sign() + std::string(picture);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view fraction = WithoutPrefix(picture.substr(whole.size()), ".");
    // A percent sign anywhere in the picture multiplies by 100, before rounding: 0.256 in "0.0%"
    // becomes "25.6%".
    const Decimal number = exact.Shifted(Contains(picture, "%") ? 2 : 0).RoundedToPlaces(placeholders(fraction));
    // Placeholders from the first '0' onwards must show a digit, '#' included: "#,##0" demands
    // one, "0##" three.
    const int leastWhole = placeholders(whole.substr(std::min(whole.find('0'), whole.size())));
    // On the right the last '0' sets the minimum. Without a '0', rfind gives npos, and adding one
    // wraps to 0, so no place is forced.
    const int leastFraction = placeholders(fraction.substr(0, fraction.rfind('0') + 1));
    const bool grouped = Contains(whole, ",0") || Contains(whole, ",#");
    return number.sign() + FillWhole(whole, number.Whole(leastWhole, grouped)) +
           FillFraction(fraction, number.Fraction(std::max(leastFraction, number.count() - number.point)));
}

// A letter and up to two digits; anything else is a picture.
struct Standard {
    char letter;
    std::optional<int> precision;

    static std::optional<Standard> Of(std::string_view specifier) {
        if (specifier.empty()) return Standard{'G'};
        const std::string_view digits = specifier.substr(1);
        // A lone letter without a known meaning still counts as standard and ends in a
        // FormatError, whereas "F123" has too many digits and is treated as a picture.
        if (!IsAsciiLetter(specifier[0]) || digits.size() > 2 || !std::ranges::all_of(digits, IsAsciiDigit)) return {};
        return Standard{specifier[0], ParseInteger(digits)};
    }

    // Clearing this bit makes an ASCII letter upper case; `letter` itself keeps its case for the
    // exponent mark and the hexadecimal digits.
    char kind() const { return static_cast<char>(letter & ~0x20); }
};

std::string DecimalText(const Decimal& number, Standard form, int significant) {
    switch (form.kind()) {
        case 'F': return Fixed(number, form.precision.value_or(2));
        case 'N': return Fixed(number, form.precision.value_or(2), true);
        case 'P': return Fixed(number.Shifted(2), form.precision.value_or(2), true) + " %";
        case 'E': return Scientific(number, form.precision.value_or(6), form.letter, 3);
        // An absent optional compares less than 0, so both "G" and "G0" fall back to the digits of
        // the type.
        case 'G': return General(number, form.precision > 0 ? *form.precision : significant);
        default: throw FormatError(std::string("The format specifier '") + form.letter + "' does not fit the number");
    }
}

std::string Hexadecimal(FormatArg::Integer number, Standard form) {
    char buffer[16];
    // Cuts the sign extension back to the argument's own size: -1 in four bytes gives ffffffff,
    // not sixteen digits.
    const std::uint64_t bits = number.bits & (~std::uint64_t{0} >> (64 - 8 * number.bytes));
    const std::string text(buffer, std::to_chars(buffer, std::end(buffer), bits, 16).ptr);
    return PadLeft(form.letter == 'X' ? ToUpper(text) : text, form.precision.value_or(0), '0');
}

std::string TextOf(const std::string& text, std::string_view) { return text; }

std::string TextOf(FormatArg::Integer number, std::string_view specifier) {
    if (specifier.empty()) {
        return number.negative ? std::to_string(static_cast<std::int64_t>(number.bits)) : std::to_string(number.bits);
    }
    const Decimal decimal = Decimal::Of(number);
    const auto form = Standard::Of(specifier);
    if (!form) return Picture(decimal, specifier);
    if (form->kind() == 'X') return Hexadecimal(number, *form);
    if (form->kind() == 'D') return decimal.sign() + decimal.Whole(std::max(1, form->precision.value_or(1)), false);
    // Twenty digits hold the largest 64-bit number, so a bare "G" does not switch an integer to an
    // exponent.
    return DecimalText(decimal, *form, std::numeric_limits<std::uint64_t>::digits10 + 1);
}

std::string TextOf(FormatArg::Real number, std::string_view specifier) {
    if (std::isnan(number.value)) return "NaN";
    if (std::isinf(number.value)) return number.value < 0 ? "-Infinity" : "Infinity";
    const auto form = Standard::Of(specifier);
    if (!form) return Picture(Decimal::Of(number.value, number.digits), specifier);
    // Scripts have one type of number, so a whole one must serve where an integer is asked for.
    if ((form->kind() == 'D' || form->kind() == 'X') && number.value == std::trunc(number.value)) {
        return ToText(TruncateToInt<std::int64_t>(number.value), specifier);
    }
    // Two extra digits make 9 for a float and 17 for a double, enough to read the same value back.
    const bool asksForMore = form->kind() == 'G' && form->precision > number.digits;
    return DecimalText(Decimal::Of(number.value, number.digits + (asksForMore ? 2 : 0)), *form, number.digits);
}

// `item` is what stands between the braces.
std::string FillItem(std::string_view item, std::span<const FormatArg> args) {
    // The first colon ends the head, so commas in a picture after it are not taken for a width.
    const std::string_view head = item.substr(0, item.find(':'));
    const std::size_t comma = head.find(',');
    const auto index = ParseInteger<std::size_t>(head.substr(0, comma));
    const auto width = comma == head.npos ? 0 : ParseInteger(head.substr(comma + 1));
    if (!index || !width || *width > kWidestField || *width < -kWidestField) {
        throw FormatError("The format item {" + std::string(item) + "} is malformed");
    }
    if (*index >= args.size()) throw FormatError("The format item {" + std::string(item) + "} has no argument");
    std::string text = args[*index].Text(WithoutPrefix(item.substr(head.size()), ":"));
    if (*width == 0) return text;
    const int missing = std::max(0, std::abs(*width) - static_cast<int>(Utf16Length(text)));
    // A positive width aligns right and a negative one left: 42 in {0,5} gets three spaces in
    // front, in {0,-5} three behind. Longer text is not cut.
    return text.insert(*width > 0 ? 0 : text.size(), missing, ' ');
}

}  // namespace

std::string FormatArg::Text(std::string_view specifier) const {
    return std::visit([&](const auto& value) { return TextOf(value, specifier); }, _value);
}

std::string Format(std::string_view format, std::span<const FormatArg> args) {
    std::string text;
    std::string_view rest = format;
    for (std::size_t brace; (brace = rest.find_first_of("{}")) != rest.npos;) {
        text += rest.substr(0, brace);
        rest.remove_prefix(brace);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            rest.remove_prefix(2);
            continue;
        }
        const std::size_t end = rest.find('}');
        // An end of 0 is a lone closing brace; npos is an opening one that is not closed.
        if (end == 0 || end == rest.npos) throw FormatError("Unmatched brace in the format: " + std::string(format));
        text += FillItem(rest.substr(1, end - 1), args);
        rest.remove_prefix(end + 1);
    }
    return text.append(rest);
}

}  // namespace kavrix
