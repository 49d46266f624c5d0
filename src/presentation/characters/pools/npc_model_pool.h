// Ready-made NPC models by picture id. A picture's template is built once for each map, and every NPC gets a slot with
// a clone of it; slot 0 is the template itself. One pool for the run, emptied at each map change; scripts reach it on
// `ResMgr`. A picture or slot that is not there makes every operation do nothing.
#pragma once

#include "content/resources/content_events.h"
#include "engine/base/ordered_map.h"
#include "presentation/characters/pools/npc_template.h"
#include "presentation/characters/pools/slot_pool.h"

namespace kavrix {

class NpcModelPool {
public:
    // The first call records the picture, and later ones work on its template.
    void PreLoadNpcModel(int iPicID);
    bool IsPreLoadNPCModelReady(int iPicID) const;

    // The slot's index; -1 for a picture without a row.
    int GetFreeNpcModel(int iPicID, int iNetID);
    // Does one step a call: the template, then the slot's clone.
    bool IsNpcModelReady(int iPicID, int iIndex, bool bIsPreloadMap);
    Handle<NpcPartObjData> GetNpcModelData(int iPicID, int iIndex) const;
    // The clone stays where the scripts put it.
    void ReturnNpcModelData(int iPicID, int iIndex);
    void ShowNpcPoolData() const;

    // `iMode` is an NpcPartObjData::Part.
    std::shared_ptr<CachedHPData> GetCachedHP(int iPicID, int iIndex, int iMode, std::string_view hpName) const;
    void ResetNPCLocalTransform(int iPicID, int iIndex, int iMode);
    void SetStaticElementVisiable(int iPicID, int iIndex, int staticIndex, bool isVisible);
    void CheckNPCStaticModelAttach(int iPicID, int iIndex, int iWeaponIdx, float fScale, bool bIsPreloadMap);

private:
    struct NpcPoolData {
        explicit NpcPoolData(const PicDefGameData& row) : recipe(row) { models.AddFree(); }
        Handle<GameObject> source() const { return models.slots().front().object; }

        NpcTemplate recipe;
        SlotPool models{"NpcPool_Index:"};
        Handle<GameObject> PoolRoot;
    };

    std::shared_ptr<NpcPoolData> Find(int iPicID) const;
    // Null without a row.
    std::shared_ptr<NpcPoolData> Record(int iPicID);
    static void TryToBuild(int iPicID, NpcPoolData& picture, bool bIsPreloadMap);
    void ClearNpcPoolData();

    OrderedMap<int, std::shared_ptr<NpcPoolData>> _NPCPoolDatas;
    ContentSubscription _onMapChange{ContentEvent::MapChanged, [this] { ClearNpcPoolData(); }};
    ContentSubscription _onBundlesDropped{ContentEvent::BundlesDropped, [this] { ClearNpcPoolData(); }};
};

}  // namespace kavrix
