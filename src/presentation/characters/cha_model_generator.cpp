/*
 * Gathers the assets of a character over repeated polls and dresses a char base with them.
 * `ConfigReady` stores clips and skinned parts as they arrive, and `Generate` moves the parts out
 * into the mesh while the clip sets stay. So a poll has to come between two builds if the second
 * is to have skin.
 */
#include "presentation/characters/cha_model_generator.h"

#include "content/design/game_data.h"
#include "content/resources/res_mgr.h"
#include "core/vq_debug.h"
#include "engine/animation/animation.h"
#include "presentation/characters/model_assets.h"

namespace kavrix {

ChaModelGenerator ChaModelGenerator::CreateWithRandomConfig(int charBaseID, int careerBaseID, int heroBaseID,
                                                            int rideBaseID, std::string materialExtraTag) {
    ChaModelGenerator generator;
    generator._currentCharBaseID = charBaseID;
    generator._clipSets = {{{careerBaseID}, {heroBaseID}, {rideBaseID}}};
    generator._materialExtraTag = std::move(materialExtraTag);
    return generator;
}

// No answer cuts the others short, so that all loads run side by side.
bool ChaModelGenerator::ConfigReady() {
    bool ready = ResMgr::Instance().IsCharBaseReady(_currentCharBaseID);
    for (ClipSet& set : _clipSets) ready &= Poll(set);
    for (SkinnedModelRuntimeData& part : _skinnedModels) ready &= Poll(part);
    return ready;
}

bool ChaModelGenerator::Poll(ClipSet& set) {
    // No set to load counts as ready, and its clips stay null.
    if (set.id <= 0) return true;
    const bool ready = ModelAssets::Instance().IsClipsDataReady(set.id);
    // Fetched anew on each poll, so clips whose data is no longer ready are let go.
    set.clips = ready ? ModelAssets::Instance().GetClipsData(set.id) : nullptr;
    return ready;
}

bool ChaModelGenerator::Poll(SkinnedModelRuntimeData& part) const {
    // A part that has arrived is not asked for again until a build takes it.
    if (part.cache.mesh) return true;
    ResMgr& resources = ResMgr::Instance();
    // The bone names are asked for only once the model itself is ready, and the part is fetched
    // when both are there.
    if (!resources.IsSkinnedModelReady(part.ModelID) || !resources.IsSkinnedModelBoneNameReady(part.ModelID)) {
        return false;
    }
    part.cache = ModelAssets::Instance().GetSkinPart(part.ModelID, _materialExtraTag);
    return true;
}

GameObject& ChaModelGenerator::Generate(bool addXRayMesh) {
    const Handle<GameObject> root = ModelAssets::Instance().GetCharBase(_currentCharBaseID);
    // The caller gets a valid object even without a char base: an empty one with the id in its
    // name. It is not dressed, and the gathered parts stay for a later build.
    if (!root) return GameObject::Create(Format("CharBase_NULL_{0}", _currentCharBaseID));
    root->SetName(Format("CharBase{0}", _currentCharBaseID));
    // Only reported; the model is built all the same.
    if (!root->FindComponent<Animation>()) ReportMissingAnimation();
    return Generate(*root, addXRayMesh);
}

void ChaModelGenerator::ReportMissingAnimation() const {
    const auto row = GameData::GetResDataCharBase(_currentCharBaseID);
    if (!row) return VQDebug::LogErrorFormat("CharBase{0} Has No Animation Component", _currentCharBaseID);
    VQDebug::LogErrorFormat("CharBase{0} BundleName: {1} AssetsName: {2} Has No Animation Component",
                            _currentCharBaseID, row->BundleName, row->AssetName);
}

GameObject& ChaModelGenerator::Generate(GameObject& root, bool addXRayMesh) {
    std::vector<SkinPart> parts;
    // Leaves each cache empty but keeps the model id, so that the next poll fetches the part
    // again. A part that has not arrived goes in empty.
    for (SkinnedModelRuntimeData& part : _skinnedModels) parts.push_back(std::exchange(part.cache, {}));
    // A null shader stands for no x-ray.
    ApplySkin(root, parts, Descendants::Active, addXRayMesh ? ModelAssets::Instance().GetXRayShader() : nullptr);
    UseSkinAsFirstLod(root);
    // The order of the array decides which set wins, so it must not change. A set without clips is
    // passed as null.
    for (const ClipSet& set : _clipSets) AddClips(root, set.clips.get());
    return root;
}

}  // namespace kavrix
