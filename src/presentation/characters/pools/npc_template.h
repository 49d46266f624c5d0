// How the NPC of one picture row is put together: a body, perhaps on a mount, with up to two static models. It builds
// the hidden model that the pool clones, and keeps the hard points and placements that all clones share.
#pragma once

#include <array>

#include "presentation/characters/model_assets.h"
#include "presentation/characters/pools/npc_part_obj_data.h"

namespace kavrix {

struct PicDefGameData;

class NpcTemplate {
public:
    explicit NpcTemplate(const PicDefGameData& picture);

    // Asks for every asset, so that all loads run side by side.
    bool AreAssetsReady() const;
    // The model's root, inactive, under the pool's base.
    GameObject& GenerateBaseNpc(bool bIsPreloadMap);

    // A new record with the transform on `model`, the template's or a clone's, and the pose it had in the template.
    std::shared_ptr<CachedHPData> GetCachedHP(NpcPartObjData& model, int iMode, std::string_view hpName) const;
    void CheckNPCStaticModelAttach(NpcPartObjData& model, int iWeaponIdx, float fScale, bool bIsPreloadMap) const;
    void ResetNPCLocalTransform(NpcPartObjData& model, int iMode) const;

private:
    using Part = NpcPartObjData::Part;

    // The body or the mount.
    struct Creature {
        int iCharBaseID = 0;
        int iSkinModel = 0;
        std::optional<OriginTransformData> cOrigin;
    };
    struct StaticDatas {
        int iStaticModel = 0;
        std::array<std::string, 2> StaticHps;  // by weapon index
        Pose cOrigin;
    };

    void BuildCreature(NpcPartObjData& model, Part part, const char* kind);
    void BuildStatic(NpcPartObjData& model, std::size_t index);
    void ProcessCachedHPTrans(NpcPartObjData& model, Part part, GameObject& object);
    void AttachStaticModel(NpcPartObjData& model, std::size_t index, float offsetScale) const;
    void CheckNPCMountAttach(NpcPartObjData& model) const;

    int _iPicID;
    std::array<int, 2> _clipSets;        // career, then hero
    std::array<Creature, 2> _creatures;  // by part
    std::array<StaticDatas, 2> _statics;
    std::array<HardPoints, NpcPartObjData::kPartCount> _hardPoints;
};

}  // namespace kavrix
