// Fetches a manifest bundle and takes the manifest out of it. Its owner steps it once a frame. A bundle past the bound
// of a main manifest is refused, and the log says so.
#pragma once

#include <memory>

namespace kavrix {

class AssetBundle;
class AssetBundleManifest;
class AssetRequest;
class BundleDownload;
class DownloadSource;

class ManifestFetch {
public:
    explicit ManifestFetch(const DownloadSource& source);

    // True once it has ended, with a manifest or without.
    bool Step();

    bool transferring() const;
    // Also when the bytes went past their bound.
    bool transferFailed() const;
    std::shared_ptr<AssetBundleManifest> manifest() const;

private:
    std::shared_ptr<BundleDownload> _download;
    std::shared_ptr<AssetBundle> _bundle;
    std::shared_ptr<AssetRequest> _load;
};

}  // namespace kavrix
