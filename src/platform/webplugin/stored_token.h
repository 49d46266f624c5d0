// The web plug-in's lasting secrets. They are written to protected storage; a value that lies in the plain preferences
// is still read, and is removed from there by the next write.
#pragma once

#include <string>
#include <string_view>

namespace kavrix {

struct StoredToken {
    // "" and 0 when there is none.
    static std::string Read(std::string_view key);
    static int ReadNumber(std::string_view key);

    static void Write(std::string_view key, std::string_view value);
    static void Delete(std::string_view key);
};

}  // namespace kavrix
