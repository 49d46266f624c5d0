// A handle on a loaded bundle, which stays loaded for as long as the handle lives. Once the handle is released or the
// bundle is gone, every load answers nothing.
#pragma once

#include <optional>

#include "content/bundles/www_bundle_ref.h"
#include "engine/assets/asset_request.h"

namespace kavrix {

class AssetBundleOP : public Object {
public:
    explicit AssetBundleOP(BundleHold hold) : _wwwRef(std::move(hold)) {}

    // Gives the reference back now.
    void ImmDestroy() { _wwwRef = {}; }

    std::shared_ptr<Asset> Load(const std::string& name) const;
    std::shared_ptr<Asset> Load(const std::string& name, const ClassInfo& type) const;
    std::shared_ptr<AssetRequest> LoadAsync(const std::string& name, const ClassInfo& type) const;
    std::optional<AssetList> LoadAll() const;
    std::shared_ptr<AssetRequest> LoadAllAsync() const;
    void Unload(bool unloadAllLoadedObjects) const;
    std::optional<std::vector<std::string>> GetAllAssetNames() const;
    std::optional<std::vector<std::string>> GetAllScenePaths() const;

    template <class T>
    std::shared_ptr<T> Load(const std::string& name) const {
        return std::static_pointer_cast<T>(Load(name, ClassOf<T>()));
    }
    template <class T>
    std::shared_ptr<AssetRequest> LoadAsync(const std::string& name) const {
        return LoadAsync(name, ClassOf<T>());
    }

    static void Describe(Type<AssetBundleOP>& type);

private:
    AssetBundle* bundle() const;

    BundleHold _wwwRef;
};

}  // namespace kavrix
