/*
 * Passes asset requests on to the bundle behind a counted hold. Every call asks bundle() afresh
 * and keeps no pointer of its own, so a handle follows what happens to the shared state. When
 * there is no usable bundle, pointers come back null, lists come back as nullopt, and Unload does
 * nothing.
 */
#include "content/bundles/asset_bundle_op.h"

#include "engine/assets/asset_bundle.h"
#include "engine/reflect/type.h"

namespace kavrix {

AssetBundle* AssetBundleOP::bundle() const {
    AssetBundle* bundle = _wwwRef ? _wwwRef->bundle() : nullptr;
    // The pointer alone is not enough: Unload below leaves it in the shared state, so a bundle
    // that some handle has unloaded is recognised by isLoaded().
    return bundle && bundle->isLoaded() ? bundle : nullptr;
}

std::shared_ptr<Asset> AssetBundleOP::Load(const std::string& name) const {
    return bundle() ? bundle()->LoadAsset(name) : nullptr;
}

std::shared_ptr<Asset> AssetBundleOP::Load(const std::string& name, const ClassInfo& type) const {
    return bundle() ? bundle()->LoadAsset(name, &type) : nullptr;
}

std::shared_ptr<AssetRequest> AssetBundleOP::LoadAsync(const std::string& name, const ClassInfo& type) const {
    return bundle() ? bundle()->LoadAssetAsync(name, &type) : nullptr;
}

std::optional<AssetList> AssetBundleOP::LoadAll() const {
    // An empty list therefore means a bundle without assets, and nullopt means no bundle.
    return bundle() ? std::optional(bundle()->LoadAllAssets()) : std::nullopt;
}

std::shared_ptr<AssetRequest> AssetBundleOP::LoadAllAsync() const {
    return bundle() ? bundle()->LoadAllAssetsAsync() : nullptr;
}

// Acts on the bundle itself, so all other holders of the same state lose it too. The reference
// stays counted until ImmDestroy or the destructor gives it back.
void AssetBundleOP::Unload(bool unloadAllLoadedObjects) const {
    if (bundle()) bundle()->Unload(unloadAllLoadedObjects);
}

std::optional<std::vector<std::string>> AssetBundleOP::GetAllAssetNames() const {
    return bundle() ? std::optional(bundle()->GetAllAssetNames()) : std::nullopt;
}

std::optional<std::vector<std::string>> AssetBundleOP::GetAllScenePaths() const {
    return bundle() ? std::optional(bundle()->GetAllScenePaths()) : std::nullopt;
}

void AssetBundleOP::Describe(Type<AssetBundleOP>& type) {
    using Name = const std::string&;
    using Kind = const ClassInfo&;
    // Load and LoadAsync are overloaded, so a plain member pointer would be ambiguous; the lambdas
    // pick the overload.
    type.Extends<Object>()
        .Method("ImmDestroy", &AssetBundleOP::ImmDestroy)
        .Method("Load", [](AssetBundleOP& op, Name name) { return op.Load(name); })
        .Method("Load", [](AssetBundleOP& op, Name name, Kind kind) { return op.Load(name, kind); })
        .Method("LoadAsync", [](AssetBundleOP& op, Name name, Kind kind) { return op.LoadAsync(name, kind); })
        .Method("LoadAll", &AssetBundleOP::LoadAll)
        .Method("LoadAllAsync", &AssetBundleOP::LoadAllAsync)
        .Method("Unload", &AssetBundleOP::Unload)
        .Method("GetAllAssetNames", &AssetBundleOP::GetAllAssetNames)
        .Method("GetAllScenePaths", &AssetBundleOP::GetAllScenePaths);
}

}  // namespace kavrix
