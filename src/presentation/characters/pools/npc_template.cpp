/*
 * Turns one picture row into a hidden model, and afterwards serves that model and its clones from
 * the same data. The constructor copies ids and bone names from the row; GenerateBaseNpc then
 * builds body, mount and static models, caches the hard points of each, and joins them. The const
 * methods are given the record of the model to work on: they look a point up by name in the shared
 * cache and use its index to reach that model's own transform. The cache is filled by the build,
 * so points can be found only after it.
 */
#include "presentation/characters/pools/npc_template.h"

#include "content/design/design_rows.h"
#include "content/resources/res_mgr.h"
#include "engine/base/format.h"
#include "presentation/characters/pools/slot_pool.h"

namespace kavrix {
namespace {

using Part = NpcPartObjData::Part;

constexpr std::string_view kRidePoint = "HP_ride";
// Must differ from the 0 that a new NpcPartObjData holds: with 0, CheckNPCStaticModelAttach would
// see no change and leave the template's static models unattached.
constexpr int kFirstWeaponIdx = 1;

// A row's list may be short. Past its end an id reads as 0, which the `< 1` tests further down
// take as absent.
template <class T>
T EntryOf(const std::vector<T>& entries, std::size_t index) {
    return index < entries.size() ? entries[index] : T();
}

Part StaticPart(std::size_t index) { return index == 0 ? Part::kStatic1 : Part::kStatic2; }

}  // namespace

NpcTemplate::NpcTemplate(const PicDefGameData& picture)
    : _iPicID(picture.id),
      _clipSets{picture.CareerBaseID, picture.HeroBaseID},
      _creatures{{{picture.CharBaseID, EntryOf(picture.SkinModelID, 0)},
                  {picture.HorseBaseID, EntryOf(picture.MountSkinModelID, 0)}}} {
    for (Creature& creature : _creatures) creature.cOrigin = OriginTransformData::OfCharBase(creature.iCharBaseID);
    for (std::size_t i = 0; i < _statics.size(); ++i) {
        _statics[i] = {EntryOf(picture.StaticModel, i),
                       {EntryOf(picture.StaticModelBoneA, i), EntryOf(picture.StaticModelBoneB, i)}};
    }
}

// `&=` evaluates its right side even when `ready` is already false, whereas `&&` would stop asking
// at the first asset still loading. An id below 1 counts as ready, except the body's: a picture
// without a body never becomes ready.
bool NpcTemplate::AreAssetsReady() const {
    ResMgr& resources = ResMgr::Instance();
    const int body = _creatures[Part::kBody].iCharBaseID;
    const int horse = _creatures[Part::kHorse].iCharBaseID;
    bool ready = body > 0 && resources.IsCharBaseReady(body);
    for (int clips : _clipSets) ready &= clips < 1 || ModelAssets::Instance().IsClipsDataReady(clips);
    ready &= horse < 1 || resources.IsCharBaseReady(horse);
    for (const Creature& creature : _creatures) {
        if (creature.iSkinModel < 1) continue;
        ready &= resources.IsSkinnedModelReady(creature.iSkinModel);
        ready &= resources.IsSkinnedModelBoneNameReady(creature.iSkinModel);
    }
    for (const StaticDatas& data : _statics) {
        ready &= data.iStaticModel < 1 || resources.IsStaticModelReady(data.iStaticModel);
    }
    return ready;
}

GameObject& NpcTemplate::GenerateBaseNpc(bool bIsPreloadMap) {
    GameObject& root =
        GameObject::Create(Format("NpcBase_PicID:{0}", _iPicID), TransformOf(ResMgr::Instance().NPCBase));
    root.SetActive(false);
    auto& model = root.AddComponent<NpcPartObjData>();
    // Set before the builds, since BuildCreature parents its object to gRoot.
    model.gRoot = root;

    BuildCreature(model, Part::kBody, "CharBase");
    for (int clips : _clipSets) {
        if (model.gBody && clips > 0) AddClips(*model.gBody, ModelAssets::Instance().GetClipsData(clips).get());
    }
    BuildCreature(model, Part::kHorse, "HorseBase");
    for (std::size_t i = 0; i < _statics.size(); ++i) BuildStatic(model, i);
    // Needs the hard points of the body and of both static models, so it follows all the builds.
    // The body goes onto the mount last.
    CheckNPCStaticModelAttach(model, kFirstWeaponIdx, 1, bIsPreloadMap);
    CheckNPCMountAttach(model);
    return root;
}

void NpcTemplate::BuildCreature(NpcPartObjData& model, Part part, const char* kind) {
    const Creature& creature = _creatures[part];
    if (creature.iCharBaseID < 1) return;
    const std::string name = Format("{0}_{1}", kind, creature.iCharBaseID);
    const Handle<GameObject> object = ModelAssets::Instance().GetCharBase(creature.iCharBaseID);
    // If the base is not to be had, an empty object such as CharBase_12_NULL marks the gap. The
    // record's entry stays empty, so the later steps pass this part over.
    if (!object) {
        GameObject::Create(name + "_NULL", &model.transform());
        return;
    }
    object->SetName(name);
    PutUnder(*object, model.gRoot);
    ProcessCachedHPTrans(model, part, *object);
    if (creature.iSkinModel > 0) ModelAssets::Instance().Dress(*object, creature.iSkinModel);
}

void NpcTemplate::BuildStatic(NpcPartObjData& model, std::size_t index) {
    StaticDatas& data = _statics[index];
    if (data.iStaticModel < 1) return;
    Transform& link = GameObject::Create(Format("LinkStatic{0}", index + 1)).transform();
    link.SetParent(model.transform());
    const Handle<GameObject> object = ModelAssets::Instance().GetStaticModelMesh(data.iStaticModel, "");
    if (!object) return;
    object->transform().SetParent(link);
    ProcessCachedHPTrans(model, StaticPart(index), *object);
    // Recorded at the same placement at which the hard points were just cached, so that
    // AttachStaticModel can bring the object back to where those cached poses hold.
    data.cOrigin = Pose::WorldOf(object->transform());
}

void NpcTemplate::ProcessCachedHPTrans(NpcPartObjData& model, Part part, GameObject& object) {
    _hardPoints[part] = HardPoints(object, Descendants::All);
    model.ObjectOf(part) = object;
    // The same order as in the cache, because GetCachedHP uses one index for both.
    model.HardPointsOf(part) = _hardPoints[part].transforms();
}

std::shared_ptr<CachedHPData> NpcTemplate::GetCachedHP(NpcPartObjData& model, int iMode,
                                                       std::string_view hpName) const {
    if (iMode < 0 || iMode >= Part::kPartCount) return nullptr;
    const auto part = static_cast<Part>(iMode);
    const auto iTransIdx = _hardPoints[part].IndexOf(hpName);
    if (!model.ObjectOf(part) || !iTransIdx) return nullptr;
    // A copy, since the cached record serves all models: writing `trans` into the shared one would
    // hand one model's transform to the others.
    auto point = std::make_shared<CachedHPData>(*_hardPoints[part].Find(hpName));
    point->trans = EntryOf(model.HardPointsOf(part), *iTransIdx);
    return point;
}

// The index is recorded before the body is checked, and repeating it does nothing, so a new scale
// alone moves nothing. An index other than 0 or 1 is recorded too, but attaches nothing.
void NpcTemplate::CheckNPCStaticModelAttach(NpcPartObjData& model, int iWeaponIdx, float fScale,
                                            bool bIsPreloadMap) const {
    if (std::exchange(model.iWeaponIdx, iWeaponIdx) == iWeaponIdx || !model.gBody) return;
    for (std::size_t i = 0; i < _statics.size(); ++i) AttachStaticModel(model, i, bIsPreloadMap ? 1 : fScale);
}

void NpcTemplate::AttachStaticModel(NpcPartObjData& model, std::size_t index, float offsetScale) const {
    const StaticDatas& data = _statics[index];
    const Handle<GameObject> object = model.ObjectOf(StaticPart(index));
    if (!object || !object->parent() || model.iWeaponIdx < 0 || model.iWeaponIdx >= std::ssize(data.StaticHps)) return;
    // Index 0 picks the row's bone A and index 1 its bone B. The name has to exist on the body and
    // on the static model alike, or the model stays as it is.
    const std::string& name = data.StaticHps[model.iWeaponIdx];
    const auto socket = GetCachedHP(model, Part::kBody, name);
    const auto grip = GetCachedHP(model, StaticPart(index), name);
    if (!socket || !socket->trans || !grip) return;

    Transform& link = object->parent()->transform();
    PlaceAlone(object->transform(), data.cOrigin);
    AttachScaled(object->transform(), Pose::Of(*grip), link, *socket->trans, Vector3::one() * offsetScale);
}

void NpcTemplate::CheckNPCMountAttach(NpcPartObjData& model) const {
    const auto seat = GetCachedHP(model, Part::kBody, kRidePoint);
    const auto saddle = GetCachedHP(model, Part::kHorse, kRidePoint);
    // A part that was not built yields null, so an NPC without a mount stops here. A seat also
    // proves that gBody is set, which the dereference below relies on.
    if (!seat || !saddle) return;
    // The point was cached where the pool stands, far below the origin at which the body is about to be.
    const Pose grip{model.transform().InverseTransformPoint(seat->origPosition), seat->origRotation};
    // For an unturned, unscaled root at height -1000, a seat cached at -998 has become 2, its
    // height once the body stands at the origin.
    Transform& body = model.gBody->transform();
    PlaceAlone(body, {});
    AttachScaled(body, grip, GameObject::Create().transform(), *saddle->trans, {1, 1, 0});
}

void NpcTemplate::ResetNPCLocalTransform(NpcPartObjData& model, int iMode) const {
    // Body and mount are 0 and 1 in Part and so can index `_creatures`; a static model's number
    // would run past its end.
    if (iMode != Part::kBody && iMode != Part::kHorse) return;
    const Handle<GameObject> object = model.ObjectOf(static_cast<Part>(iMode));
    if (const auto& origin = _creatures[iMode].cOrigin; origin && object) origin->ApplyTo(object->transform());
}

}  // namespace kavrix
