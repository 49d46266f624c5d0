/*
 * Pins down how values become text and how text becomes numbers. Specifiers are tried first
 * through ToText, then inside Format's numbered items together with alignment and escapes. A
 * malformed format string throws FormatError, whereas the parsers answer unreadable text with
 * nullopt. Halves round away from zero in text output but to the even neighbour in RoundToInt.
 */
#include "engine/base/format.h"

#include <gmock/gmock.h>

#include "engine/base/math.h"
#include "engine/base/numbers.h"

namespace kavrix {
namespace {

TEST(Format, NumbersFollowTheirSpecifier) {
    // Digits after X or D set a least width, so -1 under X4 keeps its eight digits, and a 16-bit
    // -2 gives four because its own width counts. The exact value of 1.005f lies just below 1.005
    // and would give 1.00, so rounding has to start from its short decimal form. A result that
    // rounds to zero loses its minus sign.
    const std::tuple<FormatArg, const char*, const char*> cases[] = {
        {255, "X4", "00FF"},
        {-1, "X4", "FFFFFFFF"},
        {std::int16_t{-2}, "x", "fffe"},
        {-5, "D2", "-05"},
        {0, "D0", "0"},
        {7.0, "D2", "07"},
        {INT64_MIN, "", "-9223372036854775808"},
        {UINT64_MAX, "N0", "18,446,744,073,709,551,615"},
        {0.1f, "", "0.1"},
        {1 / 3.f, "", "0.3333333"},
        {1 / 3.0, "", "0.333333333333333"},
        {1234567.f, "", "1234567"},
        {12345678.f, "", "1.234568E+07"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {-0.f, "", "0"},
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {1.005f, "F2", "1.01"},
        {9.996, "F", "10.00"},
        {-0.001, "F1", "0.0"},
        {0.05, "F0", "0"},
        {1234.5, "E2", "1.23E+003"},
        {0.256, "P1", "25.6 %"},
        {1.5f, "000.00", "001.50"},
        {-1234.567, "000.00", "-1234.57"},
        {0.5, ".##", ".5"},
        {12, ".##", "12"},
        {0, "#.##", ""},
        {0.004, "0.##", "0"},
        {1234567, "#,##0", "1,234,567"},
        {0.125, "0.#%", "12.5%"},
        {930, "00:00", "09:30"},
        {NAN, "F2", "NaN"},
    };
    for (const auto& [value, specifier, text] : cases) EXPECT_EQ(ToText(value, specifier), text) << specifier;
}

TEST(Format, ItemsAreFilledAlignedAndEscaped) {
    enum class Mode : std::uint8_t { Fast = 3 };
    EXPECT_EQ(Format("{1}{0}{1} {{{2}}}", "a", true, Mode::Fast), "TrueaTrue {3}");
    // Widths do not count UTF-8 bytes: the two characters take six bytes, yet two spaces are still
    // added to reach 4.
    EXPECT_EQ(Format("[{0,4}][{0,-4}][{1,5:F1}]", "中文", 2), "[  中文][中文  ][  2.0]");
    EXPECT_EQ(Format("{0} {1}|", std::vector<FormatArg>{Vector2{1, 2}, nullptr}), "(1.0, 2.0) |");
}

TEST(Format, MalformedFormatsAreRefused) {
    // The sole argument is 1.5, so {1} is well formed but points past the end.
    for (const char* format : {"{", "}", "{}", "{1}", "{-1}", "{a}", "{0,}", "{0,2000000000}", "{0:D}", "{0:Q}"}) {
        EXPECT_THROW(Format(format, 1.5), FormatError) << format;
    }
}

TEST(Numbers, ConversionsRoundToEvenAndSaturate) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
    // A plain cast of a value outside the target type is undefined in C++, so these stop at the
    // type's limits and NaN becomes 0.
    EXPECT_EQ(FloorToInt(-1e30), INT32_MIN);
    EXPECT_EQ(CeilToInt<std::int64_t>(INFINITY), INT64_MAX);
    EXPECT_EQ(TruncateToInt(NAN), 0);
}

TEST(Numbers, ParsersAreStrict) {
    EXPECT_EQ(ParseInteger(" +12\t"), 12);
    EXPECT_EQ(ParseInteger("-2147483648"), INT32_MIN);
    EXPECT_EQ(ParseInteger<std::uint64_t>("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(ParseInteger<unsigned>("-1"), std::nullopt);
    for (const char* bad : {"", "-", "2147483648", "1x", "1.0", "+-1", "- 1", "0x10"}) {
        EXPECT_EQ(ParseInteger(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(ParseFloat(" -.5e1 "), -5);
    // 1e39 lies past the largest float, about 3.4e38, and is refused rather than read as infinity.
    for (const char* bad : {"", "nan", "inf", "1e39", "1,5", "--1", "1f"})
        EXPECT_EQ(ParseFloat(bad), std::nullopt) << bad;
    EXPECT_EQ(ParseBool(" tRUE"), true);
    EXPECT_EQ(ParseBool("1"), std::nullopt);
}

}  // namespace
}  // namespace kavrix
