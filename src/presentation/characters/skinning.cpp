/*
 * Dresses a model's skinned renderer with one or more parts, and adds clips, X-ray materials and a
 * first detail level to models. ApplySkin collects sub-meshes, bones and materials in an Outfit
 * and hands them to the renderer only at the end, so a call that returns null has changed nothing.
 */
#include "presentation/characters/skinning.h"

#include <algorithm>
#include <unordered_map>

#include "engine/animation/animation.h"
#include "engine/animation/lod_group.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace kavrix {
namespace {

constexpr Color kXRayColor{0.6f, 0.6f, 0.6f, 1};

// What the renderer is about to get.
class Outfit {
public:
    // Of several transforms with one name the first is kept. The keys are views, not copies, so no
    // transform may be renamed while the outfit is in use.
    Outfit(const GameObject& root, Descendants candidates) {
        for (Transform* transform : TransformsOf(root, candidates)) _skeleton.try_emplace(transform->name(), transform);
    }

    // The part must have a mesh. It adds one material, even a null one, and no bone for a name
    // that the skeleton lacks.
    void Add(const SkinPart& part, std::shared_ptr<Material> material) {
        for (int i = 0; i < part.mesh->subMeshCount(); ++i) subMeshes.push_back({part.mesh, i});
        for (const std::string& name : part.boneNames) {
            if (const auto found = _skeleton.find(name); found != _skeleton.end()) bones.emplace_back(found->second);
        }
        materials.push_back(std::move(material));
    }

    std::vector<CombineInstance> subMeshes;
    std::vector<Handle<Transform>> bones;
    Renderer::Materials materials;

private:
    std::unordered_map<std::string_view, Transform*> _skeleton;
};

std::shared_ptr<Material> XRayOf(const SkinPart& part, const std::shared_ptr<Shader>& shader) {
    auto material = MakeXRayMaterial(shader, part.material.get());
    material->SetColor("_AdditiveColor", kXRayColor);
    return material;
}

}  // namespace

SkinnedMeshRenderer* ApplySkin(GameObject& root, std::span<const SkinPart> parts, Descendants bones,
                               const std::shared_ptr<Shader>& xRayShader) {
    auto* renderer = root.FindComponent<SkinnedMeshRenderer>();
    if (!renderer) return nullptr;
    Outfit outfit(root, bones);
    for (const SkinPart& part : parts) {
        if (part.mesh) outfit.Add(part, part.material);
    }
    // This also covers an empty `parts`, so front() below is valid, and a single part is known to
    // have a mesh.
    if (outfit.subMeshes.empty()) return nullptr;

    std::shared_ptr<Mesh> mesh = parts.front().mesh;
    // Parts without a mesh count too. A lone part gets an X-ray material only if it has a material
    // of its own; in the combined case a mesh is enough.
    if (parts.size() == 1) {
        // A material beyond the sub-meshes draws the last one again, so the mesh can stay shared.
        if (xRayShader && parts.front().material) outfit.materials.push_back(XRayOf(parts.front(), xRayShader));
    } else {
        // A second pass, so that the X-ray entries follow all the normal ones: parts A and B give
        // the materials A, B, X-ray of A, X-ray of B, with sub-meshes and bones repeated in the
        // same order.
        for (const SkinPart& part : parts) {
            if (part.mesh && xRayShader) outfit.Add(part, XRayOf(part, xRayShader));
        }
        mesh = std::make_shared<Mesh>();
        mesh->CombineMeshes(outfit.subMeshes, false, false);
    }
    renderer->SetSharedMesh(std::move(mesh));
    renderer->SetBones(std::move(outfit.bones));
    renderer->SetSharedMaterials(std::move(outfit.materials));
    return renderer;
}

void UseSkinAsFirstLod(GameObject& root) {
    auto* group = root.FindComponent<LODGroup>();
    auto* renderer = root.FindComponent<SkinnedMeshRenderer>();
    if (!group || !renderer || group->lodCount() == 0) return;
    // A copy, so the change takes effect only through SetLODs. The other levels keep their
    // renderers.
    std::vector<LOD> levels = group->GetLODs();
    levels.front().renderers = {renderer};
    group->SetLODs(std::move(levels));
}

void AddClips(GameObject& root, const ClipsDataHolder* clips) {
    auto* player = root.FindComponent<Animation>();
    if (!player || !clips) return;
    for (const ClipsDataHolder::ClipData& entry : clips->content) {
        if (entry.AnimClipData) player->AddClip(*entry.AnimClipData, entry.sClipName);
    }
}

// Without a source the material keeps the shader's defaults and gets no texture or name here.
std::shared_ptr<Material> MakeXRayMaterial(const std::shared_ptr<Shader>& shader, const Material* source) {
    auto material = std::make_shared<Material>(shader);
    if (source) {
        material->SetMainTexture(source->mainTexture());
        material->SetName(source->name() + "_XRay");
    }
    return material;
}

}  // namespace kavrix
