// The math types as text, and colours from text.
#include "engine/base/format.h"
#include "engine/base/hash.h"
#include "engine/base/math.h"
#include "engine/base/text.h"

namespace kavrix {
namespace {

// Each code must start with '#': ParseHtml calls itself with it, and the '#' keeps that second
// call out of this table.
constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"aqua", "#00ffff"},    {"black", "#000000"},    {"blue", "#0000ff"},      {"brown", "#a52a2a"},
    {"cyan", "#00ffff"},    {"darkblue", "#0000a0"}, {"fuchsia", "#ff00ff"},   {"green", "#008000"},
    {"grey", "#808080"},    {"gray", "#808080"},     {"lightblue", "#add8e6"}, {"lime", "#00ff00"},
    {"magenta", "#ff00ff"}, {"maroon", "#800000"},   {"navy", "#000080"},      {"olive", "#808000"},
    {"orange", "#ffa500"},  {"purple", "#800080"},   {"red", "#ff0000"},       {"silver", "#c0c0c0"},
    {"teal", "#008080"},    {"white", "#ffffff"},    {"yellow", "#ffff00"},
};

}  // namespace

// Takes a colour name in any case, or '#' with 3, 4, 6 or 8 hex digits. Blanks are not trimmed,
// and hex digits without '#' are looked up as a name and refused.
std::optional<Color> Color::ParseHtml(std::string_view text) {
    if (!text.starts_with('#')) {
        for (const auto& [name, code] : kColorNames) {
            if (EqualsIgnoreCase(name, text)) return ParseHtml(code);
        }
        return std::nullopt;
    }
    text.remove_prefix(1);
    std::string digits;
    // The short forms double each digit: "#f80" becomes "ff8800". The size is that of the text
    // without its '#'.
    for (const char digit : text) digits.append(text.size() <= 4 ? 2 : 1, digit);
    // Without alpha digits the colour is opaque.
    if (digits.size() == 6) digits += "ff";
    const auto bytes = FromHex(digits);
    // Four bytes are required, which refuses the remaining lengths: "#ab" doubles to "aabb", two
    // bytes.
    if (!bytes || bytes->size() != 4) return std::nullopt;
    return ToColor({(*bytes)[0], (*bytes)[1], (*bytes)[2], (*bytes)[3]});
}

// The text is rounded to one decimal, so it is for reading and cannot restore the value.
std::string Vector2::ToString() const { return Format("({0:F1}, {1:F1})", x, y); }

std::string Vector3::ToString() const { return Format("({0:F1}, {1:F1}, {2:F1})", x, y, z); }

std::string Vector4::ToString() const { return Format("({0:F1}, {1:F1}, {2:F1}, {3:F1})", x, y, z, w); }

// Shows the four raw components, not angles.
std::string Quaternion::ToString() const { return Vector4{x, y, z, w}.ToString(); }

std::string Color::ToString() const { return Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", r, g, b, a); }

// The channels are whole bytes here, where Color prints fractions with three decimals.
std::string Color32::ToString() const { return Format("RGBA({0}, {1}, {2}, {3})", r, g, b, a); }

std::string Rect::ToString() const {
    return Format("(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", x, y, width, height);
}

std::string Ray::ToString() const { return Format("Origin: {0}, Dir: {1}", origin, direction); }

std::string Bounds::ToString() const { return Format("Center: {0}, Extents: {1}", center, extents); }

// Prints by rows although the elements are stored by columns, so the translation stands at the end
// of the first three lines. The last row ends in a line break too.
std::string Matrix4x4::ToString() const {
    std::string text;
    for (int row = 0; row < 4; ++row) {
        const auto [x, y, z, w] = GetRow(row);
        text += Format("{0:F5}\t{1:F5}\t{2:F5}\t{3:F5}\n", x, y, z, w);
    }
    return text;
}

}  // namespace kavrix
