// The run's skill presentations by name, and the stored asset that they are loaded from. The scripts play the trees;
// the editor works on a copy under the name "0".
#pragma once

#include "engine/base/ordered_map.h"
#include "presentation/skills/performance_asset.h"

namespace kavrix {

class AssetBundleOP;

using PerformanceTrees = OrderedMap<std::string, std::shared_ptr<PerformanceAssetRoot>>;

struct PerformanceAssetData : DataAsset {
    std::vector<std::string> names;
    std::vector<std::shared_ptr<PerformanceAssetRoot>> datas;
    // Notes of the tool that wrote the asset.
    std::string _buildOutputPath;
    int _buildIndex = 0;

    // Replaces the content of `trees`. Lists of unequal length are logged and leave it as it is; that answers false.
    bool Load(PerformanceTrees& trees) const;

    static void Describe(Type<PerformanceAssetData>& type);
};

class PerformanceManager : public Object {
public:
    static PerformanceManager& Instance();

    bool isInit() const { return _isInit; }
    // Nothing needs setting up or stepping here, but the hub and the scripts treat all managers alike.
    void Init() {}
    void Update() {}

    void LoadAssetBundle(const AssetBundleOP* bundle);

    std::vector<std::string> GetAllAssetName() const;
    // Legacy names, which contain ".xml", come first; otherwise names compare as numbers, and any other text as 0.
    int SortAssetName(std::string_view a, std::string_view b) const;

    bool IsAssetExist(const std::string& name) const { return _assetDatas.contains(name); }
    // The stored tree itself, or null.
    std::shared_ptr<PerformanceAssetRoot> GetAsset(const std::string& name) const;
    // Stores a clone, and answers that.
    std::shared_ptr<PerformanceAssetRoot> SetAsset(const std::string& name, const PerformanceAssetRoot& tree);

    static void Describe(Type<PerformanceManager>& type);

private:
    bool _isInit = false;
    PerformanceTrees _assetDatas;
};

}  // namespace kavrix
