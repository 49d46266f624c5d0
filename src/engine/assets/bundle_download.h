// Fetches a bundle off the frame; polled by whoever started it, and cancelled by letting go of it.
#pragma once

#include <memory>
#include <string>

#include "engine/base/hash.h"
#include "engine/web/transfer.h"

namespace kavrix {

class AssetBundle;

class BundleDownload {
public:
    // Through the bundle cache: an entry with this hash serves; a missing or damaged one is fetched from the source.
    // Bytes that do not have the hash are an error, and are neither cached nor opened.
    static std::shared_ptr<BundleDownload> Cached(const DownloadSource& source, const std::string& bundleName,
                                                  const Hash128& hash);
    // Into memory, unchecked and past the cache: for manifests, which nothing else vouches for.
    static std::shared_ptr<BundleDownload> Plain(const DownloadSource& source);

    virtual ~BundleDownload() = default;

    virtual const std::string& url() const = 0;
    virtual bool isDone() const = 0;
    virtual float progress() const = 0;
    // "" while it runs and when the bytes have arrived.
    virtual const std::string& error() const = 0;

    // Opens the bundle on the first call. Null while it runs and after an error; throws when the bytes are no bundle.
    std::shared_ptr<AssetBundle> assetBundle();

private:
    virtual std::shared_ptr<AssetBundle> Open() = 0;

    std::shared_ptr<AssetBundle> _bundle;
};

}  // namespace kavrix
