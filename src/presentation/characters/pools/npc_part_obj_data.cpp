/*
 * Gives access to a pooled model's parts and hard point lists by part number instead of by member
 * name, and registers the record's members for reflection.
 */
#include "presentation/characters/pools/npc_part_obj_data.h"

#include "engine/reflect/type.h"

namespace kavrix {

// The pointers stand in the order of Part, so a new part needs its entry at the same place here
// and in HardPointsOf. The result is the member itself, which ProcessCachedHPTrans assigns to; a
// number outside the four parts makes at() throw.
Handle<GameObject>& NpcPartObjData::ObjectOf(Part part) {
    return *std::array{&gBody, &gHorse, &gWeapon1, &gWeapon2}.at(part);
}

std::vector<Handle<Transform>>& NpcPartObjData::HardPointsOf(Part part) {
    return *std::array{&tBotyList, &tHorseList, &tStatic1List, &tStatic2List}.at(part);
}

void NpcPartObjData::Describe(Type<NpcPartObjData>& type) {
    type.Extends<Component>()
        .Field("gRoot", &NpcPartObjData::gRoot, Script | Stored)
        .Field("gBody", &NpcPartObjData::gBody, Script | Stored)
        .Field("gHorse", &NpcPartObjData::gHorse, Script | Stored)
        .Field("gWeapon1", &NpcPartObjData::gWeapon1, Script | Stored)
        .Field("gWeapon2", &NpcPartObjData::gWeapon2, Script | Stored)
        .Field("iWeaponIdx", &NpcPartObjData::iWeaponIdx, Script | Stored)
        .Field("tBotyList", &NpcPartObjData::tBotyList, Stored)
        .Field("tHorseList", &NpcPartObjData::tHorseList, Stored)
        .Field("tStatic1List", &NpcPartObjData::tStatic1List, Stored)
        .Field("tStatic2List", &NpcPartObjData::tStatic2List, Stored);
}

}  // namespace kavrix
