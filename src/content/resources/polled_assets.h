// The part of ResMgr that serves assets by ready queries and gets (see asset_cache.h). A get answers the shared asset,
// or null before its load has ended. Models are placed and dressed by the character code, from the caches here.
#pragma once

#include "content/resources/asset_cache.h"

namespace kavrix {

class AudioClip;
class Material;
class Prefab;
class Sprite;
struct AssetGameData;

// A stored list of texts: the bone names of a skinned part.
struct StringHolder : DataAsset {
    std::vector<std::string> content;

    static void Describe(Type<StringHolder>& type);
};

// The place of a design row's asset among the avatar bundles; nothing without a row.
std::optional<AssetAddress> AvatarAddress(const AssetGameData* row, int extraMaterialID = 0);

class PolledAssets {
public:
    // By design id. A part or a static model is ready only together with its material.
    bool IsCharBaseReady(int id);
    bool IsSkinnedModelReady(int id);
    bool IsStaticModelReady(int id);
    bool IsMaterialReady(int id);
    // Also true for a part that has no bone names.
    bool IsSkinnedModelBoneNameReady(int id);
    std::optional<std::vector<std::string>> GetSkinnedModelBoneName(int id) const;

    // "fire_hit_01" is in the bundle "fx/fx_fire".
    bool IsEffectReady(std::string_view assetName);
    std::shared_ptr<Prefab> GetEffect(std::string_view assetName) const;
    bool IsDecalReady(std::string_view assetName);
    std::shared_ptr<Material> GetDecal(std::string_view assetName) const;
    // By design id: the built-in sound of the row's name, or else the one in the bundle "sound".
    bool IsSoundReady(int id);
    std::shared_ptr<AudioClip> GetSound(int id) const;
    // The name alone is the key: the folder of the first query holds.
    bool IsUISpriteReady(std::string_view sFolder, std::string_view sAssetName);
    std::shared_ptr<Sprite> GetUISprite(std::string_view sFolder, std::string_view sAssetName) const;

    const AssetCache<int, Prefab>& charBases() const { return _abCharBaseResults; }
    const AssetCache<int, Prefab>& skinnedModels() const { return _abSkinnedModelResults; }
    const AssetCache<int, Prefab>& staticModels() const { return _abStaticMeshResults; }
    const AssetCache<int, Material>& materials() const { return _abMaterialResults; }

private:
    bool IsExtraMaterialReady(const AbResultNew& model);

    AssetCache<int, Prefab> _abCharBaseResults{CacheGroup::Map};
    AssetCache<int, Prefab> _abSkinnedModelResults{CacheGroup::Map};
    AssetCache<int, StringHolder> _abSkinnedModelBoneNameResults{CacheGroup::Map};
    AssetCache<int, Prefab> _abStaticMeshResults{CacheGroup::Map};
    AssetCache<int, Material> _abMaterialResults{CacheGroup::Map};
    AssetCache<std::string, Prefab> _abEffectResults{CacheGroup::Map};
    AssetCache<std::string, Material> _abDecalResults{CacheGroup::Map};
    AssetCache<int, AudioClip> _abSoundResults{CacheGroup::Manifest};
    AssetCache<std::string, Sprite> _abSpriteResults{CacheGroup::Manifest};
};

}  // namespace kavrix
