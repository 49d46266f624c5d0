// How asset files are named, and how stored content refers to them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kavrix {

// Import settings stand beside their file, under its name followed by this.
inline constexpr std::string_view kSidecarExtension = ".meta.json";

std::string_view FileNameOf(std::string_view path);
// A JSON or XML file may have a double extension: "ui/Hero.prefab.json" gives "ui/Hero".
std::string_view WithoutAssetExtension(std::string_view path);
// The names, in lower case, that a file answers to: "a/x.asset.json", "a/x.asset" and "a/x".
std::vector<std::string> NamesOfAssetFile(std::string_view path);

// "[origin:]path[#part]". The origin is a bundle's name, one of the two below, or absent for the referrer's own.
struct AssetReference {
    static constexpr std::string_view kBuiltIn = "builtin";
    static constexpr std::string_view kEngine = "engine";

    std::string origin;  // in lower case
    std::string path;
    std::string part;  // the name of one of the file's several assets

    static AssetReference Parse(std::string_view text);
};

}  // namespace kavrix
