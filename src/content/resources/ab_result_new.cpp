/*
 * Carries one asset load through its stages, at most one per call of Advance(). A built-in path is
 * tried first and the bundle is requested only if that yields nothing; without such a path the
 * bundle comes first and the asset is then loaded from it.
 */
#include "content/resources/ab_result_new.h"

#include "content/resources/asset_bundle_manager.h"
#include "engine/assets/resources.h"
#include "engine/reflect/type.h"

namespace kavrix {

AbResultNew::AbResultNew(AssetAddress address, const ClassInfo& type)
    : _address(std::move(address)), _cachedObjType(type) {
    if (_address.builtInPath.empty()) {
        _abFetcher = AssetBundleManager::Request(_address.bundle);
    } else {
        _loadAssetAsyncOp = Resources::LoadAsync(_address.builtInPath, &type);
    }
}

void AbResultNew::Advance() {
    if (_failed) return;
    if (_loadAssetAsyncOp) {
        if (_loadAssetAsyncOp->isDone()) TakeAsset();
    } else if (_abFetcher && _abFetcher->isDone() && _abFetcher->error().empty()) {
        BeginAssetLoad();
    }
}

void AbResultNew::BeginAssetLoad() {
    if (const auto bundle = _abFetcher->bundleOP()) {
        _loadAssetAsyncOp = bundle->LoadAsync(_address.AssetName, _cachedObjType);
    }
    // A finished request without a bundle, or a load that could not be started, is final:
    // Advance() does nothing from then on.
    _failed = !_loadAssetAsyncOp;
}

void AbResultNew::TakeAsset() {
    // Emptying the operation sends the next Advance() to the bundle request instead of to this
    // finished load.
    _cachedObj = std::exchange(_loadAssetAsyncOp, nullptr)->asset();
    if (_cachedObj) return;
    // No bundle request yet means that the load just ended was the built-in one, so the bundle is
    // still to be tried.
    const bool triedBundle = _abFetcher != nullptr;
    if (triedBundle) {
        _failed = true;
    } else {
        _abFetcher = AssetBundleManager::Request(_address.bundle);
    }
}

void AbResultNew::Describe(Type<AbResultNew>& type) {
    type.Extends<Object>()
        .Property("isFinish", &AbResultNew::isFinish)
        .Property("isFail", &AbResultNew::isFail)
        .Property("cachedObj", &AbResultNew::cachedObj);
}

}  // namespace kavrix
