/*
 * Builds a character once, in Start, from the templates set on the component. Generate
 * instantiates and skins body, mount and wing; Join then hangs hands and wing on the body, and the
 * body on the mount, by bringing named points together. A template that is not there gives a null
 * model, and the steps that need it are skipped. The style that the subclass passes in decides on
 * clips, point names and the marking of used points.
 */
#include "presentation/characters/preview_model_data.h"

#include <algorithm>

#include "content/resources/polled_assets.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/living.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "presentation/characters/skinning.h"

namespace kavrix {
namespace {

constexpr int kHandHolders = 5;

// Sees active objects only and wants the exact name; the first match wins.
Transform* FindPoint(const GameObject& model, std::string_view name) {
    const auto transforms = TransformsOf(model, Descendants::Active);
    const auto found = std::ranges::find(transforms, name, &Transform::name);
    return found == transforms.end() ? nullptr : *found;
}

// With no such point the model's root stands in, so a join still takes place, at the root.
Transform& PointOrSelf(const GameObject& model, std::string_view name) {
    Transform* point = FindPoint(model, name);
    return point ? *point : model.transform();
}

// Makes the model's point meet the carrier's.
void Join(GameObject& model, std::string_view modelPoint, GameObject& holder, GameObject& carrier,
          std::string_view carrierPoint) {
    Transform& socket = PointOrSelf(carrier, carrierPoint);
    // A hand that came with the body may hold the only point of that name.
    if (socket.IsChildOf(model.transform())) return;
    Attach(model.transform(), Pose::WorldOf(PointOrSelf(model, modelPoint)), holder.transform(), socket);
}

GameObject* InstantiateAs(const std::shared_ptr<Prefab>& source, std::string name) {
    if (!Living(source)) return nullptr;
    GameObject& instance = Instantiate(*source);
    instance.SetName(std::move(name));
    return &instance;
}

// A part without a template or a renderer becomes an empty SkinPart. ApplySkin skips it for want
// of a mesh, but still counts it among the parts.
SkinPart ToSkinPart(const PartModelData& data) {
    const auto* renderer = Living(data._Model) ? OwnRenderer<SkinnedMeshRenderer>(data._Model->root()) : nullptr;
    if (!renderer) return {};
    return {renderer->sharedMesh(), data._Material,
            data._BoneNames ? data._BoneNames->content : std::vector<std::string>()};
}

}  // namespace

void ModelPreview::Start() {
    if (_EditorMode) {
        if (!_MainCamera) return;
        _MainCamera->transform().SetPosition({30, 20, 30});
        return _MainCamera->transform().SetRotation(Quaternion::AngleAxis(225, Vector3::up()));
    }
    // Comes first, since SetHand, SetMount and the wing's join all dereference these holders.
    MakeHolders();
    GameObject* body = Generate(_BodyData, "BODY", _style.addsClips);
    if (body) SetStaticModel(*body);
    GameObject* mount = Generate(_MountData, "MOUNT", false);
    GameObject* wing = Generate(_WingData, "WING", false);
    SetMount(body, mount);
    if (body && wing) Join(*wing, "HP_back", *_HP_Back, *body, "HP_back");
    // Done last, so that the finished character moves along, being parented below this object.
    transform().SetPosition({});
    transform().SetRotation({});
}

void ModelPreview::MakeHolders() {
    _Root = GameObject::Create("ROOT", &transform());
    Transform* root = &_Root->transform();
    _HP_Mount = GameObject::Create("HPOBJ_MOUNT", root);
    _HP_Back = GameObject::Create("HPOBJ_WING", root);
    // Named from 1 but stored from 0: `_HP_HANDS[0]` is HPOBJ_HAND1 and takes the first static
    // model.
    for (int i = 1; i <= kHandHolders; ++i)
        _HP_HANDS.emplace_back(GameObject::Create(Format("HPOBJ_HAND{0}", i), root));
}

GameObject* ModelPreview::Generate(const ModelData& data, const char* name, bool withClips) {
    GameObject* root = InstantiateAs(data._CharBaseModel, name);
    if (!root) return nullptr;
    std::vector<SkinPart> parts;
    std::ranges::transform(data._PartDatas, std::back_inserter(parts), ToSkinPart);
    // Null means that nothing was dressed, as when no part has a mesh. The bare base is still
    // returned and used.
    if (SkinnedMeshRenderer* renderer = ApplySkin(*root, parts, Descendants::Active)) {
        // Here a part without a material leaves no empty slot.
        Renderer::Materials materials = renderer->sharedMaterials();
        std::erase(materials, nullptr);
        renderer->SetSharedMaterials(std::move(materials));
    }
    if (withClips) {
        AddClips(*root, data._CareerBase.get());
        AddClips(*root, data._HeroBase.get());
    }
    return root;
}

void ModelPreview::SetStaticModel(GameObject& body) {
    for (std::size_t i = 0; i < _StaticModels.size(); ++i) {
        const StaticModelData& data = _StaticModels[i];
        const std::string name = Format("HAND{0}", i + 1);
        // The body may bring its own object of that name, say HAND1 for the first entry. It is
        // then used in place of a new instance and gets the entry's material.
        const Transform* present = FindPoint(body, name);
        GameObject* hand = present ? &present->gameObject() : InstantiateAs(data._Model, name);
        if (!hand) continue;
        if (auto* renderer = OwnRenderer<MeshRenderer>(*hand)) renderer->SetSharedMaterial(data._Material);
        SetHand(body, *hand, data._AttachBone, i);
    }
}

void ModelPreview::SetHand(GameObject& body, GameObject& hand, std::string_view attachName, std::size_t index) {
    // There are five holders, so a hand with index 5 or more is left unattached and its points
    // unmarked.
    if (index >= _HP_HANDS.size()) return;
    Join(hand, attachName, *_HP_HANDS[index], body, attachName);
    if (!_style.marksUsedHandPoints) return;
    for (const Transform* point : TransformsOf(hand, Descendants::Active)) {
        // FindPoint compares whole names. Once HP_x has become HP_x_FinishAttach, a later hand
        // that looks for HP_x on the body no longer meets the one on this hand, which by now hangs
        // below the body.
        if (Contains(point->name(), "HP_")) point->gameObject().SetName(point->name() + "_FinishAttach");
    }
}

void ModelPreview::SetMount(GameObject* body, GameObject* mount) {
    // The mount carries the body when both exist, so only the lower of the two goes directly under
    // the root. With neither, nothing happens.
    if (const GameObject* lowest = mount ? mount : body) lowest->transform().SetParent(_Root->transform());
    if (!body || !mount) return;
    // Before the join, because Join reads the rider point's world pose as it is at that moment.
    PlaceAlone(body->transform(), {});
    Join(*body, _style.riderPoint, *_HP_Mount, *mount, _style.saddlePoint);
}

void PartModelData::Describe(Type<PartModelData>& type) {
    type.NativeOnly()
        .Field("_Model", &PartModelData::_Model, Stored)
        .Field("_Material", &PartModelData::_Material, Stored)
        .Field("_BoneNames", &PartModelData::_BoneNames, Stored);
}

void ModelData::Describe(Type<ModelData>& type) {
    type.NativeOnly()
        .Field("_CharBaseModel", &ModelData::_CharBaseModel, Stored)
        .Field("_CareerBase", &ModelData::_CareerBase, Stored)
        .Field("_HeroBase", &ModelData::_HeroBase, Stored)
        .Field("_PartDatas", &ModelData::_PartDatas, Stored);
}

void StaticModelData::Describe(Type<StaticModelData>& type) {
    type.NativeOnly()
        .Field("_Model", &StaticModelData::_Model, Stored)
        .Field("_Material", &StaticModelData::_Material, Stored)
        .Field("_AttachBone", &StaticModelData::_AttachBone, Stored);
}

// The holders and the style are not registered: Start makes the former, and the subclass's
// constructor fixes the latter.
void ModelPreview::Describe(Type<ModelPreview>& type) {
    type.Extends<Behaviour>()
        .NativeOnly()
        .Field("_EditorMode", &ModelPreview::_EditorMode, Stored)
        .Field("_ShowDesignerUI", &ModelPreview::_ShowDesignerUI, Stored)
        .Field("_MainCamera", &ModelPreview::_MainCamera, Stored)
        .Field("_BodyData", &ModelPreview::_BodyData, Stored)
        .Field("_StaticModels", &ModelPreview::_StaticModels, Stored)
        .Field("_MountData", &ModelPreview::_MountData, Stored)
        .Field("_WingData", &ModelPreview::_WingData, Stored);
}

// No fields of its own, as the two previews differ only in the style they pass to the base.
void PreviewModelData::Describe(Type<PreviewModelData>& type) { type.Extends<ModelPreview>().NativeOnly(); }

void TAPreviewModelData::Describe(Type<TAPreviewModelData>& type) { type.Extends<ModelPreview>().NativeOnly(); }

}  // namespace kavrix
