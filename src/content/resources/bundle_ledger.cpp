/*
 * Holds two tables by bundle name, hashes and sizes, both filled from texts of pairs, and compares
 * the hashes with the manifests of AssetBundleManager. NeedsDownload asks for the hash to
 * download, CheckSingleMainBundleHash for that of the reconnect check, and both decide through
 * Holds. CheckAllNeedDownloadFiles walks the bundles and adds up _totals, which the getters in the
 * header report. The sizes have to be parsed before that, because a bundle without a size counts
 * as 0 bytes.
 */
#include "content/resources/bundle_ledger.h"

#include <algorithm>
#include <array>

#include "content/resources/asset_bundle_manager.h"
#include "content/resources/resources_path.h"
#include "core/vq_debug.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace kavrix {
namespace {

// The start-up bundles that come before the folders, and the one that comes after them in a download. The reconnect
// check leaves the single sound bundle out: a changed one does not keep the client from reconnecting.
constexpr std::array kLeadingBundles{"unload", "customfont", "uitexture", "uifx", "icon", "design", "performance"};
constexpr const char* kSoundBundle = "sound";

// A terabyte: no real bundle comes near it, and no list of such sizes overflows a total.
constexpr std::int64_t kLargestBundle = std::int64_t{1} << 40;

// Both stored lists read "name:value,name:value"; one entry alone is no list.
template <class Take>
bool ParsePairs(std::string_view text, Take take) {
    const std::vector<std::string> entries = Split(text, ',');
    if (entries.size() < 2) return false;
    for (const std::string& entry : entries) {
        const std::size_t colon = entry.find(':');
        // Takes entries with exactly one colon. "a" and "a:1:2" are passed over, and the answer
        // stays true.
        if (colon != entry.npos && entry.find(':', colon + 1) == entry.npos) {
            take(entry.substr(0, colon), entry.substr(colon + 1));
        }
    }
    return true;
}

Hash128 HashFrom(std::string_view text) { return Hash128::Parse(text).value_or(Hash128{}); }

const AssetBundleManager& Bundles() { return *AssetBundleManager::Instance(); }

}  // namespace

void BundleLedger::UpdateBundleHash(const std::string& BundleName, Hash128 hash) {
    _CachedBundleHash[BundleName] = hash;
}

void BundleLedger::UpdateBundleHash(const std::string& BundleName, std::string_view sNewHash) {
    UpdateBundleHash(BundleName, HashFrom(sNewHash));
}

bool BundleLedger::CheckBundleHash(const std::string& BundleName, Hash128 hash) const {
    const auto found = _CachedBundleHash.find(BundleName);
    return found != _CachedBundleHash.end() && found->second == hash;
}

bool BundleLedger::CheckBundleHash(const std::string& BundleName, std::string_view sNewHash) const {
    return CheckBundleHash(BundleName, HashFrom(sNewHash));
}

bool BundleLedger::ParseBundleHashFromString(std::string_view sHashs) {
    // Emptied before parsing, so a text that ParsePairs turns down leaves no hashes at all rather
    // than the old ones.
    _CachedBundleHash.clear();
    return ParsePairs(sHashs, [this](const auto& name, const auto& hash) { UpdateBundleHash(name, hash); });
}

// Writes the "name:value" form that ParseBundleHashFromString reads. The comma goes in front of
// each entry but the first, so none trails, and an empty table gives an empty text.
std::string BundleLedger::ConvertBundleHashToString() const {
    std::string text;
    for (const auto& [name, hash] : _CachedBundleHash) {
        if (!text.empty()) text += ',';
        text.append(name).append(1, ':').append(hash.ToString());
    }
    return text;
}

bool BundleLedger::ParseBundleSizeFromString(std::string_view text) {
    _CachedBundleSize.clear();
    bool readable = true;
    // One bad size does not stop the walk; it only turns the answer false, and the entries after
    // it are still stored.
    const auto take = [&](const auto& name, const auto& size) { readable &= UpdateBundleSize(name, size); };
    // ParsePairs has to stand on the left: `readable` is settled only once it has run.
    return ParsePairs(text, take) && readable;
}

bool BundleLedger::UpdateBundleSize(const std::string& BundleName, const std::string& size) {
    // This entry travels in the size list but is no bundle. Its value goes to ResourcesPath as
    // text, without the number check, and never enters the size table.
    if (BundleName == "CDNVersion") {
        ResourcesPath::SetCDNVersion(size);
        return true;
    }
    const auto bytes = ParseInteger<std::int64_t>(size);
    // Zero and the limit itself pass. At 2^40 bytes each, it would take 2^23 bundles, over eight
    // million, to overflow a 64-bit total. A refused size leaves the table as it was.
    if (!bytes || *bytes < 0 || *bytes > kLargestBundle) {
        VQDebug::LogWarningFormat("The size of bundle {0} cannot be read: {1}", BundleName, size);
        return false;
    }
    _CachedBundleSize[BundleName] = *bytes;
    return true;
}

