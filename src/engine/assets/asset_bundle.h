// An open bundle. Opening reads only its index; assets are decoded on first use and then shared. It is open until it is
// unloaded or let go of, and keeps the bundles that it refers to readable for as long, once they have been opened.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_request.h"
#include "engine/base/bytes.h"

namespace kavrix {

class Archive;
class AssetStore;
struct OpenBundle;

class AssetBundle : public Object {
public:
    // These throw when the data is no bundle.
    explicit AssetBundle(std::shared_ptr<const Archive> archive);
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file);
    static std::shared_ptr<AssetBundle> LoadFromMemory(Bytes content);

    const std::string& name() const { return _name; }
    bool isLoaded() const { return _open != nullptr; }

    // A name is a file's path or its name alone, with or without the extension, in any case. A null type means any.
    // What is missing, of another type or damaged (which is logged) is left out, as is everything once it is unloaded.
    bool Contains(const std::string& assetName) const;
    std::shared_ptr<Asset> LoadAsset(const std::string& assetName, const ClassInfo* type = nullptr);
    // Everything that the files of this name yield: a texture and its sprites, a model and its clips.
    AssetList LoadAssetWithSubAssets(const std::string& assetName, const ClassInfo* type = nullptr);
    AssetList LoadAllAssets(const ClassInfo* type = nullptr);

    // Never null. A request that is under way outlives `Unload(false)`, and ends with nothing after `Unload(true)`.
    std::shared_ptr<AssetRequest> LoadAssetAsync(const std::string& assetName, const ClassInfo* type = nullptr);
    std::shared_ptr<AssetRequest> LoadAllAssetsAsync(const ClassInfo* type = nullptr);

    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& assetName) {
        return std::dynamic_pointer_cast<T>(LoadAsset(assetName, &ClassOf<T>()));
    }

    std::vector<std::string> GetAllAssetNames() const;
    std::vector<std::string> GetAllScenePaths() const;

    // Closes the bundle. The assets that were taken from it stay usable unless they are unloaded with it.
    void Unload(bool unloadAllLoadedObjects);

    static void Describe(Type<AssetBundle>& type);

private:
    std::shared_ptr<OpenBundle> _open;
    std::string _name;
};

}  // namespace kavrix
