/*
 * Registers the asset classes with the type registry and ties file extensions to importers. Plain
 * files go through DecodeText, which returns the finishing half as a function; documents go to
 * functions that work on the parsed JSON. Prefabs and data assets pass the resolver on to the
 * loader, so their references can lead to further imports.
 */
#include "engine/assets/assets_types.h"

#include <nlohmann/json.hpp>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/assets/asset_importers.h"
#include "engine/assets/bundle_cache.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/assets/stored_scene.h"
#include "engine/assets/text_asset.h"
#include "engine/reflect/type.h"
#include "engine/scene/object_tree.h"

namespace kavrix {
namespace {

// Text that Hash128::Parse turns down gives a default Hash128 instead of an error.
void DescribeHash(Type<Hash128>& type) {
    type.Property("isValid", &Hash128::isValid)
        .Method("ToString", &Hash128::ToString)
        .Static("Parse", [](std::string_view text) { return Hash128::Parse(text).value_or(Hash128{}); })
        .Static("__eq", [](const Hash128& a, const Hash128& b) { return a == b; });
}

// The bytes move from the file into the returned function and from there into the asset, without a
// copy. That function is therefore good for one call.
AssetImporters::Finish DecodeText(AssetFile& file) {
    return [bytes = std::move(file.bytes)](const AssetFile&, AssetResolver&) mutable {
        return AssetList{std::make_shared<TextAsset>(std::move(bytes))};
    };
}

AssetList ImportPrefab(const AssetFile& file, AssetResolver& assets) {
    const auto prefab = LoadPrefab(file.document(), &assets);
    prefab->SetName(file.name);
    // The prefab itself takes the file's name in any case, but its root object keeps a name that
    // the document states.
    if (!file.document().contains("name")) prefab->root().SetName(file.name);
    return {prefab};
}

// Nothing is resolved here: the scene gets the parsed document, and the resolver goes unused.
AssetList ImportScene(const AssetFile& file, AssetResolver&) {
    return {std::make_shared<StoredScene>(file.parsedDocument)};
}

AssetList ImportDataAsset(const AssetFile& file, AssetResolver& assets) {
    // Asset is just the base class that is asked for, so the document has to say which class to
    // create.
    if (!file.document().contains("type")) throw LoadError("type: the asset's class must be named");
    return {LoadObject<Asset>(file.document(), {.assets = &assets})};
}

AssetList ImportManifest(const AssetFile& file, AssetResolver&) {
    return {std::make_shared<AssetBundleManifest>(AssetBundleManifest::ReadEntries(file.document()))};
}

}  // namespace

void RegisterAssetsTypes(TypeRegistry& types) {
    types.Add<Hash128>("Engine.Hash128", DescribeHash)
        .Add<AsyncOperation>("Engine.AsyncOperation")
        .Add<AssetRequest>("Engine.AssetRequest")
        .Add<TextAsset>("Engine.TextAsset")
        .Add<AssetBundle>("Engine.AssetBundle")
        .Add<AssetBundleManifest>("Engine.AssetBundleManifest")
        .Add<BundleCache>("Engine.BundleCache",
                          [](Type<BundleCache>& type) { type.Static("Clear", &BundleCache::Clear); })
        .Add<Resources>("Engine.Resources")
        .AddEnum<LoadSceneMode>("Engine.LoadSceneMode",
                                {{"Single", LoadSceneMode::Single}, {"Additive", LoadSceneMode::Additive}})
        .Add<SceneManager>("Engine.SceneManager");
}

void AddCoreImporters() {
    // "Hero.prefab.json" ends in ".json" as well as in ".prefab.json", so which importer it gets
    // rests with AssetImporters::For.
    for (const char* extension : {".txt", ".bytes", ".xml", ".ini", ".json", ".csv", ".html"}) {
        AssetImporters::Add(extension, DecodeText);
    }
    AssetImporters::AddDocument(".prefab.json", ImportPrefab);
    AssetImporters::AddDocument(StoredScene::kExtension, ImportScene);
    AssetImporters::AddDocument(".asset.json", ImportDataAsset);
    AssetImporters::AddDocument(".manifest.json", ImportManifest);
}

}  // namespace kavrix
