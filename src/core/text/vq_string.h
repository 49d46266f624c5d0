// Prefix and suffix tests that work both ways: the shorter text is looked for in the longer, so an empty one always
// matches. Use std::string_view's own tests where that is not wanted.
#pragma once

#include <string_view>

namespace kavrix {

struct VQString {
    static constexpr bool CustomStartsWith(std::string_view a, std::string_view b) {
        return a.starts_with(b) || b.starts_with(a);
    }
    static constexpr bool CustomEndsWith(std::string_view a, std::string_view b) {
        return a.ends_with(b) || b.ends_with(a);
    }
};

}  // namespace kavrix
