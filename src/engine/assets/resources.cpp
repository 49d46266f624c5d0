/*
 * Serves the application's built-in assets from the current library's resources store, which is
 * asked for anew on each call. Load and LoadAll finish before they return, while LoadAsync and
 * UnloadUnusedAssets hand their work to operations.
 */
#include "engine/assets/resources.h"

#include "engine/assets/load_operations.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

const std::shared_ptr<AssetStore>& Store() { return AssetLibrary::Current().resources(); }

}  // namespace

std::shared_ptr<Asset> Resources::Load(const std::string& path, const ClassInfo* type) {
    return Store()->LoadFirst(Store()->Find(path), type);
}

std::shared_ptr<AssetRequest> Resources::LoadAsync(const std::string& path, const ClassInfo* type) {
    // The store is wrapped as a bundle because the loader takes one. The source is thus present
    // even when no file matches.
    return LoadFirstOverFrames(std::make_shared<OpenBundle>(OpenBundle{Store()}), path, type);
}

AssetList Resources::LoadAll(const std::string& path, const ClassInfo* type) {
    const auto files = Store()->Find(path);
    // Files that answer to the path win over a folder of the same name; the path is listed as a
    // folder when there are none.
    return Store()->LoadAll(files.empty() ? Store()->List(path) : files, type);
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    return DoNextFrame([] { AssetLibrary::Current().ReleaseUnused(); });
}

void Resources::Describe(Type<Resources>& type) {
    using Path = const std::string&;
    using Class = const ClassInfo&;
    type.Static("Load", [](Path path) { return Load(path); })
        .Static("Load", [](Path path, Class of) { return Load(path, &of); })
        .Static("LoadAsync", [](Path path) { return LoadAsync(path); })
        .Static("LoadAsync", [](Path path, Class of) { return LoadAsync(path, &of); })
        .Static("LoadAll", [](Path path) { return LoadAll(path); })
        .Static("LoadAll", [](Path path, Class of) { return LoadAll(path, &of); })
        .Static("UnloadUnusedAssets", &Resources::UnloadUnusedAssets);
}

}  // namespace kavrix
