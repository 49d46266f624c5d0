// Turns a label's text into characters with their styles. The tags are <b>, <i>, <size=N>, <color=#RRGGBBAA or name>
// and, where links are wanted, <a name="...">. Anything else, a stray closing tag included, is shown as written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace kavrix {

constexpr int kLargestFontSize = 500;
constexpr int kNoLink = -1;

enum class Markup { None, Styles, StylesAndLinks };

struct CharacterStyle {
    int size = 0;                  // 0: the label's
    std::optional<Color32> color;  // none: the label's
    bool bold = false;
    bool italic = false;
    int link = kNoLink;  // index into StyledText::links
};

struct StyledCharacter {
    char32_t code;
    int offset;  // of its first byte in the text
    CharacterStyle style;
};

struct StyledText {
    // Replaces the contents. Bytes that are not UTF-8 become U+FFFD.
    void Parse(std::string_view text, Markup markup);

    std::vector<StyledCharacter> characters;
    std::vector<std::string> links;  // their names
};

}  // namespace kavrix
