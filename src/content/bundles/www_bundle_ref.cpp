/*
 * Takes one bundle's state from downloading to done and on to unloaded. Having no download is what
 * counts as done, so Finish and Clear both drop it; the bundle or the error text left behind tells
 * how it ended.
 */
#include "content/bundles/www_bundle_ref.h"

#include "core/vq_debug.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_download.h"

namespace kavrix {

WWWBundleRef::WWWBundleRef(std::string file, std::shared_ptr<BundleDownload> download)
    : _file(std::move(file)), _www(std::move(download)) {}

// A state without a download answers 1, also after a failure.
float WWWBundleRef::progress() const { return _www ? _www->progress() : 1; }

void WWWBundleRef::Finish() {
    // Moving the download out marks the state as done on every path, including the early return
    // below.
    const std::shared_ptr<BundleDownload> download = std::move(_www);
    _error = download->error();
    if (!_error.empty()) return;
    try {
        _bundle = download->assetBundle();
    } catch (const std::exception& failure) {
        VQDebug::LogErrorFormat("Load Bundle {0} ErrorMsg: {1}", download->url(), failure.what());
    }
    // Reached both when the download gave no bundle and when it threw, so a failed state always
    // carries an error text.
    if (!_bundle) _error = Format("Load Bundle {0} Unknown Error: Maybe serialized error", download->url());
}

bool WWWBundleRef::CheckExpired() {
    if (!isDone() || _refCount > 0) return false;
    VQDebug::LogFormat("{0} <color=red>expired</color>", _file);
    Unload(false);
    return true;
}

void WWWBundleRef::Clear() {
    _www.reset();
    _error = Format("Bundle {0} was dropped for a new manifest", _file);
    Unload(true);
}

void WWWBundleRef::Unload(bool unloadAllLoadedObjects) {
    // The member is emptied before the unloading, so bundle() is null from here on and a second
    // call does nothing.
    if (const auto bundle = std::move(_bundle)) bundle->Unload(unloadAllLoadedObjects);
}

}  // namespace kavrix
