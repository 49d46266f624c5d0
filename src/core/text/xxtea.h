// The XXTEA block cipher over whole texts. The length of the text travels in a last word, and only the first 16 bytes
// of a key count.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace kavrix {

struct Xxtea {
    static Bytes Encrypt(std::string_view text, std::string_view key);
    // Nothing when the bytes were plainly not made with this key.
    static std::optional<std::string> Decrypt(ByteView bytes, std::string_view key);
};

}  // namespace kavrix
