/*
 * Turns loaded templates into placed, dressed models and prepares their materials. The gets look a
 * template up in the caches of ResMgr and read its table row; models are instantiated from it,
 * while a skin only borrows the template's mesh. Material requests from both paths meet in
 * GetMaterial, which picks a variant and then adapts it to its row. Clip sets and animators have
 * caches here, and must be polled through their ready queries before they can be got.
 */
#include "presentation/characters/model_assets.h"

#include "content/design/game_data.h"
#include "content/resources/request_file.h"
#include "content/resources/res_mgr.h"
#include "core/vq_debug.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/assets/resources.h"
#include "engine/base/random.h"
#include "engine/render/living.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/prefab.h"

namespace kavrix {
namespace {

// The values of a material row's `shader`.
constexpr int kToonShader = 0;
constexpr int kSeededCopy = 2;

Quaternion EulerOf(int x, int y, int z) {
    return Quaternion::Euler(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

std::optional<AssetAddress> CharBaseAddress(int id) { return AvatarAddress(GameData::GetResDataCharBase(id).get()); }

// The root belongs to the cached prefab, so callers copy it or read from it, and do not place or
// change it. Null when nothing usable is cached under the id.
const GameObject* TemplateOf(const AssetCache<int, Prefab>& cache, int id) {
    const Prefab* prefab = Living(cache.Get(id));
    return prefab ? &prefab->root() : nullptr;
}

// Tries the tagged variant first, then the plain material, and logs only when both fail. For an
// asset "body" and a tag "_b", the bundle is asked for "body_b".
std::shared_ptr<Material> FindMaterial(int id, const std::string& tag) {
    const auto& materials = ResMgr::Instance().materials();
    const AbResultNew* record = materials.Find(id);
    const std::string assetName = record ? record->address().AssetName : "";
    // Without a record, a fetcher or a tag there is no bundle to search, and the plain material is
    // used.
    const auto bundle = record && record->abFetcher() && !tag.empty() ? record->abFetcher()->bundleOP() : nullptr;
    if (auto variant = bundle ? bundle->Load<Material>(assetName + tag) : nullptr) return variant;
    if (auto material = materials.Get(id); Living(material)) return material;
    VQDebug::LogError("error mat :" + assetName);
    return nullptr;
}

}  // namespace

std::optional<OriginTransformData> OriginTransformData::OfCharBase(int id) {
    const auto row = GameData::GetResDataCharBase(id);
    if (!row) return std::nullopt;
    // The row's scale is multiplied by the world scale: 2 in the row and 0.5 for the world give 1
    // on all three axes.
    return OriginTransformData{{row->PosX, row->PosY, row->PosZ},
                               EulerOf(row->RotX, row->RotY, row->RotZ),
                               Vector3::one() * (row->Scale * ResMgr::Instance().GlobatWorldScale)};
}

void OriginTransformData::ApplyTo(Transform& transform) const {
    transform.SetLocalPose(ModelOrigPosition, ModelOrigRotation, ModelOrigScale);
}

ModelAssets::ModelAssets() = default;

ModelAssets& ModelAssets::Instance() { return PerRun<ModelAssets>(); }

bool ModelAssets::IsClipsDataReady(int id) {
    // Clip sets and animators use the same address for an id, that of its char base row. Only the
    // asset type of the cache tells the two requests apart.
    return _abClipsDataResults.IsReady(id, [id] { return CharBaseAddress(id); });
}

std::shared_ptr<ClipsDataHolder> ModelAssets::GetClipsData(int id) const { return _abClipsDataResults.Get(id); }

bool ModelAssets::IsAnimatorReady(int id) {
    return _abAnimatorResults.IsReady(id, [id] { return CharBaseAddress(id); });
}

std::shared_ptr<RuntimeAnimatorController> ModelAssets::GetAnimator(int id) const { return _abAnimatorResults.Get(id); }

Handle<GameObject> ModelAssets::GetCharBase(int id) {
    const GameObject* source = TemplateOf(ResMgr::Instance().charBases(), id);
    if (!source) return nullptr;
    GameObject& instance = Instantiate(*source);
    ResetLocalTransform(id, instance);
    return instance;
}

void ModelAssets::ResetLocalTransform(int id, GameObject& go) {
    // Without a row the object keeps the transform it has.
    if (const auto origin = OriginTransformData::OfCharBase(id)) origin->ApplyTo(go.transform());
}

Handle<GameObject> ModelAssets::GetStaticModelMesh(int id, const std::string& materialExtraTag) {
    const auto& models = ResMgr::Instance().staticModels();
    const GameObject* source = TemplateOf(models, id);
    // Checked on the template, so that a model without a mesh renderer of its own is refused
    // before an instance exists that nobody would own.
    if (!source || !OwnRenderer<MeshRenderer>(*source)) return nullptr;
    const int materialID = models.Find(id)->address().ExtraMaterialID;

    GameObject& instance = Instantiate(*source);
    auto* renderer = OwnRenderer<MeshRenderer>(instance);
    // An ExtraMaterialID of 0 or less leaves the renderer with the material of the template.
    if (renderer && materialID > 0) renderer->SetSharedMaterial(GetMaterial(materialID, materialExtraTag));
    const auto row = GameData::GetResDataStaticModel(id);
    Transform& transform = instance.transform();
    // The row gives only a rotation. The position becomes the origin and the scale the world
    // scale, whatever the template had; without a row its rotation stays.
    transform.SetLocalPose({}, row ? EulerOf(row->rotx, row->roty, row->rotz) : transform.localRotation(),
                           Vector3::one() * ResMgr::Instance().GlobatWorldScale);
    return instance;
}

std::shared_ptr<Mesh> ModelAssets::GetSkinnedModelMesh(int id, std::shared_ptr<Material>& outMat,
                                                       const std::string& materialExtraTag) {
    // Cleared before the first early return, so the caller never keeps a material from an earlier
    // call. It also stays null when the model names no extra material.
    outMat = nullptr;
    const auto& models = ResMgr::Instance().skinnedModels();
    const GameObject* source = TemplateOf(models, id);
    const auto* renderer = source ? OwnRenderer<SkinnedMeshRenderer>(*source) : nullptr;
    if (!renderer) return nullptr;
    const int materialID = models.Find(id)->address().ExtraMaterialID;
    if (materialID > 0) outMat = GetMaterial(materialID, materialExtraTag);
    return renderer->sharedMesh();
}

SkinPart ModelAssets::GetSkinPart(int id, const std::string& materialExtraTag) {
    SkinPart part;
    part.mesh = GetSkinnedModelMesh(id, part.material, materialExtraTag);
    // The names are moved out of the returned copy. Without them the part still carries its mesh
    // and material, with an empty list.
    if (auto names = ResMgr::Instance().GetSkinnedModelBoneName(id)) part.boneNames = std::move(*names);
    return part;
}

void ModelAssets::Dress(GameObject& model, int skinModelID) {
    // ApplySkin takes a list of parts, so the single skin goes in as an array of one.
    ApplySkin(model, std::array{GetSkinPart(skinModelID, "")}, Descendants::All);
    UseSkinAsFirstLod(model);
}

// A row with kSeededCopy gets a new copy on each call, so its callers can differ in seed.
// Otherwise the found material itself is changed and returned, and whoever else holds it sees the
// change.
std::shared_ptr<Material> ModelAssets::GetMaterial(int id, const std::string& materialExtraTag) {
    std::shared_ptr<Material> material = FindMaterial(id, materialExtraTag);
    if (!material) return nullptr;
    const auto row = GameData::GetResDataMaterial(id);
    if (row && row->shader == kSeededCopy) {
        // Copied before the floats are set; otherwise each call would overwrite the seed in the
        // material that FindMaterial returned.
        material = material->Copy();
        material->SetFloat("_switch", 1);
        material->SetFloat("_Random_Seed", Random::Range(0.5f, 1.f));
    }
    if (row && row->shader == kToonShader) MakeToon(*material);
    material->SetRenderQueue(-1);
    return material;
}

void ModelAssets::MakeToon(Material& material) {
    // Looked up on first use and again when the kept shader is no longer living. If the lookup
    // fails, the material keeps its own shader but still gets the values below.
    if (!Living(_catchedToonShader)) _catchedToonShader = Shader::Find("VQ/Toon Outline");
    if (_catchedToonShader) material.SetShader(_catchedToonShader);
    material.SetFloat("_Outline", 0.6f);
    material.SetColor("_Color", {0.25f, 0.25f, 0.25f, 1});
    material.SetColor("_OutlineColor", {0.2627f, 0.2431f, 0.2196f, 1});
}

std::shared_ptr<Shader> ModelAssets::GetXRayShader() {
    if (!Living(_xRayShader)) _xRayShader = Shader::Find("Kavrix/Character/ZVKCharacter_XRay");
    return _xRayShader;
}

std::shared_ptr<Material> ModelAssets::GrayscaleMaterial() {
    if (!Living(_GrayscaleMaterial)) _GrayscaleMaterial = Resources::Load<Material>("SpriteEffect/GrayScaleMaterial");
    return _GrayscaleMaterial;
}

}  // namespace kavrix
