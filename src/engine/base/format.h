// Composite formatting for logs and design tables: `{index[,width][:specifier]}`, with `{{` and `}}` for braces.
// Specifiers are D, X, F, N, P, E and G with a precision, or a picture such as `000.00`, `.##` or `#,##0`. Halves round
// away from zero, floats have 7 significant digits and doubles 15, and no locale is consulted.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace kavrix {

// A malformed format, or an index without an argument.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One argument of any printable type. It owns its value, so a list of them can be built at run time.
class FormatArg {
public:
    struct Integer {
        std::uint64_t bits;  // sign-extended
        bool negative;
        int bytes;
    };
    struct Real {
        double value;
        int digits;
    };

    FormatArg(std::nullptr_t = nullptr) {}
    FormatArg(const char* text) : _value(std::string(text ? text : "")) {}
    FormatArg(std::string text) : _value(std::move(text)) {}
    FormatArg(std::string_view text) : _value(std::string(text)) {}
    FormatArg(float value) : _value(Real{value, 7}) {}
    FormatArg(double value) : _value(Real{value, 15}) {}

    template <std::integral T>
    FormatArg(T value) {
        if constexpr (std::same_as<T, bool>) {
            _value = std::string(value ? "True" : "False");
        } else if constexpr (std::same_as<T, char>) {
            _value = std::string(1, value);
        } else {
            _value = Integer{static_cast<std::uint64_t>(value), value < T{}, sizeof(T)};
        }
    }

    template <class T>
    requires std::is_enum_v<T> FormatArg(T value) : FormatArg(+static_cast<std::underlying_type_t<T>>(value)) {}

    template <class T>
    requires requires(const T& value) { std::string(value.ToString()); }
    FormatArg(const T& value) : _value(std::string(value.ToString())) {}

    // A file system path.
    template <class T>
    requires requires(const T& path) { path.generic_string(); }
    FormatArg(const T& path) : _value(path.generic_string()) {}

    // Only numbers heed the specifier.
    std::string Text(std::string_view specifier = {}) const;

private:
    std::variant<std::string, Integer, Real> _value;
};

std::string Format(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
requires(std::constructible_from<FormatArg, const Args&>&&...) std::string
    Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return Format(format, std::span<const FormatArg>(list));
}

inline std::string ToText(const FormatArg& value, std::string_view specifier = {}) { return value.Text(specifier); }

}  // namespace kavrix
