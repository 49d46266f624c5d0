/*
 * Downloads bundles in two ways behind one polled interface. The cached way hashes the cache entry
 * on a worker, then either reads the archive's index from it or first transfers the bundle into
 * the cache. The plain way collects the bytes in memory. In both, assetBundle creates the bundle
 * when it is first asked for after a successful end.
 */
#include "engine/assets/bundle_download.h"

#include <algorithm>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_cache.h"
#include "engine/assets/zip_archive.h"
#include "engine/base/format.h"
#include "engine/base/jobs.h"
#include "engine/web/download.h"

namespace kavrix {
namespace {

// The packed bound limits the transfer, while the unpacked one is handed to the archive when the
// bundle is opened.
class PlainDownload : public BundleDownload {
public:
    PlainDownload(const DownloadSource& source, const SizeBound& bound)
        : _download(source, bound.packed), _largestUnpacked(bound.unpacked) {}

    const std::string& url() const override { return _download.url(); }
    bool isDone() const override { return _download.isDone(); }
    float progress() const override { return _download.progress(); }
    const std::string& error() const override { return _download.error(); }
    bool tooLarge() const override { return _download.tooLarge(); }

private:
    std::shared_ptr<AssetBundle> Open() override {
        return std::make_shared<AssetBundle>(std::make_shared<ZipArchive>(_download.bytes(), _largestUnpacked));
    }

    Download _download;
    std::uint64_t _largestUnpacked;
};

class CachedDownload : public BundleDownload, public std::enable_shared_from_this<CachedDownload> {
public:
    CachedDownload(DownloadSource source, std::string bundleName, const Hash128& hash, std::uint64_t statedSize)
        : _source(std::move(source)), _bundleName(std::move(bundleName)), _hash(hash), _statedSize(statedSize) {}

    // The worker reports an entry that cannot serve by throwing: any message leads to Fetch, and
    // an empty one to ReadIndex. It works on copies of the path and the hash, since the download
    // may be let go of meanwhile.
    void CheckCache() {
        Background(
            [entry = _entry, hash = _hash] {
                if (Hash128::OfFile(entry) == hash) return;
                std::error_code ignored;
                std::filesystem::remove(entry, ignored);
                throw std::runtime_error("missing or damaged");
            },
            [this](const std::string& miss) { miss.empty() ? ReadIndex() : Fetch(); });
    }

    const std::string& url() const override { return _source.address(); }
    bool isDone() const override { return _done; }
    // Stays at 0 while the entry is checked, so a bundle that the cache can serve goes from 0
    // straight to 1.
    float progress() const override { return _done ? 1.f : _transfer ? _transfer->progress() : 0.f; }
    const std::string& error() const override { return _error; }
    bool tooLarge() const override { return _tooLarge; }

private:
    void Fetch() {
        const std::uint64_t largest = LargestArrival(_statedSize);
        const auto onEnd = [this, largest](const TransferResult& result) {
            _tooLarge = result.tooLarge;
            _error = _tooLarge ? Refusal(largest) : result.error;
            // A successful transfer is not the end yet, because the index must still be read;
            // `_done` is set here just for an error.
            _done = !_error.empty();
            if (!_done) ReadIndex();
        };
        _transfer.emplace(_source, BundleCache::Receive(_bundleName, _hash), onEnd, largest);
    }

    std::string Refusal(std::uint64_t largest) const {
        const std::string refused = Format("Refused the bundle {0}: more than {1} bytes arrived", _bundleName, largest);
        return _statedSize ? Format("{0}, and its stated size is {1}", refused, _statedSize)
                           : refused + ", and nothing states its size";
    }

    // Once it is open, the bundle no longer depends on its entry, which may be cleared or replaced.
    void ReadIndex() {
        // The worker fills a box that it shares with this object, so the box is still there if the
        // download goes away first.
        Background([entry = _entry, archive = _archive] { *archive = std::make_shared<ZipArchive>(entry); },
                   [this](const std::string& error) {
                       // Kept apart from `_error`: the bytes did arrive, so error() stays empty
                       // and assetBundle throws this message instead of returning null.
                       _unreadable = error;
                       _done = true;
                   });
    }

    std::shared_ptr<AssetBundle> Open() override {
        if (!_unreadable.empty()) throw std::runtime_error(_unreadable);
        return std::make_shared<AssetBundle>(*_archive);
    }

    // `finish` runs only if this download is still wanted.
    void Background(Jobs::Work work, Jobs::Finish finish) {
        Jobs::Run(std::move(work), [self = weak_from_this(), finish = std::move(finish)](const std::string& error) {
            // The pin also keeps the download alive until `finish` has returned.
            if (const auto pin = self.lock()) finish(error);
        });
    }

    DownloadSource _source;
    std::string _bundleName;
    Hash128 _hash;
    std::uint64_t _statedSize;
    // Computed from `_bundleName` and `_hash`, which must stay declared above it to be initialized
    // first.
    std::filesystem::path _entry = BundleCache::EntryPath(_bundleName, _hash);
    std::optional<Transfer> _transfer;
    // A worker fills it.
    std::shared_ptr<std::shared_ptr<Archive>> _archive = std::make_shared<std::shared_ptr<Archive>>();
    std::string _error;
    std::string _unreadable;
    bool _tooLarge = false;
    bool _done = false;
};

}  // namespace

std::shared_ptr<BundleDownload> BundleDownload::Cached(const DownloadSource& source, const std::string& bundleName,
                                                       const Hash128& hash, std::uint64_t statedSize) {
    const auto download = std::make_shared<CachedDownload>(source, bundleName, hash, statedSize);
    // Not done in the constructor, where weak_from_this is still empty and the results of the
    // background work would be dropped.
    download->CheckCache();
    return download;
}

std::uint64_t BundleDownload::LargestArrival(std::uint64_t statedSize) {
    constexpr std::uint64_t kMegabyte = 1 << 20, kUnstated = 1024 * kMegabyte;
    // Far past any real bundle, and far from overflowing the sum.
    constexpr std::uint64_t kLargestStated = std::uint64_t{1} << 48;
    const std::uint64_t stated = std::min(statedSize, kLargestStated);
    // A stated 10 megabytes allow 10 + 5 + 1 = 16; a stated 0 allows 1024.
    return stated ? stated + stated / 2 + kMegabyte : kUnstated;
}

std::shared_ptr<BundleDownload> BundleDownload::Plain(const DownloadSource& source, const SizeBound& bound) {
    return std::make_shared<PlainDownload>(source, bound);
}

std::shared_ptr<AssetBundle> BundleDownload::assetBundle() {
    // If Open throws, `_bundle` stays null, so a later call tries again.
    if (!_bundle && isDone() && error().empty()) _bundle = Open();
    return _bundle;
}

}  // namespace kavrix
