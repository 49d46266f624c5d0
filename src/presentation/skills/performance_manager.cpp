/*
 * Keeps a table from name to presentation tree, filled from a stored asset and open to changes at
 * run time. LoadAssetBundle fetches the asset and has it copy its two parallel lists into the
 * table, which GetAsset, SetAsset and GetAllAssetName then work on. Trees are held by shared
 * pointers, so a caller may keep one after its entry has been replaced. The Describe methods
 * publish the fields and methods by name.
 */
#include "presentation/skills/performance_manager.h"

#include <algorithm>

#include "content/bundles/asset_bundle_op.h"
#include "core/vq_debug.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/reflect/serializer.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

// The flag is false for a name with the mark, and false sorts before true. So "12.xml" gives
// {false, 12} and precedes "7", which gives {true, 7}. Numbers are compared only where the flags
// agree.
std::pair<bool, int> SortKey(std::string_view name) {
    constexpr std::string_view kLegacyMark = ".xml";
    return {name.find(kLegacyMark) == name.npos, ParseInteger(Replace(name, kLegacyMark, "")).value_or(0)};
}

}  // namespace

bool PerformanceAssetData::Load(PerformanceTrees& trees) const {
    if (names.size() != datas.size()) {
        VQDebug::LogErrorFormat("PerformanceAssetData Load: {0} names for {1} trees", names.size(), datas.size());
        return false;
    }
    // Reached only once the lengths agree, so a refused asset costs nothing. Entries added by
    // SetAsset go too.
    trees.clear();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (datas[i] && datas[i]->alive()) {
            // The table shares the tree with the asset. If a name occurs twice, the later tree
            // wins.
            trees[names[i]] = datas[i];
        } else {
            VQDebug::LogWarning("PerformanceAssetData Load data null " + names[i]);
        }
    }
    return true;
}

void PerformanceAssetData::Describe(Type<PerformanceAssetData>& type) {
    type.Extends<DataAsset>()
        .Field("names", &PerformanceAssetData::names, Stored | Script)
        .Field("datas", &PerformanceAssetData::datas, Stored | Script | Owned)
        .Field("_buildOutputPath", &PerformanceAssetData::_buildOutputPath, Stored)
        .Field("_buildIndex", &PerformanceAssetData::_buildIndex, Stored);
}

PerformanceManager& PerformanceManager::Instance() { return PerRun<PerformanceManager>(); }

void PerformanceManager::LoadAssetBundle(const AssetBundleOP* bundle) {
    VQDebug::LogWarning("PerformanceManager::LoadAssetBundle");
    const auto data = bundle ? bundle->Load<PerformanceAssetData>("PerformanceAssetData") : nullptr;
    // The flag is never lowered again: a later load that fails leaves both it and the earlier
    // trees in place.
    if (data && data->Load(_assetDatas)) _isInit = true;
}

std::vector<std::string> PerformanceManager::GetAllAssetName() const {
    std::vector<std::string> names;
    for (const auto& entry : _assetDatas) names.push_back(entry.first);
    // Names with equal keys, such as two that are not numbers, keep the order in which the table
    // lists them.
    std::ranges::stable_sort(names, {}, SortKey);
    return names;
}

int PerformanceManager::SortAssetName(std::string_view a, std::string_view b) const {
    const auto order = SortKey(a) <=> SortKey(b);
    // Turns the ordering into 1, 0 or -1, a plain number for the scripts.
    return (order > 0) - (order < 0);
}

std::shared_ptr<PerformanceAssetRoot> PerformanceManager::GetAsset(const std::string& name) const {
    const auto found = _assetDatas.find(name);
    return found == _assetDatas.end() ? nullptr : found->second;
}

std::shared_ptr<PerformanceAssetRoot> PerformanceManager::SetAsset(const std::string& name,
                                                                   const PerformanceAssetRoot& tree) {
    // The caller keeps its own tree, and the table gets a separate object. A tree already stored
    // under the name is replaced, not altered.
    const auto clone = CloneAs(tree);
    return _assetDatas[name] = clone;
}

void PerformanceManager::Describe(Type<PerformanceManager>& type) {
    type.Extends<Object>()
        .StaticProperty("Instance", &Instance)
        .Property("isInit", &PerformanceManager::isInit)
        .Method("Init", &PerformanceManager::Init)
        .Method("Update", &PerformanceManager::Update)
        .Method("LoadAssetBundle", &PerformanceManager::LoadAssetBundle)
        .Method("GetAllAssetName", &PerformanceManager::GetAllAssetName)
        .Method("SortAssetName", &PerformanceManager::SortAssetName)
        .Method("GetAsset", &PerformanceManager::GetAsset)
        .Method("SetAsset", &PerformanceManager::SetAsset)
        .Method("IsAssetExist", &PerformanceManager::IsAssetExist);
    // The client does not write the stored asset: to the scripts the packing is always complete.
    type.Method("PreparePackDataToAsset", [](PerformanceManager&, std::string_view, bool) {})
        .Method("RunPackDataToAsset", [](PerformanceManager&) { return 1.0f; });
}

}  // namespace kavrix
