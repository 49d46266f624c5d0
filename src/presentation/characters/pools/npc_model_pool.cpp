/*
 * Lends NPC models by picture id and slot index. Slot 0 of each picture holds the source, built by
 * its recipe once the assets are there, and the slots after it hold clones. A caller claims an
 * index with GetFreeNpcModel, polls IsNpcModelReady until it is true, uses the model through that
 * index and gives it back with ReturnNpcModelData. A slot with net id 0 is free.
 */
#include "presentation/characters/pools/npc_model_pool.h"

#include <algorithm>

#include "content/design/game_data.h"
#include "content/resources/res_mgr.h"
#include "core/vq_debug.h"

namespace kavrix {
namespace {

constexpr int kTemplateSlot = 0;

// Only the outermost part is put back.
void Tidy(const NpcPartObjData& model) {
    // The horse goes before the body. A weapon counts only for a picture with neither, and is
    // turned on again because SetStaticElementVisiable may have hidden it.
    if (const auto outermost = model.gHorse ? model.gHorse : model.gBody) {
        PlaceAtOrigin(outermost->transform(), TransformOf(model.gRoot));
    } else if (const auto weapon = model.gWeapon1 ? model.gWeapon1 : model.gWeapon2) {
        weapon->SetActive(true);
    }
}

}  // namespace

std::shared_ptr<NpcModelPool::NpcPoolData> NpcModelPool::Find(int iPicID) const {
    const auto found = _NPCPoolDatas.find(iPicID);
    return found == _NPCPoolDatas.end() ? nullptr : found->second;
}

std::shared_ptr<NpcModelPool::NpcPoolData> NpcModelPool::Record(int iPicID) {
    const auto row = GameData::GetPicDefData(iPicID);
    if (!row) return nullptr;
    // Replaces any record under the id, so callers first make sure with Find that there is none.
    return _NPCPoolDatas[iPicID] = std::make_shared<NpcPoolData>(*row);
}

void NpcModelPool::TryToBuild(int iPicID, NpcPoolData& picture, bool bIsPreloadMap) {
    if (!picture.recipe.AreAssetsReady()) return;
    // Made only when the assets are ready, so a picture that never loads leaves no empty root in
    // the scene.
    if (!picture.PoolRoot) {
        picture.PoolRoot =
            GameObject::Create(Format("NpcPool_PicID:{0}", iPicID), TransformOf(ResMgr::Instance().NPCRoot));
    }
    GameObject& source = picture.recipe.GenerateBaseNpc(bIsPreloadMap);
    picture.models.At(kTemplateSlot)->object = source;
}

void NpcModelPool::PreLoadNpcModel(int iPicID) {
    // The first call only records the picture and adds its slot; building is tried from the second
    // call on. The call must therefore be repeated until IsPreLoadNPCModelReady, which builds
    // nothing itself, answers true.
    if (const auto known = Find(iPicID)) {
        if (!known->source()) TryToBuild(iPicID, *known, true);
    } else if (const auto added = Record(iPicID)) {
        added->models.AddFree();
    }
}

bool NpcModelPool::IsPreLoadNPCModelReady(int iPicID) const {
    const auto picture = Find(iPicID);
    return picture && picture->source();
}

int NpcModelPool::GetFreeNpcModel(int iPicID, int iNetID) {
    auto picture = Find(iPicID);
    if (!picture) picture = Record(iPicID);
    // Claiming starts after the template slot, so the source is not lent out. The answer is the
    // index for the other calls, or -1 when the picture has no row.
    return picture ? picture->models.Claim(iNetID, kTemplateSlot + 1) : -1;
}

// Does at most one step a call. With all assets loaded and nothing built, the first call makes the
// source, the second makes the clone, and the third answers true.
bool NpcModelPool::IsNpcModelReady(int iPicID, int iIndex, bool bIsPreloadMap) {
    const auto picture = Find(iPicID);
    const SlotPool::Slot* slot = picture ? picture->models.At(iIndex) : nullptr;
    if (!slot) return false;
    if (!picture->source()) {
        TryToBuild(iPicID, *picture, bIsPreloadMap);
        return false;
    }
    if (slot->object) return true;
    GameObject& clone = picture->models.Clone(iIndex, *picture->source());
    PutUnder(clone, picture->PoolRoot);
    clone.SetActive(true);
    return false;
}

// Null for an unknown picture, an index without a slot, or a slot whose model is not made yet. A
// model therefore proves that the picture is known, and the methods below use Find without a check
// after it.
Handle<NpcPartObjData> NpcModelPool::GetNpcModelData(int iPicID, int iIndex) const {
    const auto picture = Find(iPicID);
    const SlotPool::Slot* slot = picture ? picture->models.At(iIndex) : nullptr;
    return slot && slot->object ? slot->object->GetComponent<NpcPartObjData>() : nullptr;
}

void NpcModelPool::ReturnNpcModelData(int iPicID, int iIndex) {
    const auto picture = Find(iPicID);
    SlotPool::Slot* slot = picture ? picture->models.At(iIndex) : nullptr;
    if (!slot) return;
    // The slot is freed even if its model was never made, so a claim can be given up while it
    // still loads.
    slot->iNetID = 0;
    if (const auto model = GetNpcModelData(iPicID, iIndex)) Tidy(*model);
}

void NpcModelPool::ShowNpcPoolData() const {
    std::string text = "ShowNpcPoolData Start\n";
    std::size_t total = 0;
    for (const auto& [iPicID, picture] : _NPCPoolDatas) {
        const auto& slots = picture->models.slots();
        const auto used = std::ranges::count_if(slots, [](const SlotPool::Slot& slot) { return slot.iNetID != 0; });
        text += "     ShowNpcPoolData PicID: " + Format("{0, 5}", iPicID);
        text += Format(" Used: {0,3} / Total: {1, 3} \n", used, slots.size());
        // The template's slot is counted as well: a source with two clones adds 3.
        total += slots.size();
    }
    VQDebug::LogWarning(text +
                        Format("ShowNpcPoolData End Total Pics: {0} TotalObjs: {1}", _NPCPoolDatas.size(), total));
}

std::shared_ptr<CachedHPData> NpcModelPool::GetCachedHP(int iPicID, int iIndex, int iMode,
                                                        std::string_view hpName) const {
    const auto model = GetNpcModelData(iPicID, iIndex);
    return model ? Find(iPicID)->recipe.GetCachedHP(*model, iMode, hpName) : nullptr;
}

void NpcModelPool::ResetNPCLocalTransform(int iPicID, int iIndex, int iMode) {
    if (const auto model = GetNpcModelData(iPicID, iIndex)) Find(iPicID)->recipe.ResetNPCLocalTransform(*model, iMode);
}

void NpcModelPool::SetStaticElementVisiable(int iPicID, int iIndex, int staticIndex, bool isVisible) {
    const auto model = GetNpcModelData(iPicID, iIndex);
    // Index 0 is the first weapon and 1 the second; other values are ignored.
    if (!model || staticIndex < 0 || staticIndex > 1) return;
    if (const auto weapon = staticIndex == 0 ? model->gWeapon1 : model->gWeapon2) weapon->SetActive(isVisible);
}

void NpcModelPool::CheckNPCStaticModelAttach(int iPicID, int iIndex, int iWeaponIdx, float fScale, bool bIsPreloadMap) {
    const auto model = GetNpcModelData(iPicID, iIndex);
    if (model) Find(iPicID)->recipe.CheckNPCStaticModelAttach(*model, iWeaponIdx, fScale, bIsPreloadMap);
}

void NpcModelPool::ClearNpcPoolData() {
    // The records are taken out first, so indices handed out earlier now lead to null or false.
    for (const auto& [iPicID, picture] : std::exchange(_NPCPoolDatas, {})) {
        // Models are destroyed one by one before the root, so that one which has been moved from
        // under it goes too.
        for (const SlotPool::Slot& slot : picture->models.slots()) DestroyImmediate(slot.object);
        DestroyImmediate(picture->PoolRoot);
    }
}

}  // namespace kavrix
