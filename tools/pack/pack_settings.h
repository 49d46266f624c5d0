// The optional "pack.json" of the sources.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kavrix::pack {

struct PackSettings {
    static constexpr const char* kFileName = "pack.json";

    std::vector<std::string> builtIn;  // bundles, or with a final '/' folders of bundles, that ship in the application
    std::string minimumVersion = "0.0.0";
    std::string contentVersion = "1";

    // Throws SourceError.
    static PackSettings Parse(std::string_view text);
};

}  // namespace kavrix::pack
