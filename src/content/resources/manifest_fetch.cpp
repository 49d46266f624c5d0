/*
 * Takes a manifest out of a downloaded bundle in steps: wait for the transfer, open the bundle and
 * start the asset's load, wait for that, then give the bundle up. Whether `_load` is set tells the
 * two halves apart, so the bundle is opened and its load started only once.
 */
#include "content/resources/manifest_fetch.h"

#include "content/resources/download_bounds.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/assets/bundle_download.h"

namespace kavrix {

ManifestFetch::ManifestFetch(const DownloadSource& source)
    : _download(BundleDownload::Plain(source, DownloadBounds::kMainManifest.bundle())) {}

bool ManifestFetch::transferring() const { return !_download->isDone(); }

bool ManifestFetch::transferFailed() const { return !_download->error().empty(); }

bool ManifestFetch::Step() {
    if (transferring()) return false;
    const DownloadBound& bound = DownloadBounds::kMainManifest;
    if (!_load) {
        if (transferFailed()) {
            _failure = _download->tooLarge() ? bound.refusal() : _download->error();
            return true;
        }
        try {
            _bundle = _download->assetBundle();
        } catch (const std::exception& error) {
            _failure = Format("Couldn't open {0}: {1}", bound.file, error.what());
        }
        if (!_bundle) return true;
        _load = _bundle->LoadAssetAsync(AssetBundleManifest::kAssetName, &ClassOf<AssetBundleManifest>());
    }
    if (!_load->isDone()) return false;
    // `manifest()` still reads the asset through `_load` after this, so false is passed: the
    // bundle goes, and what was loaded from it stays.
    _bundle->Unload(false);
    if (!manifest()) _failure = Format("{0} holds no readable {1}", bound.file, AssetBundleManifest::kFileName);
    return true;
}

std::shared_ptr<AssetBundleManifest> ManifestFetch::manifest() const {
    return _load ? _load->assetAs<AssetBundleManifest>() : nullptr;
}

}  // namespace kavrix
