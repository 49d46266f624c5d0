// The one place where bundles are named, requested, shared and unloaded: a component of the start scene that lives for
// the run. It holds the application's manifest and the patch host's, and nothing in it blocks.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "content/resources/request_file.h"
#include "engine/base/hash.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/behaviour.h"

namespace kavrix {

class AssetBundleManifest;

class AssetBundleManager : public Behaviour {
public:
    struct BundleInfo {
        std::string file;                      // as the manifest lists it
        std::shared_ptr<WWWBundleRef> wwwRef;  // while it is requested or loaded
    };

    // What a server check reports to the scripts' "ProcessBase.SetConnectCheckState".
    enum class CheckState { AppTooOld = 1, AppAccepted, BundlesChanged, CanReconnect, FetchFailed };

    static Handle<AssetBundleManager> Instance();

    // Takes the bundles' address from the current patch host.
    void InitABHostPath();
    // Loads the application's manifest. It is ready after a failure too; every bundle is then downloaded.
    void InitResourceMainManifest();
    bool IsResourceReady() const { return bResourcesReady; }
    // Drops every bundle with its assets, ends every request with an error, and loads the patch host's manifest.
    void InitMainManifest();
    bool IsReady() const { return bReady; }

    // Null, and no callback, for a name that the patch host's manifest does not list in lower case.
    std::shared_ptr<RequestFile> LoadAssetBundle(std::string_view name, CBAssetBundle cbFunc = nullptr);
    // The same on the run's manager; null also when there is none.
    static std::shared_ptr<RequestFile> Request(std::string_view name, CBAssetBundle cbFunc = nullptr) {
        return Instance() ? Instance()->LoadAssetBundle(name, std::move(cbFunc)) : nullptr;
    }

    // A manifest that is not loaded lists nothing, and the hash of what is not listed is zero.
    bool HaveBundleName(const std::string& bundleName) const;
    Hash128 GetBundleHash(const std::string& bundleName) const { return HashIn(_mainBundleManifest, bundleName); }
    Hash128 GetResourceBundleHash(const std::string& bundleName) const {
        return HashIn(_resourceBundleManifest, bundleName);
    }
    std::vector<std::string> GetBundleNames(std::string_view directory) const {
        return NamesIn(_mainBundleManifest, directory);
    }
    // By lower-case name.
    const OrderedMap<std::string, BundleInfo>& mapBundles() const { return _mapBundles; }

    // The checks against the patch host while the game runs. While one runs, both are refused without a report.
    void CheckAppVersion();
    void InitCheckMainManifest();
    bool IsChecking() const { return !_runningCheck.expired(); }
    Hash128 GetCheckBundleHash(const std::string& bundleName) const {
        return HashIn(_mainBundleManifest_forCheck, bundleName);
    }
    std::vector<std::string> GetCheckBundleNames(std::string_view directory) const {
        return NamesIn(_mainBundleManifest_forCheck, directory);
    }

    static void Describe(Type<AssetBundleManager>& type);

private:
    using Manifest = std::shared_ptr<AssetBundleManifest>;

    static Hash128 HashIn(const Manifest& manifest, const std::string& bundleName);
    static std::vector<std::string> NamesIn(const Manifest& manifest, std::string_view directory);

    void Awake() override;
    void Update() override;

    std::string ManifestAddress() const;
    Routine LoadResourceManifest();
    Routine LoadMainManifest();
    void DropBundles();

    std::shared_ptr<RequestFile> Enqueue(const std::string& name, CBAssetBundle cbFunc);
    RequestFile::Source BeginTransfer(const std::string& name, BundleInfo& info);
    void StartOldestRequest();
    void Sweep();

    // In server_checks.cpp.
    void StartCheck(Routine check);
    Routine CheckZvkVersion();
    Routine LoadCheckMainManifest();

    int _MaxDownLoadFiles = 2;
    std::string _url;
    Manifest _resourceBundleManifest;
    Manifest _mainBundleManifest;
    Manifest _mainBundleManifest_forCheck;
    RoutineHandle _resourceManifestLoad;
    RoutineHandle _mainManifestLoad;
    std::weak_ptr<void> _runningCheck;
    bool bResourcesReady = false;
    bool bReady = false;

    OrderedMap<std::string, BundleInfo> _mapBundles;
    std::deque<std::shared_ptr<RequestFile>> _waitRequesies;
    std::deque<std::shared_ptr<WWWBundleRef>> _sweepQueue;
};

}  // namespace kavrix
