#include "core/text/simple_md5.h"

#include "engine/base/hash.h"
#include "engine/base/text.h"

namespace kavrix {

std::string SimpleMd5::Convert(std::string_view input) {
    Bytes ascii;
    for (const char16_t unit : ToUtf16(input)) ascii.push_back(unit < 0x80 ? static_cast<std::uint8_t>(unit) : '?');
    return ToHex(Md5(ascii));
}

}  // namespace kavrix
