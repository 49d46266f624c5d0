#include "engine/assets/asset_bundle.h"

#include "engine/assets/load_operations.h"
#include "engine/assets/stored_scene.h"
#include "engine/assets/zip_archive.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

std::vector<std::string> ListFiles(const OpenBundle* bundle, bool scenes) {
    auto files = bundle ? bundle->store->List() : std::vector<std::string>{};
    std::erase_if(files, [&](const std::string& file) { return StoredScene::IsSceneFile(file) != scenes; });
    return files;
}

}  // namespace

AssetBundle::AssetBundle(std::shared_ptr<const Archive> archive)
    : _open(AssetLibrary::Current().Open(std::move(archive))), _name(_open->store->origin()) {}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file) {
    return std::make_shared<AssetBundle>(std::make_shared<ZipArchive>(file));
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(Bytes content) {
    return std::make_shared<AssetBundle>(std::make_shared<ZipArchive>(std::move(content)));
}

bool AssetBundle::Contains(const std::string& assetName) const {
    return _open && !_open->store->Find(assetName).empty();
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(const std::string& assetName, const ClassInfo* type) {
    const auto open = _open;
    return open ? open->store->LoadFirst(open->store->Find(assetName), type) : nullptr;
}

AssetList AssetBundle::LoadAssetWithSubAssets(const std::string& assetName, const ClassInfo* type) {
    const auto open = _open;
    return open ? open->store->LoadAll(open->store->Find(assetName), type) : AssetList{};
}

AssetList AssetBundle::LoadAllAssets(const ClassInfo* type) {
    const auto open = _open;
    return open ? open->store->LoadAll(open->store->List(), type) : AssetList{};
}

std::shared_ptr<AssetRequest> AssetBundle::LoadAssetAsync(const std::string& assetName, const ClassInfo* type) {
    return LoadFirstOverFrames(_open, assetName, type);
}

std::shared_ptr<AssetRequest> AssetBundle::LoadAllAssetsAsync(const ClassInfo* type) {
    return LoadAllOverFrames(_open, type);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const { return ListFiles(_open.get(), false); }

std::vector<std::string> AssetBundle::GetAllScenePaths() const { return ListFiles(_open.get(), true); }

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    const auto open = std::exchange(_open, nullptr);
    if (open && unloadAllLoadedObjects) open->store->UnloadAssets();
}

void AssetBundle::Describe(Type<AssetBundle>& type) {
    using Name = const std::string&;
    using Class = const ClassInfo&;
    type.Property("name", &AssetBundle::name)
        .Method("Contains", &AssetBundle::Contains)
        .Method("LoadAsset", [](AssetBundle& self, Name name) { return self.LoadAsset(name); })
        .Method("LoadAsset", [](AssetBundle& self, Name name, Class of) { return self.LoadAsset(name, &of); })
        .Method("LoadAssetAsync", [](AssetBundle& self, Name name) { return self.LoadAssetAsync(name); })
        .Method("LoadAssetAsync", [](AssetBundle& self, Name name, Class of) { return self.LoadAssetAsync(name, &of); })
        .Method("LoadAssetWithSubAssets",
                [](AssetBundle& self, Name name) { return self.LoadAssetWithSubAssets(name); })
        .Method("LoadAssetWithSubAssets",
                [](AssetBundle& self, Name name, Class of) { return self.LoadAssetWithSubAssets(name, &of); })
        .Method("LoadAllAssets", [](AssetBundle& self) { return self.LoadAllAssets(); })
        .Method("LoadAllAssets", [](AssetBundle& self, Class of) { return self.LoadAllAssets(&of); })
        .Method("LoadAllAssetsAsync", [](AssetBundle& self) { return self.LoadAllAssetsAsync(); })
        .Method("LoadAllAssetsAsync", [](AssetBundle& self, Class of) { return self.LoadAllAssetsAsync(&of); })
        .Method("GetAllAssetNames", &AssetBundle::GetAllAssetNames)
        .Method("GetAllScenePaths", &AssetBundle::GetAllScenePaths)
        .Method("Unload", &AssetBundle::Unload);
}

}  // namespace kavrix
