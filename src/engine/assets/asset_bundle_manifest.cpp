#include "engine/assets/asset_bundle_manifest.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/files.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

void RequireSafe(const std::string& name) {
    if (!IsSafeRelativePath(name)) throw LoadError("\"" + name + "\" is not a safe name for a bundle");
}

}  // namespace

AssetBundleManifest::AssetBundleManifest(std::vector<Entry> entries) : _entries(std::move(entries)) {
    for (const Entry& entry : _entries) {
        RequireSafe(entry.name);
        for (const std::string& dependency : entry.dependencies) RequireSafe(dependency);
        if (!_places.emplace(entry.name, _places.size()).second) throw LoadError(entry.name + " is listed twice");
    }
}

std::vector<AssetBundleManifest::Entry> AssetBundleManifest::ReadEntries(const Json& document) {
    const Json& bundles = document.at("bundles");
    if (!bundles.is_array()) throw LoadError("bundles: a list is expected");
    std::vector<Entry> entries;
    for (const Json& bundle : bundles) {
        const std::string name = bundle.at("name");
        const auto hash = Hash128::Parse(bundle.at("hash").get<std::string>());
        if (!hash) throw LoadError(name + " has no valid hash");
        entries.push_back({name, *hash, bundle.value("dependencies", std::vector<std::string>{})});
    }
    return entries;
}

std::string AssetBundleManifest::ToText(std::span<const Entry> entries) {
    Json bundles = Json::array();
    for (const Entry& entry : entries) {
        bundles.push_back(
            {{"name", entry.name}, {"hash", entry.hash.ToString()}, {"dependencies", entry.dependencies}});
    }
    return Json{{"bundles", std::move(bundles)}}.dump();
}

const AssetBundleManifest::Entry* AssetBundleManifest::Find(const std::string& bundleName) const {
    const auto found = _places.find(bundleName);
    return found == _places.end() ? nullptr : &_entries[found->second];
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const Entry& entry : _entries) names.push_back(entry.name);
    return names;
}

std::vector<std::string> AssetBundleManifest::GetAssetBundlesStartingWith(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const Entry& entry : _entries) {
        if (entry.name.starts_with(prefix)) names.push_back(entry.name);
    }
    return names;
}

Hash128 AssetBundleManifest::GetAssetBundleHash(const std::string& bundleName) const {
    const Entry* entry = Find(bundleName);
    return entry ? entry->hash : Hash128{};
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& bundleName) const {
    const Entry* entry = Find(bundleName);
    return entry ? entry->dependencies : std::vector<std::string>{};
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundleName) const {
    std::set<std::size_t> reached;
    for (std::vector unvisited = GetDirectDependencies(bundleName); !unvisited.empty();) {
        const auto found = _places.find(unvisited.back());
        unvisited.pop_back();
        if (found == _places.end() || found->first == bundleName || !reached.insert(found->second).second) continue;
        std::ranges::copy(_entries[found->second].dependencies, std::back_inserter(unvisited));
    }
    std::vector<std::string> names;
    for (const std::size_t place : reached) names.push_back(_entries[place].name);
    return names;
}

void AssetBundleManifest::Describe(Type<AssetBundleManifest>& type) {
    type.Extends<Asset>()
        .Method("GetAllAssetBundles", &AssetBundleManifest::GetAllAssetBundles)
        .Method("GetAssetBundleHash", &AssetBundleManifest::GetAssetBundleHash)
        .Method("GetDirectDependencies", &AssetBundleManifest::GetDirectDependencies)
        .Method("GetAllDependencies", &AssetBundleManifest::GetAllDependencies);
}

}  // namespace kavrix
