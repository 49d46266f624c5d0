// All the stores of a run: the application's own, and those of the bundles, which it knows but does not keep open.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"

namespace kavrix {

// Whoever holds this keeps a bundle readable, together with all that it refers to. The stores do not hold each other,
// so bundles may refer to one another both ways.
struct OpenBundle {
    std::shared_ptr<AssetStore> store;
    std::vector<std::shared_ptr<AssetStore>> referredTo;
};

class AssetLibrary {
public:
    AssetLibrary();
    static AssetLibrary& Current();

    const std::shared_ptr<AssetStore>& resources() const { return _resources; }
    const std::shared_ptr<AssetStore>& scenes() const { return _scenes; }

    // Throws when the archive is no bundle.
    std::shared_ptr<OpenBundle> Open(std::shared_ptr<const Archive> archive);
    // The latest first.
    std::vector<std::shared_ptr<OpenBundle>> openBundles() const;
    // The latest readable store of that name; null when there is none.
    std::shared_ptr<AssetStore> FindBundle(const std::string& name) const;

    void ReleaseUnused();

private:
    std::vector<std::shared_ptr<AssetStore>> ReadableDependencies(const AssetStore& store) const;

    std::shared_ptr<AssetStore> _resources;
    std::shared_ptr<AssetStore> _scenes;
    std::vector<std::weak_ptr<OpenBundle>> _open;
    std::multimap<std::string, std::weak_ptr<AssetStore>> _bundleStores;
};

}  // namespace kavrix
