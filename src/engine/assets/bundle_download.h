// Fetches a bundle off the frame; polled by whoever started it, and cancelled by letting go of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/hash.h"
#include "engine/web/transfer.h"

namespace kavrix {

class AssetBundle;

// How large a bundle that nothing vouches for may be: as it arrives, and with all of its files unpacked.
struct SizeBound {
    std::size_t packed;
    std::uint64_t unpacked;
};

class BundleDownload {
public:
    // Through the bundle cache: an entry with this hash serves; a missing or damaged one is fetched from the source.
    // Bytes that do not have the hash are an error, and are neither cached nor opened. The hash can only be checked
    // once all has arrived, so until then the size that the bundle is said to have (0 when nothing says) bounds it:
    // more than `LargestArrival` of it ends the transfer with an error, and nothing of it stays on the disk.
    static std::shared_ptr<BundleDownload> Cached(const DownloadSource& source, const std::string& bundleName,
                                                  const Hash128& hash, std::uint64_t statedSize);
    // What is stated may be a little older than the bundle, which may then come to half again its stated size and a
    // megabyte more. One whose size nobody states may have a gigabyte, far more than any bundle that a phone fetches.
    static std::uint64_t LargestArrival(std::uint64_t statedSize);
    // Into memory, unchecked and past the cache: for manifests, which nothing else vouches for. Bytes past the bound's
    // packed size are an error, and so is a bundle that would unpack to more than the rest allows.
    static std::shared_ptr<BundleDownload> Plain(const DownloadSource& source, const SizeBound& bound);

    virtual ~BundleDownload() = default;

    virtual const std::string& url() const = 0;
    virtual bool isDone() const = 0;
    virtual float progress() const = 0;
    // "" while it runs and when the bytes have arrived.
    virtual const std::string& error() const = 0;
    // It has ended with an error because the bytes went past their bound.
    virtual bool tooLarge() const { return false; }

    // Opens the bundle on the first call. Null while it runs and after an error; throws when the bytes are no bundle.
    std::shared_ptr<AssetBundle> assetBundle();

private:
    virtual std::shared_ptr<AssetBundle> Open() = 0;

    std::shared_ptr<AssetBundle> _bundle;
};

}  // namespace kavrix
