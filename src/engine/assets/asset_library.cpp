#include "engine/assets/asset_library.h"

#include <algorithm>

#include "engine/assets/bundle_index.h"
#include "engine/assets/folder_archive.h"
#include "engine/base/application.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"

namespace kavrix {
namespace {

std::shared_ptr<AssetStore> ApplicationStore(const char* folder) {
    return std::make_shared<AssetStore>(std::string(AssetReference::kBuiltIn),
                                        std::make_shared<FolderArchive>(Application::settings().appDirectory / folder));
}

}  // namespace

AssetLibrary::AssetLibrary() : _resources(ApplicationStore("Resources")), _scenes(ApplicationStore("Scenes")) {}

AssetLibrary& AssetLibrary::Current() { return PerRun<AssetLibrary>(); }

std::shared_ptr<OpenBundle> AssetLibrary::Open(std::shared_ptr<const Archive> archive) {
    if (!archive->FindFile(BundleIndex::kFileName)) throw LoadError("the archive is no bundle");
    BundleIndex index = BundleIndex::Parse(AsText(archive->Read(BundleIndex::kFileName)));
    const auto bundle = std::make_shared<OpenBundle>();
    bundle->store =
        std::make_shared<AssetStore>(ToLower(index.name), std::move(archive), std::move(index.dependencies));

    std::erase_if(_open, [](const auto& each) { return each.expired(); });
    std::erase_if(_bundleStores, [](const auto& each) { return each.second.expired(); });
    _open.push_back(bundle);
    _bundleStores.emplace(bundle->store->origin(), bundle->store);

    // A bundle usually arrives before those that it depends on.
    for (const auto& each : openBundles()) each->referredTo = ReadableDependencies(*each->store);
    return bundle;
}

std::vector<std::shared_ptr<AssetStore>> AssetLibrary::ReadableDependencies(const AssetStore& store) const {
    std::vector<std::shared_ptr<AssetStore>> found;
    const auto addThoseOf = [&](const AssetStore& referrer) {
        for (const std::string& name : referrer.dependencies()) {
            auto dependency = FindBundle(name);
            if (dependency && std::ranges::count(found, dependency) == 0) found.push_back(std::move(dependency));
        }
    };
    addThoseOf(store);
    for (std::size_t i = 0; i < found.size(); ++i) addThoseOf(*found[i]);
    return found;
}

std::vector<std::shared_ptr<OpenBundle>> AssetLibrary::openBundles() const {
    std::vector<std::shared_ptr<OpenBundle>> bundles;
    for (auto it = _open.rbegin(); it != _open.rend(); ++it) {
        if (auto bundle = it->lock()) bundles.push_back(std::move(bundle));
    }
    return bundles;
}

std::shared_ptr<AssetStore> AssetLibrary::FindBundle(const std::string& name) const {
    for (auto [first, last] = _bundleStores.equal_range(name); last != first;) {
        if (auto store = (--last)->second.lock()) return store;
    }
    return nullptr;
}

void AssetLibrary::ReleaseUnused() {
    std::vector stores{_resources, _scenes};
    for (const auto& [name, each] : _bundleStores) {
        if (auto store = each.lock()) stores.push_back(std::move(store));
    }
    // A template that goes may leave its material unused, and that its texture.
    for (bool released = true; released;) {
        released = false;
        for (const auto& store : stores) released |= store->ReleaseUnused();
    }
}

}  // namespace kavrix
