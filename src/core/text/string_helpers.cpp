#include "core/text/string_helpers.h"

#include "core/vq_random.h"
#include "engine/base/format.h"
#include "engine/base/text.h"

namespace kavrix {

void AppendLiteralCharacter(std::string& literal, char character, std::string_view quoted) {
    constexpr std::string_view kControls = "\b\t\n\f\r";
    constexpr std::string_view kLetters = "btnfr";
    const auto code = static_cast<unsigned char>(character);
    if (const std::size_t control = kControls.find(character); control != kControls.npos) {
        literal += {'\\', kLetters[control]};
    } else if (code < ' ') {
        literal += Format("\\u{0:X4}", code);
    } else {
        if (quoted.find(character) != quoted.npos) literal += '\\';
        literal += character;
    }
}

std::string StringHelpers::ToJsonString(std::string_view s) {
    std::string literal;
    for (const char character : s) AppendLiteralCharacter(literal, character, "\"\\/");
    return literal;
}

std::string StringHelpers::FromJsonString(std::string_view s) { return Replace(s, "\\", ""); }

std::string StringKit::random_string(int length) {
    std::string text;
    for (int count = 0; count < length; ++count) text += static_cast<char>(VqRandom::Random::Randrange(1, 128));
    return text;
}

}  // namespace kavrix
