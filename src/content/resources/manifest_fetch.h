// Fetches a manifest bundle and takes the manifest out of it. Its owner steps it once a frame.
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
    bool transferFailed() const;
    std::shared_ptr<AssetBundleManifest> manifest() const;

private:
    std::shared_ptr<BundleDownload> _download;
    std::shared_ptr<AssetBundle> _bundle;
    std::shared_ptr<AssetRequest> _load;
};

}  // namespace kavrix
