// The character side of the resource manager: clip sets and animator controllers by design id, and the gets that place
// and dress what `ResMgr` has loaded. One for the run. A get answers null before its ready query has answered true.
#pragma once

#include "content/resources/asset_cache.h"
#include "presentation/characters/skinning.h"

namespace kavrix {

class RuntimeAnimatorController;

// Where a char base row puts its model.
struct OriginTransformData {
    Vector3 ModelOrigPosition;
    Quaternion ModelOrigRotation;
    Vector3 ModelOrigScale = Vector3::one();

    // Nothing without such a row.
    static std::optional<OriginTransformData> OfCharBase(int id);
    void ApplyTo(Transform& transform) const;
};

class ModelAssets {
public:
    ModelAssets();
    static ModelAssets& Instance();

    // Both kinds are rows of the char base table.
    bool IsClipsDataReady(int id);
    std::shared_ptr<ClipsDataHolder> GetClipsData(int id) const;
    bool IsAnimatorReady(int id);
    std::shared_ptr<RuntimeAnimatorController> GetAnimator(int id) const;

    // New instances, placed by their rows.
    Handle<GameObject> GetCharBase(int id);
    Handle<GameObject> GetStaticModelMesh(int id, const std::string& materialExtraTag);
    void ResetLocalTransform(int id, GameObject& go);

    // The template's own mesh.
    std::shared_ptr<Mesh> GetSkinnedModelMesh(int id, std::shared_ptr<Material>& outMat,
                                              const std::string& materialExtraTag);
    // The mesh, its material and its bone names.
    SkinPart GetSkinPart(int id, const std::string& materialExtraTag);
    // Skins a pooled model with that one part.
    void Dress(GameObject& model, int skinModelID);

    // The variant whose name ends in the tag, if the bundle has one, prepared as the row's `shader` says.
    std::shared_ptr<Material> GetMaterial(int id, const std::string& materialExtraTag);
    std::shared_ptr<Shader> GetXRayShader();
    std::shared_ptr<Material> GrayscaleMaterial();

private:
    void MakeToon(Material& material);

    AssetCache<int, ClipsDataHolder> _abClipsDataResults{CacheGroup::Map};
    AssetCache<int, RuntimeAnimatorController> _abAnimatorResults{CacheGroup::Map};
    std::shared_ptr<Shader> _xRayShader;
    std::shared_ptr<Shader> _catchedToonShader;
    std::shared_ptr<Material> _GrayscaleMaterial;
};

}  // namespace kavrix
