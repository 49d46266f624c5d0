// A token that carries a text together with a check against a shared word. It hides neither: anyone who holds a token
// can read both, so it must not guard secrets.
#pragma once

#include <string>
#include <string_view>

namespace kavrix {

struct QuHash {
    static std::string encrypt(std::string_view s, std::string_view key);
    // A token that fails its checks logs "NG1", "NG2" or "NG3" and gives the empty text. One that cannot be read at
    // all throws std::invalid_argument.
    static std::string decrypt(std::string_view s, std::string_view key);
};

}  // namespace kavrix
