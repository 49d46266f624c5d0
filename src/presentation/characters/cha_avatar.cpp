/*
 * Puts a character together from a generated body and two optional static models.
 * `SetAvatarCharBaseID` creates the generator, without which skinned parts are not taken and
 * nothing can be built; the static slots can be filled before or after it. `IsReady` gathers the
 * assets, `Generate` builds or redresses the body, makes the missing static instances and hangs
 * them on its hard points. `V_Destroy` drops the generator and the instances, after which the
 * avatar can be configured again.
 */
#include "presentation/characters/cha_avatar.h"

#include <algorithm>

#include "content/design/game_data.h"
#include "content/resources/res_mgr.h"
#include "core/vq_debug.h"
#include "engine/reflect/type.h"
#include "engine/render/mesh_renderer.h"
#include "presentation/characters/model_assets.h"

namespace kavrix {
namespace {

// The new list holds the renderer's shared material and the x-ray one made from it. Without a
// shader or a renderer the model is silently left as it is; a missing material is logged with the
// id.
void AddXRay(GameObject& model, int id) {
    const auto shader = ModelAssets::Instance().GetXRayShader();
    auto* renderer = OwnRenderer<MeshRenderer>(model);
    if (!shader || !renderer) return;
    const auto material = renderer->sharedMaterial();
    if (!material) return VQDebug::LogWarning(Format("GenerateStaticModel material null {0}", id));
    renderer->SetSharedMaterials({material, MakeXRayMaterial(shader, material.get())});
}

}  // namespace

// Empties the handles but keeps the definition and scale, so a later `Generate` can make the
// instance again.
void ChaAvatar::aStaticModelInfo::DestroyInstance() {
    Destroy(std::exchange(holder, nullptr));
    Destroy(std::exchange(ModelInstanceRef, nullptr));
}

void ChaAvatar::SetAvatarCharBaseID(int id, int baseAnimatorID, int charbaseID, int careerID, int heroID, int rideID,
                                    bool showXRay, std::string materialExtraTag) {
    if (_gen) return;
    _charBaseID = id;
    _baseAnimatorID = baseAnimatorID;
    _charBaseClipID = charbaseID;
    _careerBaseID = careerID;
    _heroBaseID = heroID;
    _rideBaseID = rideID;
    _showXRay = showXRay;
    _materialExtraTag = std::move(materialExtraTag);
    // The member is passed because the parameter was moved from just above. The animator and clip
    // ids do not go to the generator; they are only kept for reading.
    _gen = ChaModelGenerator::CreateWithRandomConfig(id, careerID, heroID, rideID, _materialExtraTag);
}

void ChaAvatar::ResetSkinnedElement() {
    if (_gen) _gen->ResetSkinnedElement();
}

void ChaAvatar::AddSkinnedElement(int id) {
    // Without a generator the id is lost, not remembered for later.
    if (_gen) _gen->AddSkinnedElement(id);
}

void ChaAvatar::ResetStaticElement() {
    for (auto& slot : _staticModelInfos) {
        if (slot) slot->DestroyInstance();
        slot.reset();
    }
    _staticModeAttachIdx = -1;
}

void ChaAvatar::SetStaticElement(int idx, int id, std::vector<std::string> boneNames, float fScale) {
    if (idx < 0 || idx >= std::ssize(_staticModelInfos)) return;
    auto& slot = _staticModelInfos[idx];
    // The old instance has to go first, because the assignment below overwrites its only handles.
    if (slot) slot->DestroyInstance();
    slot = aStaticModelInfo{.ModelScale = fScale > 0 ? fScale : 1};
    slot->ModelDef.ID = id;
    slot->ModelDef.BoneBinds = std::move(boneNames);
}

bool ChaAvatar::IsReady() {
    // An empty slot or an id below 1 counts as ready. The static models are asked about only once
    // the generator has everything, and the second only when the first has arrived.
    return _gen && _gen->ConfigReady() && std::ranges::all_of(_staticModelInfos, [](const auto& slot) {
               return !slot || slot->ModelDef.ID < 1 || ResMgr::Instance().IsStaticModelReady(slot->ModelDef.ID);
           });
}

Handle<GameObject> ChaAvatar::Generate() {
    if (!_gen) return nullptr;
    if (_Obj) {
        _gen->Generate(*_Obj, _showXRay);
    } else {
        _Obj = _gen->Generate(_showXRay);
        // Collected before any static model hangs on the body, so that the points of those models,
        // which share names with the body's, are not among them. A rebuild keeps the same root and
        // this same set.
        _cachedHp = HardPoints(*_Obj, Descendants::Active);
        _staticModeAttachIdx = -1;  // nothing hangs on a new model yet
    }
    for (auto& slot : _staticModelInfos) {
        // An existing instance is kept, and a slot whose model could not be had is tried again on
        // each build.
        if (slot && !slot->ModelInstanceRef) GenerateStaticModel(*slot);
    }
    CheckStaticModelAttach(0, 1);
    return _Obj;
}

void ChaAvatar::GenerateStaticModel(aStaticModelInfo& slot) const {
    const int id = slot.ModelDef.ID;
    slot.ModelInstanceRef = ModelAssets::Instance().GetStaticModelMesh(id, _materialExtraTag);
    if (!slot.ModelInstanceRef) return;
    GameObject& model = *slot.ModelInstanceRef;
    // Taken before the model is moved, since every later attachment starts from this pose.
    slot.origin = Pose::WorldOf(model.transform());
    const auto row = GameData::GetResDataStaticModel(id);
    // A missing row or a scale of 0 counts as 1. An instance of scale 1 with a row scale of 0.5
    // and a slot scale of 2 ends at 1.
    const float rowScale = row && row->scale != 0 ? row->scale : 1;
    model.transform().SetLocalScale(model.transform().localScale() * rowScale * slot.ModelScale);
    slot.CachedHP = HardPoints(model, Descendants::Active);
    if (_showXRay) AddXRay(model, id);
}

void ChaAvatar::CheckStaticModelAttach(int idx, float fScale) {
    // The index is stored even when there is no body yet; `Generate` sets it back to -1 for a new
    // one, so the first attachment still happens. The same index with another `fScale` changes
    // nothing.
    if (std::exchange(_staticModeAttachIdx, idx) == idx || !_Obj) return;
    for (auto& slot : _staticModelInfos) {
        // An index outside a model's binds leaves that model where it hangs.
        if (!slot || !slot->ModelInstanceRef || idx < 0 || idx >= std::ssize(slot->ModelDef.BoneBinds)) continue;
        const std::string& name = slot->ModelDef.BoneBinds[idx];
        const auto target = _cachedHp.Find(name);
        const auto own = slot->CachedHP.Find(name);
        // The body and the model must both have a point of this name, as the two are brought
        // together.
        if (!target || !target->trans || !own) continue;

        if (!slot->holder) slot->holder = GameObject::Create();
        Transform& model = slot->ModelInstanceRef->transform();
        // Undoes the last attachment, so that moving from one bone to another gives the same
        // result as a first attachment.
        PlaceAlone(model, slot->origin);
        AttachScaled(model, Pose::Of(*own), slot->holder->transform(), *target->trans, Vector3::one() * fScale);
    }
}

// The pointer leads into the slot and is good only until the slot is set or reset.
const ChaAvatar::aStaticModelInfo* ChaAvatar::FindGenerated(int index) const {
    if (index < 0 || index >= std::ssize(_staticModelInfos)) return nullptr;
    const auto& slot = _staticModelInfos[index];
    return slot && slot->ModelInstanceRef ? &*slot : nullptr;
}

std::shared_ptr<CachedHPData> ChaAvatar::GetCachedHP(std::string_view hpName) const {
    // The points outlive the body in `_cachedHp`, so the test for a body keeps old ones from being
    // handed out.
    return _Obj ? _cachedHp.Find(hpName) : nullptr;
}

std::shared_ptr<CachedHPData> ChaAvatar::GetStaticElementCachedHP(int index, std::string_view hpName) const {
    const aStaticModelInfo* slot = FindGenerated(index);
    return slot ? slot->CachedHP.Find(hpName) : nullptr;
}

// Slot 0 alone gives 1, slot 1 alone 2, both 3. A slot counts as soon as it is set, with or
// without an instance.
int ChaAvatar::GetWeaponMode() const { return (_staticModelInfos[0] ? 1 : 0) + (_staticModelInfos[1] ? 2 : 0); }

void ChaAvatar::SetStaticElementVisiable(int index, bool isVisible) {
    if (const aStaticModelInfo* slot = FindGenerated(index)) slot->ModelInstanceRef->SetActive(isVisible);
}

void ChaAvatar::UpdateStaticRotate(int index, float fRotateX, float fRotateY, float fRotateZ) {
    const aStaticModelInfo* slot = FindGenerated(index);
    if (!slot) return;
    Transform& model = slot->ModelInstanceRef->transform();
    // Adds to the current angles on each call: (10, -5, 0) turns the model by 10 about x and
    // leaves y and z.
    model.SetLocalEulerAngles(model.localEulerAngles() + Vector3::Max({fRotateX, fRotateY, fRotateZ}, Vector3::zero()));
}

// The slots stay set, so `GetWeaponMode` does not change and the next build makes their models
// again.
void ChaAvatar::V_Destroy() {
    _gen.reset();
    Destroy(std::exchange(_Obj, nullptr));
    for (auto& slot : _staticModelInfos) {
        if (slot) slot->DestroyInstance();
    }
}

void ChaAvatar::Describe(Type<ChaAvatar>& type) {
    constexpr Use kRead = Script | ReadOnly;
    // The char base id is there under two names, and only the one with the underscore can be
    // written. Writing it does not reach the generator, which has its own copy.
    type.Extends<Object>()
        .Constructor<>()
        .Field("_charBaseID", &ChaAvatar::_charBaseID, Script)
        .Field("charBaseID", &ChaAvatar::_charBaseID, kRead)
        .Field("baseAnimatorID", &ChaAvatar::_baseAnimatorID, kRead)
        .Field("charBaseClipID", &ChaAvatar::_charBaseClipID, kRead)
        .Field("careerBaseID", &ChaAvatar::_careerBaseID, kRead)
        .Field("heroBaseID", &ChaAvatar::_heroBaseID, kRead)
        .Field("rideBaseID", &ChaAvatar::_rideBaseID, kRead)
        .Field("showXRay", &ChaAvatar::_showXRay, kRead)
        .Field("materialExtraTag", &ChaAvatar::_materialExtraTag, kRead)
        .Property("Obj", &ChaAvatar::Obj)
        .Method("SetAvatarCharBaseID", &ChaAvatar::SetAvatarCharBaseID)
        .Method("ResetSkinnedElement", &ChaAvatar::ResetSkinnedElement)
        .Method("AddSkinnedElement", &ChaAvatar::AddSkinnedElement)
        .Method("ResetStaticElement", &ChaAvatar::ResetStaticElement)
        .Method("SetStaticElement", &ChaAvatar::SetStaticElement)
        .Method("IsReady", &ChaAvatar::IsReady)
        .Method("Generate", &ChaAvatar::Generate)
        .Method("CheckStaticModelAttach", &ChaAvatar::CheckStaticModelAttach)
        .Method("GetCachedHP", &ChaAvatar::GetCachedHP)
        .Method("GetStaticElementCachedHP", &ChaAvatar::GetStaticElementCachedHP)
        .Method("GetWeaponMode", &ChaAvatar::GetWeaponMode)
        .Method("SetStaticElementVisiable", &ChaAvatar::SetStaticElementVisiable)
        .Method("UpdateStaticRotate", &ChaAvatar::UpdateStaticRotate)
        .Method("V_Destroy", &ChaAvatar::V_Destroy)
        // Scripts call these two, and expect no more of them.
        .Method("Update", [](ChaAvatar&) {})
        .Static("GetAnimationClipLength", [](const Value&, const Value&) { return -1.f; });
}

}  // namespace kavrix
