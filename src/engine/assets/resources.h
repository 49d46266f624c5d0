// The resources that are built into the application, by their path below its "Resources" folder, with or without the
// extension and in any case. Loads behave as those of a bundle do (see asset_bundle.h).
#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset_request.h"

namespace kavrix {

class Resources {
public:
    static std::shared_ptr<Asset> Load(const std::string& path, const ClassInfo* type = nullptr);
    // Never null; it ends with no asset when there is none.
    static std::shared_ptr<AssetRequest> LoadAsync(const std::string& path, const ClassInfo* type = nullptr);
    // Everything that the files of this path, or the files below this folder, yield.
    static AssetList LoadAll(const std::string& path, const ClassInfo* type = nullptr);

    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(Load(path, &ClassOf<T>()));
    }
    template <class T>
    static std::shared_ptr<AssetRequest> LoadAsync(const std::string& path) {
        return LoadAsync(path, &ClassOf<T>());
    }

    // Frees the loaded assets, of bundles too, that nothing else holds.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

    static void Describe(Type<Resources>& type);
};

}  // namespace kavrix
