// Texts on their way into and out of JSON strings, and random texts.
#pragma once

#include <string>
#include <string_view>

namespace kavrix {

struct StringHelpers {
    // What stands between the quotes.
    static std::string ToJsonString(std::string_view s);
    // Only removes the backslashes: an escaped line feed becomes the letter n.
    static std::string FromJsonString(std::string_view s);
};

struct StringKit {
    // Of the character codes 1 to 127.
    static std::string random_string(int length);
};

// Appends a character of a JSON or script string literal: control characters are escaped, and each of `quoted` gets a
// backslash. The character must be ASCII, or a byte of UTF-8 that is to pass unchanged.
void AppendLiteralCharacter(std::string& literal, char character, std::string_view quoted);

}  // namespace kavrix