std::int64_t BundleLedger::GetBundleSize(const std::string& BundleName) const {
    const auto found = _CachedBundleSize.find(BundleName);
    return found == _CachedBundleSize.end() ? 0 : found->second;
}

float BundleLedger::GetBundleSizeinKB(const std::string& BundleName) const {
    // The division is done in integers, so only whole kilobytes remain: 1,535 bytes give 1. The
    // totals in the header divide as floats and keep the fraction.
    return static_cast<float>(GetBundleSize(BundleName) / 1024);
}

bool BundleLedger::Holds(const std::string& bundle, Hash128 hash) const {
    // Either match is enough: the hash that GetResourceBundleHash gives or the one recorded here.
    // A bundle without a record can pass only by the first.
    return hash == Bundles().GetResourceBundleHash(bundle) || CheckBundleHash(bundle, hash);
}

bool BundleLedger::NeedsDownload(const std::string& bundle) const {
    return !Holds(bundle, Bundles().GetBundleHash(bundle));
}

std::vector<std::string> BundleLedger::GetNeedUpdateFileList(std::string_view sPath) const {
    std::vector<std::string> names = Bundles().GetBundleNames(sPath);
    std::erase_if(names, [this](const std::string& name) { return !NeedsDownload(name); });
    return names;
}

std::vector<std::string> BundleLedger::GetSceneFileList() const {
    std::vector<std::string> names = GetNeedUpdateFileList(ResourcesPath::ScenePath());
    for (const std::string& map : {ResourcesPath::mpcPath(), ResourcesPath::naviPath()}) {
        // Added even when up to date, but not twice: a doubled name would have its bytes counted
        // twice in CheckAllNeedDownloadFiles.
        if (std::ranges::find(names, map) == names.end()) names.push_back(map);
    }
    return names;
}

std::int64_t BundleLedger::CheckSingleNeedDownloadFile(BundleSizes& NeedUpdateDatas, BundleSizes& NeedLoadDatas,
                                                       const std::string& sBundleName, bool bSkipCount) {
    const std::int64_t size = GetBundleSize(sBundleName);
    if (NeedsDownload(sBundleName)) {
        NeedUpdateDatas[sBundleName] = size;
        _totals.toDownload += size;
        if (!bSkipCount) ++_totals.downloads;
        return size;
    }
    if (!bSkipCount) {
        NeedLoadDatas[sBundleName] = size;
        _totals.toLoad += size;
        ++_totals.loads;
    }
    return 0;
}

void BundleLedger::CheckAllNeedDownloadFiles(BundleSizes& NeedUpdateDatas, BundleSizes& NeedLoadDatas) {
    const auto checkFolder = [&](const std::vector<std::string>& names) {
        std::int64_t bytes = 0;
        for (const auto& name : names) bytes += CheckSingleNeedDownloadFile(NeedUpdateDatas, NeedLoadDatas, name, true);
        // A folder with 30 changed bundles adds 30 entries and all their bytes, but one download.
        // The scene list always has the map bundles, so it counts even when they add 0 bytes.
        if (!names.empty()) ++_totals.downloads;
        return bytes;
    };
    // Only the totals start afresh. The caller's two maps are added to, and what they held before
    // stays.
    _totals = {};
    for (const char* name : kLeadingBundles) CheckSingleNeedDownloadFile(NeedUpdateDatas, NeedLoadDatas, name, false);
    _totals.avatar = checkFolder(GetNeedUpdateFileList(ResourcesPath::avatarPath()));
    _totals.effects = checkFolder(GetNeedUpdateFileList(ResourcesPath::effectPath()));
    _totals.scenes = checkFolder(GetSceneFileList());
    CheckSingleNeedDownloadFile(NeedUpdateDatas, NeedLoadDatas, kSoundBundle, false);
}

bool BundleLedger::CheckSingleMainBundleHash(const std::string& sBundleName) const {
    return Holds(sBundleName, Bundles().GetCheckBundleHash(sBundleName));
}

bool BundleLedger::CheckInternalBundleHash(std::string_view sPath) const {
    // A folder for which the manifest lists no names passes.
    return std::ranges::all_of(Bundles().GetCheckBundleNames(sPath),
                               [this](const std::string& name) { return CheckSingleMainBundleHash(name); });
}

bool BundleLedger::CheckMainBundleHash() const {
    const std::array folders{ResourcesPath::avatarPath(), ResourcesPath::effectPath(), ResourcesPath::ScenePath(),
                             ResourcesPath::soundPath()};
    // Stops at the first bundle that differs, and looks at the folders only when the leading
    // bundles all match.
    return std::ranges::all_of(kLeadingBundles, [this](const char* name) { return CheckSingleMainBundleHash(name); }) &&
           std::ranges::all_of(folders, [this](const auto& folder) { return CheckInternalBundleHash(folder); });
}

}  // namespace kavrix
