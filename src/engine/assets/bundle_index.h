// What a bundle says about itself, in an entry of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kavrix {

struct BundleIndex {
    static constexpr const char* kFileName = ".bundle.json";

    std::string name;
    std::vector<std::string> dependencies;  // the bundles that its files refer to

    // Throws when the text is no index.
    static BundleIndex Parse(std::string_view text);
    std::string ToText() const;
};

}  // namespace kavrix
