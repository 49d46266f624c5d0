#include "content/resources/manifest_fetch.h"

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/assets/bundle_download.h"
#include "engine/base/engine_log.h"

namespace kavrix {

ManifestFetch::ManifestFetch(const DownloadSource& source) : _download(BundleDownload::Plain(source)) {}

bool ManifestFetch::transferring() const { return !_download->isDone(); }

bool ManifestFetch::transferFailed() const { return !_download->error().empty(); }

bool ManifestFetch::Step() {
    if (transferring()) return false;
    if (!_load) {
        Guarded("opening a manifest", [this] { _bundle = _download->assetBundle(); });
        if (!_bundle) return true;
        _load = _bundle->LoadAssetAsync(AssetBundleManifest::kAssetName, &ClassOf<AssetBundleManifest>());
    }
    if (!_load->isDone()) return false;
    _bundle->Unload(false);
    return true;
}

std::shared_ptr<AssetBundleManifest> ManifestFetch::manifest() const {
    return _load ? _load->assetAs<AssetBundleManifest>() : nullptr;
}

}  // namespace kavrix
