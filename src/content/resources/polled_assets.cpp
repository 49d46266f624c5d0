/*
 * Answers ready queries for models, materials, effects, decals, sounds and sprites. Each query
 * hands its cache a key and a function that works out the asset's address, from a design row or
 * from the name itself; the matching get then looks up the same key and starts nothing. Callers
 * therefore repeat the query until it is true and get afterwards. Models add a second stage, since
 * their material has to be ready too.
 */
#include "content/resources/polled_assets.h"

#include "content/design/game_data.h"
#include "content/resources/resources_path.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/format.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/prefab.h"

namespace kavrix {
namespace {

template <class Row>
std::optional<AssetAddress> ModelAddress(const std::shared_ptr<Row>& row) {
    // The row is tested before its `MaterialID` is read; a missing row goes on as null and yields
    // no address.
    return AvatarAddress(row.get(), row ? row->MaterialID : 0);
}

std::string EffectBundle(std::string_view assetName) {
    const std::size_t groupEnd = assetName.find('_');
    // The group is what stands before the first underscore. "fire_hit_01" gives "fx_fire"; "spark"
    // has no underscore, so `substr` takes it whole and gives "fx_spark". A name that starts with
    // one, such as "_x", would leave an empty group and is used whole: "fx__x".
    return Format("{0}fx_{1}", ResourcesPath::effectPath(), groupEnd == 0 ? assetName : assetName.substr(0, groupEnd));
}

}  // namespace

void StringHolder::Describe(Type<StringHolder>& type) {
    type.Extends<DataAsset>().Field("content", &StringHolder::content, Stored);
}

std::optional<AssetAddress> AvatarAddress(const AssetGameData* row, int extraMaterialID) {
    if (!row) return std::nullopt;
    return AssetAddress{ResourcesPath::avatarPath() + row->BundleName, row->AssetName, extraMaterialID};
}

bool PolledAssets::IsCharBaseReady(int id) {
    return _abCharBaseResults.IsReady(id, [&] { return AvatarAddress(GameData::GetResDataCharBase(id).get()); });
}

bool PolledAssets::IsSkinnedModelReady(int id) {
    // The order matters: `Find` is dereferenced, which relies on `IsReady` having just found the
    // record. It also means that the material is not asked for until the model is there.
    return _abSkinnedModelResults.IsReady(id, [&] { return ModelAddress(GameData::GetResDataSkinnedModel(id)); }) &&
           IsExtraMaterialReady(*_abSkinnedModelResults.Find(id));
}

bool PolledAssets::IsStaticModelReady(int id) {
    return _abStaticMeshResults.IsReady(id, [&] { return ModelAddress(GameData::GetResDataStaticModel(id)); }) &&
           IsExtraMaterialReady(*_abStaticMeshResults.Find(id));
}

bool PolledAssets::IsExtraMaterialReady(const AbResultNew& model) {
    const int material = model.address().ExtraMaterialID;
    // An id of 0 or less means that the model has no extra material, so nothing is waited for.
    // Material 7 is loaded through the same cache as a direct query for 7.
    return material <= 0 || IsMaterialReady(material);
}

bool PolledAssets::IsMaterialReady(int id) {
    return _abMaterialResults.IsReady(id, [&] { return AvatarAddress(GameData::GetResDataMaterial(id).get()); });
}

bool PolledAssets::IsSkinnedModelBoneNameReady(int id) {
    AbResultNew* record = _abSkinnedModelBoneNameResults.Open(id, [&] {
        std::optional<AssetAddress> address = AvatarAddress(GameData::GetResDataSkinnedModel(id).get());
        // The names lie in the part's own bundle, beside the part: asset "arm" has
        // "arm_bonenames". Without a design row there is no address to extend.
        if (address) address->AssetName += "_bonenames";
        return address;
    });
    // A failed load counts as ended here, because a part may have no names. So true does not
    // promise a list, and `GetSkinnedModelBoneName` can still answer nothing.
    return record && (record->Step() || record->isFail());
}

std::optional<std::vector<std::string>> PolledAssets::GetSkinnedModelBoneName(int id) const {
    const std::shared_ptr<StringHolder> names = _abSkinnedModelBoneNameResults.Get(id);
    return names ? std::optional(names->content) : std::nullopt;
}

bool PolledAssets::IsEffectReady(std::string_view assetName) {
    return _abEffectResults.IsReady(assetName, [&] {
        return AssetAddress{EffectBundle(assetName), std::string(assetName)};
    });
}

std::shared_ptr<Prefab> PolledAssets::GetEffect(std::string_view assetName) const {
    return _abEffectResults.Get(assetName);
}

bool PolledAssets::IsDecalReady(std::string_view assetName) {
    return _abDecalResults.IsReady(assetName, [&] {
        // Each decal has a bundle of its own, named like the asset, where effects share one by
        // group.
        return AssetAddress{ResourcesPath::decalPath().append(assetName), std::string(assetName)};
    });
}

std::shared_ptr<Material> PolledAssets::GetDecal(std::string_view assetName) const {
    return _abDecalResults.Get(assetName);
}

bool PolledAssets::IsSoundReady(int id) {
    return _abSoundResults.IsReady(id, [&]() -> std::optional<AssetAddress> {
        const auto row = GameData::GetResDataAudio(id);
        if (!row) return std::nullopt;
        // For a row named "click" this gives the built-in path "Sounds/click" and, in the bundle,
        // the asset "click".
        return AssetAddress{
            .bundle = "sound", .AssetName = row->BundleName, .builtInPath = "Sounds/" + row->BundleName};
    });
}

std::shared_ptr<AudioClip> PolledAssets::GetSound(int id) const { return _abSoundResults.Get(id); }

bool PolledAssets::IsUISpriteReady(std::string_view sFolder, std::string_view sAssetName) {
    return _abSpriteResults.IsReady(sAssetName, [&] {
        return AssetAddress{Format("prefabs/{0}/{1}", sFolder, sAssetName), std::string(sAssetName)};
    });
}

// The folder plays no part: after "icon" was loaded from "bag", asking for "icon" of "shop" gives
// the one from "bag".
std::shared_ptr<Sprite> PolledAssets::GetUISprite(std::string_view, std::string_view sAssetName) const {
    return _abSpriteResults.Get(sAssetName);
}

}  // namespace kavrix
