/*
 * Sorts source files into bundles and finds which bundles refer to one another. PlanBundles takes
 * three folders out of the sources and hands each file to Planner::Add, which checks the names and
 * records the file. Finish comes after the last Add, because a reference may point into a bundle
 * that was filled later. The plan and the set of taken names grow together, and dependencies are
 * looked up in the latter.
 */
#include "pack/bundle_plan.h"

#include <array>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/asset_document.h"
#include "engine/assets/asset_path.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "pack/script_bundle.h"

namespace kavrix::pack {
namespace {

constexpr std::string_view kBundleFolderEnd = ".bundle/";
constexpr const char* kScriptBundle = "unload";
// The client does not start without them.
constexpr std::array kStartUpBundles{
    kScriptBundle, "customfont",      "uitexture",       "uifx", "icon", kDesignBundle, "performance",
    "sound",       "scene/scene_mpc", "scene/scene_navi"};

// Paths keep their spelling in _plan but are lowered in _taken, so that files whose names differ
// only in case count as the same file.
class Planner {
public:
    Planner() {
        // Looking a name up creates its entry, so these bundles are in the plan even when the
        // sources have no files for them.
        for (const char* name : kStartUpBundles) _plan[name];
    }

    void Add(std::string_view bundleName, const std::string& path, std::string content, const std::string& source) {
        const std::string name = ToLower(bundleName);
        CheckName(name, source);
        if (!IsValidUtf8(path) || path.find_first_of(":#") != path.npos) {
            throw SourceError(source, "a file's name must be UTF-8 without ':' or '#'");
        }
        // "A.png" in the bundle "Icons" is taken as "icons:a.png", and a later "a.PNG" there is
        // refused. Neither part may contain ':', so two different pairs cannot give the same key.
        if (!_taken.insert(name + ':' + ToLower(path)).second) {
            throw SourceError(source, "the bundle " + name + " already has a file of this name");
        }
        _plan[name].files[path] = std::move(content);
        _plan[name].sourcePaths[path] = source;
    }

    // Moves the plan out, so the planner is spent afterwards.
    BundlePlan Finish() && {
        for (auto& [name, bundle] : _plan) {
            CheckNoBundleBelow(name, bundle);
            bundle.dependencies = DependenciesOf(name, bundle);
        }
        return std::move(_plan);
    }

private:
    // The name is also a file's name, a piece of an address, an entry of the size list and the origin of references.
    static void CheckName(const std::string& name, const std::string& source) {
        const bool reserved = name == AssetReference::kBuiltIn || name == AssetReference::kEngine;
        if (reserved || FileNameOf(name).empty() || !IsSafeRelativePath(name) || !IsValidUtf8(name) ||
            name.find_first_of(",:#?%+") != name.npos) {
            throw SourceError(source, "\"" + name + "\" cannot be a bundle's name");
        }
    }

    void CheckNoBundleBelow(const std::string& name, const PlannedBundle& bundle) const {
        // The first name not below "ui/" is the first one in that folder, if there is one. Looking
        // at the entry right after "ui" would not do, since "ui-old" sorts between "ui" and
        // "ui/icons".
        const auto below = _plan.lower_bound(name + '/');
        if (below == _plan.end() || !below->first.starts_with(name + '/')) return;
        // A start-up bundle may have no files, and then there is no source path to name.
        const std::string source = bundle.files.empty() ? "bundles/" + name : bundle.sourcePaths.begin()->second;
        throw SourceError(source, name + " cannot be both a bundle and the folder of " + below->first);
    }

    // A text that only looks like a reference names no file, and so adds nothing.
    std::vector<std::string> DependenciesOf(const std::string& name, const PlannedBundle& bundle) const {
        // The set drops repeated names and sorts the rest, so the list does not depend on the
        // order of the references.
        std::set<std::string> found;
        for (const auto& [path, content] : bundle.files) {
            if (!IsAssetDocument(path)) continue;
            for (const AssetReference& reference : PossibleReferences(Parse(bundle, path))) {
                if (reference.origin != name && _taken.contains(reference.origin + ':' + ToLower(reference.path))) {
                    found.insert(reference.origin);
                }
            }
        }
        return {found.begin(), found.end()};
    }

    // Wraps the parser's error so that the message names the source file instead of the path
    // inside the bundle.
    static Json Parse(const PlannedBundle& bundle, const std::string& path) try {
        return ParseJson(bundle.files.at(path));
    } catch (const std::exception& error) {
        throw SourceError(bundle.sourcePaths.at(path), error.what());
    }

    BundlePlan _plan;
    std::set<std::string> _taken;  // "bundle:path" in lower case
};

void AddBundleSource(Planner& planner, const std::string& path, std::string content) {
    const std::string source = "bundles/" + path;
    // "ui/shop.bundle/img/a.png" becomes "img/a.png" in the bundle "ui/shop". The first such
    // folder counts; a later one stays part of the path.
    if (const std::size_t end = path.find(kBundleFolderEnd); end != path.npos) {
        planner.Add(path.substr(0, end), path.substr(end + kBundleFolderEnd.size()), std::move(content), source);
    } else {
        // A file outside such a folder gets a bundle named after its own path. The sidecar's
        // extension is cut off first, so that an asset and its settings land in the same bundle.
        const std::string_view name = WithoutAssetExtension(WithoutSuffix(path, kSidecarExtension));
        planner.Add(name, std::string(FileNameOf(path)), std::move(content), source);
    }
}

}  // namespace

BundlePlan PlanBundles(FileSet& sources) {
    Planner planner;
    for (auto& [path, content] : TakeFolder(sources, "bundles/")) AddBundleSource(planner, path, std::move(content));
    for (auto& [path, content] : ScrambleScripts(TakeFolder(sources, "scripts/"))) {
        planner.Add(kScriptBundle, path, std::move(content), "scripts/");
    }
    for (auto& [path, content] : TakeFolder(sources, "design/")) {
        if (!path.ends_with(".xml")) throw SourceError("design/" + path, "only .xml tables belong in this folder");
        const std::string stored = std::string(WithoutSuffix(path, ".xml")).append(kTableExtension);
        planner.Add(kDesignBundle, stored, std::move(content), "design/" + path);
    }
    return std::move(planner).Finish();
}

}  // namespace kavrix::pack
