// On the root of a pooled NPC model: its parts and their hard points. A clone's record names the clone's own.
#pragma once

#include "engine/scene/game_object.h"

namespace kavrix {

struct NpcPartObjData : Component {
    // As scripts number them when they ask for a hard point.
    enum Part { kBody, kHorse, kStatic1, kStatic2, kPartCount };

    Handle<GameObject> gRoot, gBody, gHorse, gWeapon1, gWeapon2;  // a part that was not built is empty
    std::vector<Handle<Transform>> tBotyList, tHorseList, tStatic1List, tStatic2List;
    int iWeaponIdx = 0;  // which of their two hard points the static models hang on

    Handle<GameObject>& ObjectOf(Part part);
    std::vector<Handle<Transform>>& HardPointsOf(Part part);

    static void Describe(Type<NpcPartObjData>& type);
};

}  // namespace kavrix
