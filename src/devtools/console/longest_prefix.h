// The completion rule that the console and the GM commands share: the whole input first, then ever shorter
// beginnings of it, until one of them matches something.
#pragma once

#include <cstddef>
#include <string_view>

namespace kavrix {

// Calls `collect` with each prefix of `text`, longest first, until it answers that it matched. Answers the length of
// that prefix, or 0 when none matched.
template <class Collect>
std::size_t CollectByLongestPrefix(std::string_view text, Collect&& collect) {
    for (std::size_t length = text.size(); length > 0; --length) {
        if (collect(text.substr(0, length))) return length;
    }
    return 0;
}

}  // namespace kavrix
