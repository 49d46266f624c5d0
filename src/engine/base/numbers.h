// Numbers to integers and texts to numbers, each in the one way that the whole client uses.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace kavrix {

// The conversions saturate at the limits of T, and NaN gives 0.
template <std::integral T = int>
constexpr T TruncateToInt(double value) {
    using Limits = std::numeric_limits<T>;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return value == value ? static_cast<T>(value) : 0;
}

// Halves go to the even neighbour.
template <std::integral T = int>
T RoundToInt(double value) {
    return TruncateToInt<T>(std::nearbyint(value));
}

template <std::integral T = int>
T FloorToInt(double value) {
    return TruncateToInt<T>(std::floor(value));
}

template <std::integral T = int>
T CeilToInt(double value) {
    return TruncateToInt<T>(std::ceil(value));
}

namespace detail {
struct ParsedInteger {
    bool negative;
    std::uint64_t magnitude;
};
std::optional<ParsedInteger> ParseSignAndDigits(std::string_view text, int base);
}  // namespace detail

// Blanks around the number and one sign are allowed; overflow and any other text are refused.
template <std::integral T = int>
std::optional<T> ParseInteger(std::string_view text, int base = 10) {
    const auto parsed = detail::ParseSignAndDigits(text, base);
    if (!parsed) return std::nullopt;
    const auto lowest = static_cast<std::uint64_t>(std::numeric_limits<T>::min());
    const auto highest = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    if (parsed->magnitude > (parsed->negative ? 0 - lowest : highest)) return std::nullopt;
    return static_cast<T>(parsed->negative ? 0 - parsed->magnitude : parsed->magnitude);
}

// Decimal notation with an optional exponent, under the same rules. The result is always finite.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// "True" or "False", in any case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace kavrix
