/*
 * Wraps loads from a bundle or from the built-in resources as operations to poll or to be called
 * back by. The bundle-backed ones load an asset only when values() is asked, from the bundle that
 * Callback left behind. A list of built-in resources is loaded ahead instead, one request at a
 * time.
 */
#include "content/resources/asset_operations.h"

#include "engine/assets/resources.h"

namespace kavrix {
namespace {

class LoadsInTurn : public AssetRequest {
public:
    // Needs at least one name, since LoadNext reads _wanted[0] at once; ObjectResourceOp makes no
    // loader for an empty list.
    explicit LoadsInTurn(std::vector<TypedName> wanted) : _wanted(std::move(wanted)) { LoadNext(); }

private:
    // The count of results doubles as the index of the next name: with two assets held, _wanted[2]
    // is requested.
    void LoadNext() { _current = Resources::LoadAsync(_wanted[_assets.size()].name, _wanted[_assets.size()].type); }

    bool Step() override {
        if (!_current->isDone()) return false;
        _assets.push_back(_current->asset());
        if (_assets.size() == _wanted.size()) return true;
        LoadNext();
        return false;
    }

    std::vector<TypedName> _wanted;
    std::shared_ptr<AssetRequest> _current;
};

}  // namespace

void AssetAsyncOp::Callback(std::shared_ptr<AssetBundleOP> bundleOP) {
    // Finished first: the callback is a script's, and may fail.
    BundleBackedOp::Callback(std::move(bundleOP));
    // The member is emptied before the call, so a second Callback finds nothing to run.
    if (const Loaded callback = std::exchange(_callback, nullptr)) callback(values());
}

std::shared_ptr<Asset> AssetAsyncOp::values() const {
    return _bundleOP ? _bundleOP->Load(_asset.name, *_asset.type) : nullptr;
}

std::shared_ptr<Asset> AssetResourceOp::values() const { return Resources::Load(_asset.name, _asset.type); }

std::optional<AssetList> ObjectAsyncOp::values() const {
    if (!_bundleOP) return std::nullopt;
    AssetList assets;
    for (const TypedName& asset : _assets) assets.push_back(_bundleOP->Load(asset.name, *asset.type));
    return assets;
}

ObjectResourceOp::ObjectResourceOp(std::vector<TypedName> assets) {
    if (assets.empty()) return;
    _loads = std::make_shared<LoadsInTurn>(std::move(assets));
    AsyncOperation::Start(_loads);
}

std::optional<AssetList> ObjectResourceOp::values() const {
    if (!isDone()) return std::nullopt;
    return _loads ? _loads->allAssets() : AssetList();
}

}  // namespace kavrix
