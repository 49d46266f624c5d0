// Fetches a manifest bundle and takes the manifest out of it. Its owner steps it once a frame, and says in the log why
// it ended without one: a missing copy in the application matters less than a host that fails.
#pragma once

#include <memory>
#include <string>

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
    // Why it has ended without a manifest; "" while it runs and once it has one.
    const std::string& failure() const { return _failure; }

private:
    std::shared_ptr<BundleDownload> _download;
    std::shared_ptr<AssetBundle> _bundle;
    std::shared_ptr<AssetRequest> _load;
    std::string _failure;
};

}  // namespace kavrix
