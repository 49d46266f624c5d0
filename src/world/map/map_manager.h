// Where the game reads its map content: map files, navigation graphs, and the stages on which each NPC stands. The
// update process hands the two map bundles to the run's instance, which holds them open from then on.
#pragma once

#include <optional>
#include <unordered_map>

#include "engine/base/bytes.h"
#include "engine/reflect/object.h"

namespace kavrix {

class AssetBundleOP;
class NavigationAssetData;

class MapManager : public Object {
public:
    static MapManager& Instance();

    void LoadMpcAssetBundle(std::shared_ptr<AssetBundleOP> bundle) { _abMpcResult = std::move(bundle); }
    void LoadNaviAssetBundle(std::shared_ptr<AssetBundleOP> bundle) { _abNaviResult = std::move(bundle); }

    // Both answer nothing without the bundle, or when it has no such asset.
    std::optional<Bytes> GetMpcData(const std::string& mpcFile) const;
    std::shared_ptr<NavigationAssetData> GetNaviData(const std::string& naviFile) const;

    // Adds the NPCs of each stage's file to the table; `allNpcID` names the files. Throws for a file that is cut short.
    void LoadAllNPCStage(const std::vector<int>& allStage, const std::vector<std::string>& allNpcID);
    // Nothing until LoadAllNPCStage has once run to its end.
    std::optional<std::vector<int>> GetNpcStage(int npcID) const;

    static void Describe(Type<MapManager>& type);

private:
    void AddNpcStageFile(int stage, const std::string& name, ByteView file);

    bool _isInitNpcStage = false;
    std::unordered_map<int, std::vector<int>> npcStage;
    std::shared_ptr<AssetBundleOP> _abMpcResult;
    std::shared_ptr<AssetBundleOP> _abNaviResult;
};

}  // namespace kavrix
