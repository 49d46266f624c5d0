// The part of ResMgr that keeps the books for patching: which version of each bundle the cache holds, how large each
// download is, and from these what the next update has to fetch.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/hash.h"
#include "engine/base/ordered_map.h"

namespace kavrix {

class BundleLedger {
public:
    using BundleSizes = OrderedMap<std::string, std::int64_t>;  // bytes by bundle name

    // Hashes of the cached bundles. A text that is no hash counts as the zero hash.
    void UpdateBundleHash(const std::string& BundleName, Hash128 hash);
    void UpdateBundleHash(const std::string& BundleName, std::string_view sNewHash);
    bool CheckBundleHash(const std::string& BundleName, Hash128 hash) const;
    bool CheckBundleHash(const std::string& BundleName, std::string_view sNewHash) const;
    bool ParseBundleHashFromString(std::string_view sHashs);
    std::string ConvertBundleHashToString() const;

    // The patch host's size list. An entry whose size cannot be read is logged and left out, and the answer is false.
    bool ParseBundleSizeFromString(std::string_view text);
    bool UpdateBundleSize(const std::string& BundleName, const std::string& size);
    std::int64_t GetBundleSize(const std::string& BundleName) const;
    float GetBundleSizeinKB(const std::string& BundleName) const;

    // The next download.
    std::vector<std::string> GetNeedUpdateFileList(std::string_view sPath) const;
    // The same for "scene/", followed by the two map bundles, which every start requests.
    std::vector<std::string> GetSceneFileList() const;
    std::int64_t CheckSingleNeedDownloadFile(BundleSizes& NeedUpdateDatas, BundleSizes& NeedLoadDatas,
                                             const std::string& sBundleName, bool bSkipCount);
    void CheckAllNeedDownloadFiles(BundleSizes& NeedUpdateDatas, BundleSizes& NeedLoadDatas);

    // Its totals, the sizes in kilobytes. A folder counts as one download.
    float TotalNeedBundleSize() const { return _totals.toDownload / kKilobyte; }
    std::int64_t TotalNeedBundleBytes() const { return _totals.toDownload; }
    float TotalLoadBundleSize() const { return _totals.toLoad / kKilobyte; }
    float AvatarBundleSize() const { return _totals.avatar / kKilobyte; }
    float FXBundleSize() const { return _totals.effects / kKilobyte; }
    float SceneBundleSize() const { return _totals.scenes / kKilobyte; }
    // Sounds come as one bundle, so no download falls to their folder.
    float SoundBundleSize() const { return 0; }
    int NeedDownloadCount() const { return _totals.downloads; }
    int NeedLoadingCount() const { return _totals.loads; }

    // Whether this client holds what the manifest of the last reconnect check lists: one bundle, a folder, everything.
    bool CheckSingleMainBundleHash(const std::string& sBundleName) const;
    bool CheckInternalBundleHash(std::string_view sPath) const;
    bool CheckMainBundleHash() const;

private:
    static constexpr float kKilobyte = 1024;

    struct Totals {
        std::int64_t toDownload = 0, toLoad = 0, avatar = 0, effects = 0, scenes = 0;
        int downloads = 0, loads = 0;
    };

    bool Holds(const std::string& bundle, Hash128 hash) const;
    bool NeedsDownload(const std::string& bundle) const;

    OrderedMap<std::string, Hash128> _CachedBundleHash;
    std::unordered_map<std::string, std::int64_t> _CachedBundleSize;
    Totals _totals;
};

}  // namespace kavrix
