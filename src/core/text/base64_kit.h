// Base64 in its standard form, its URL-safe form, and the URL-safe form without padding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace kavrix {

struct Base64Kit {
    static std::string encode(ByteView input);
    static std::string urlsafe_encode(ByteView bytes);
    static std::string trimmed_encode(ByteView bytes);

    // These two skip white space and throw std::invalid_argument for a text that is not Base64.
    static Bytes decode(std::string_view input);
    static Bytes urlsafe_decode(std::string_view UrlEncoded);
    // Logs the failure and answers nothing instead.
    static std::optional<Bytes> trimmed_decode(std::string_view UrlEncoded);
};

}  // namespace kavrix
