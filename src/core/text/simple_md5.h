// The MD5 digest of a text, in lower-case hexadecimal.
#pragma once

#include <string>
#include <string_view>

namespace kavrix {

struct SimpleMd5 {
    // The text is digested as ASCII: every other UTF-16 unit counts as a question mark.
    static std::string Convert(std::string_view input);
};

}  // namespace kavrix
