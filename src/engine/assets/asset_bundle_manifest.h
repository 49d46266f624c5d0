// The list of all bundles of a host or of the application, with their hashes and dependencies. It is the asset
// "AssetBundleManifest" of the bundle that is named after the platform. No name in it can lead out of a folder.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/hash.h"
#include "engine/reflect/asset.h"
#include "engine/reflect/serializer.h"

namespace kavrix {

class AssetBundleManifest : public Asset {
public:
    static constexpr const char* kAssetName = "AssetBundleManifest";
    static constexpr const char* kFileName = "AssetBundleManifest.manifest.json";

    struct Entry {
        std::string name;
        Hash128 hash;
        std::vector<std::string> dependencies;
    };

    // Throws for an unsafe or repeated name.
    explicit AssetBundleManifest(std::vector<Entry> entries);

    static std::vector<Entry> ReadEntries(const Json& document);
    static std::string ToText(std::span<const Entry> entries);

    // Names compare exactly. Lists are in the manifest's order.
    std::vector<std::string> GetAllAssetBundles() const;
    // Those whose names begin with `prefix`.
    std::vector<std::string> GetAssetBundlesStartingWith(std::string_view prefix) const;
    bool Contains(const std::string& bundleName) const { return _places.contains(bundleName); }
    // All zero for a bundle that is not listed.
    Hash128 GetAssetBundleHash(const std::string& bundleName) const;
    std::vector<std::string> GetDirectDependencies(const std::string& bundleName) const;
    // Also those of its dependencies, each once, and never the bundle itself.
    std::vector<std::string> GetAllDependencies(const std::string& bundleName) const;

    static void Describe(Type<AssetBundleManifest>& type);

private:
    const Entry* Find(const std::string& bundleName) const;

    std::vector<Entry> _entries;
    std::unordered_map<std::string, std::size_t> _places;
};

}  // namespace kavrix
