/*
 * Looks up map assets by name in two bundles and builds a table from NPC id to stages.
 * LoadAllNPCStage pairs stages with file names by index, reads each file through GetMpcData and
 * adds its ids to the table, which GetNpcStage reads once loading has finished. Loading adds to
 * what is there, so reading the same file again repeats its stages.
 */
#include "world/map/map_manager.h"

#include "content/bundles/asset_bundle_op.h"
#include "engine/assets/text_asset.h"
#include "engine/base/format.h"
#include "engine/reflect/type.h"
#include "net/byte_stream.h"
#include "world/map/navigation_data.h"

namespace kavrix {

MapManager& MapManager::Instance() { return PerRun<MapManager>(); }

std::optional<Bytes> MapManager::GetMpcData(const std::string& mpcFile) const {
    const auto file = _abMpcResult && !mpcFile.empty() ? _abMpcResult->Load<TextAsset>(mpcFile) : nullptr;
    return file ? std::optional(file->bytes()) : std::nullopt;
}

std::shared_ptr<NavigationAssetData> MapManager::GetNaviData(const std::string& naviFile) const {
    return _abNaviResult && !naviFile.empty() ? _abNaviResult->Load<NavigationAssetData>(naviFile) : nullptr;
}

void MapManager::LoadAllNPCStage(const std::vector<int>& allStage, const std::vector<std::string>& allNpcID) {
    if (allStage.size() != allNpcID.size()) return;
    for (std::size_t i = 0; i < allStage.size(); ++i) {
        if (allStage[i] <= 0) continue;
        const auto file = GetMpcData(allNpcID[i]);
        if (file && !file->empty()) AddNpcStageFile(allStage[i], allNpcID[i], *file);
    }
    // Reached after the last file, so a throw on a first load leaves GetNpcStage without answers,
    // though earlier files are in the table.
    _isInitNpcStage = true;
}

void MapManager::AddNpcStageFile(int stage, const std::string& name, ByteView file) {
    const auto next = [&] {
        if (file.size() < sizeof(std::int32_t)) {
            throw std::runtime_error(Format("the NPC stage file \"{0}\" is cut short", name));
        }
        // The exchange returns the old view to read from while `file` moves on by four bytes.
        return LoadLittleEndian<std::int32_t>(std::exchange(file, file.subspan(sizeof(std::int32_t))));
    };
    // A count, then that many ids: 2, 7, 9 for stage 4 adds 4 to the lists of NPCs 7 and 9.
    for (int count = next(); count > 0; --count) npcStage[next()].push_back(stage);
}

std::optional<std::vector<int>> MapManager::GetNpcStage(int npcID) const {
    const auto found = npcStage.find(npcID);
    if (!_isInitNpcStage || found == npcStage.end()) return std::nullopt;
    return found->second;
}

void MapManager::Describe(Type<MapManager>& type) {
    type.Constructor<>()
        .StaticProperty("Instance", &Instance)
        .Method("GetMpcData", &MapManager::GetMpcData)
        .Method("GetNaviData", &MapManager::GetNaviData)
        .Method("LoadAllNPCStage", &MapManager::LoadAllNPCStage)
        .Method("GetNpcStage", &MapManager::GetNpcStage);
}

}  // namespace kavrix
