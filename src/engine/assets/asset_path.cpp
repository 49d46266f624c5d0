#include "engine/assets/asset_path.h"

#include <algorithm>

#include "engine/base/text.h"

namespace kavrix {
namespace {

std::string_view WithoutLastExtension(std::string_view path) {
    const std::string_view name = FileNameOf(path);
    const std::size_t dot = name.rfind('.');
    return dot == name.npos || dot == 0 ? path : path.substr(0, path.size() - name.size() + dot);
}

}  // namespace

std::string_view FileNameOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

std::string_view WithoutAssetExtension(std::string_view path) {
    const std::string_view shorter = WithoutLastExtension(path);
    const bool isDouble = EndsWithIgnoreCase(path, ".json") || EndsWithIgnoreCase(path, ".xml");
    return isDouble ? WithoutLastExtension(shorter) : shorter;
}

std::vector<std::string> NamesOfAssetFile(std::string_view path) {
    std::vector names{ToLower(path), ToLower(WithoutLastExtension(path)), ToLower(WithoutAssetExtension(path))};
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

AssetReference AssetReference::Parse(std::string_view text) {
    AssetReference reference;
    if (const std::size_t hash = text.find('#'); hash != text.npos) {
        reference.part = text.substr(hash + 1);
        text = text.substr(0, hash);
    }
    if (const std::size_t colon = text.find(':'); colon != text.npos) {
        reference.origin = ToLower(text.substr(0, colon));
        text.remove_prefix(colon + 1);
    }
    reference.path = text;
    return reference;
}

}  // namespace kavrix
