/*
 * Serves bundle requests by name from the patch host's manifest, taking the application's own copy
 * of a bundle where the two manifests agree on it. LoadAssetBundle() queues a request for the
 * bundle and for its dependencies, and requests for the same bundle share one WWWBundleRef through
 * _mapBundles. Update() starts queued requests, oldest first, and then looks for shared states
 * that have expired. InitMainManifest() has to run, and its load to end, before requests are
 * accepted; running it again drops everything held so far.
 */
#include "content/resources/asset_bundle_manager.h"

#include "content/content_hooks.h"
#include "content/design/game_data.h"
#include "content/resources/download_bounds.h"
#include "content/resources/manifest_fetch.h"
#include "content/resources/patch_files.h"
#include "content/resources/res_mgr.h"
#include "content/resources/resources_path.h"
#include "core/vq_debug.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/assets/bundle_download.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

// A request keeps its place while it waits for its dependencies, which need one of their own.
constexpr int kFewestPlaces = 2;
// With 35 states held, a full round of expiry checks takes four frames.
constexpr std::size_t kStatesSweptPerFrame = 10;

struct CurrentManager {
    Handle<AssetBundleManager> instance;
};

DownloadSource BuiltInCopy(const std::string& name) { return DownloadSource::StreamingAsset("BundleData/" + name); }

}  // namespace

Handle<AssetBundleManager> AssetBundleManager::Instance() { return PerRun<CurrentManager>().instance; }

void AssetBundleManager::Awake() {
    DontDestroyOnLoad(gameObject());
    PerRun<CurrentManager>().instance = this;
    InitABHostPath();
}

void AssetBundleManager::InitABHostPath() {
    _url = ResourcesPath::PatchHost();
    // A host given with or without its final slash leads to the same address.
    if (!_url.ends_with('/')) _url += '/';
    _url += ResourcesPath::GetAbPath();
}

std::string AssetBundleManager::ManifestAddress() const { return _url + ResourcesPath::GetPlatformName(); }

void AssetBundleManager::InitResourceMainManifest() {
    bResourcesReady = false;
    // An earlier load is stopped so that it cannot set its manifest and the ready flag while the
    // new one is still running.
    _resourceManifestLoad.Stop();
    _resourceManifestLoad = StartCoroutine(LoadResourceManifest());
}

Routine AssetBundleManager::LoadResourceManifest() {
    const DownloadSource source = BuiltInCopy(ResourcesPath::GetPlatformName());
    VQDebug::LogWarningFormat("AssetBundleManager::LoadResourceManifest Load Main Manifest FullPath: {0}",
                              source.address());
    ManifestFetch fetch(source);
    while (!fetch.Step()) co_await NextFrame();
    // An application may ship without bundles of its own; one whose manifest is damaged is broken.
    if (fetch.transferFailed()) {
        VQDebug::LogFormat("==== StreamingAssets Main Bundle Path Error ==== {0}", fetch.failure());
    } else if (!fetch.failure().empty()) {
        VQDebug::LogError(DownloadBounds::kMainManifest.failure(source.address(), fetch.failure()));
    }
    _resourceBundleManifest = fetch.manifest();
    bResourcesReady = true;
}

void AssetBundleManager::InitMainManifest() {
    // With the flag down, Update() neither starts requests nor sweeps until the new manifest has
    // filled the table.
    bReady = false;
    ResMgr::Instance().ClearAsset();
    DropBundles();
    ContentSubscription::Raise(ContentEvent::BundlesDropped);
    GameData::Instance().ReleaseDesignBundle();
    _mainManifestLoad.Stop();
    _mainManifestLoad = StartCoroutine(LoadMainManifest());
}

void AssetBundleManager::DropBundles() {
    // The table goes first because Enqueue() refuses a name that is not in it. A callback that
    // asks for a bundle while the queue is drained below therefore cannot refill it, and the loop
    // ends.
    _mapBundles.clear();
    for (const auto& state : std::exchange(_sweepQueue, {})) state->Clear();
    // They find their bundles cleared and end at once, so that neither their owners nor their parents wait for ever.
    while (!_waitRequesies.empty()) StartOldestRequest();
}

Routine AssetBundleManager::LoadMainManifest() {
    VQDebug::Log("LoadMainManifest : " + ManifestAddress());
    ManifestFetch fetch(DownloadSource::Web(PatchFiles::FreshAddress(ManifestAddress())));
    while (!fetch.Step()) co_await NextFrame();
    // Without this manifest no bundle can be named, so the application is told to quit and bReady
    // stays false.
    if (!fetch.manifest()) {
        VQDebug::LogErrorFormat("==== Main Bundle Path Error ==== {0}",
                                DownloadBounds::kMainManifest.failure(ManifestAddress(), fetch.failure()));
        ContentHooks::Instance().quitApp();
        co_return;
    }
    _mainBundleManifest = fetch.manifest();
    // A bundle listed as "Maps/A" gets the key "maps/a" but keeps "Maps/A" as its file, which is
    // the spelling the download address needs.
    for (const std::string& file : _mainBundleManifest->GetAllAssetBundles()) _mapBundles[ToLower(file)].file = file;
    bReady = true;
}

bool AssetBundleManager::HaveBundleName(const std::string& bundleName) const {
    return _mainBundleManifest && _mainBundleManifest->Contains(bundleName);
}

Hash128 AssetBundleManager::HashIn(const Manifest& manifest, const std::string& bundleName) {
    return manifest ? manifest->GetAssetBundleHash(bundleName) : Hash128{};
}

std::vector<std::string> AssetBundleManager::NamesIn(const Manifest& manifest, std::string_view directory) {
    return manifest ? manifest->GetAssetBundlesStartingWith(directory) : std::vector<std::string>{};
}

std::shared_ptr<RequestFile> AssetBundleManager::LoadAssetBundle(std::string_view name, CBAssetBundle cbFunc) {
    const std::string bundleName = ToLower(name);
    // The bundle's own request is queued ahead of its dependencies, so it starts first and holds
    // its place while they load.
    std::shared_ptr<RequestFile> request = Enqueue(bundleName, std::move(cbFunc));
    if (!request) return nullptr;
    for (const std::string& dependency : _mainBundleManifest->GetAllDependencies(bundleName)) {
        // Dependencies get no callback of their own, and one that Enqueue() refuses is left out
        // and not waited for.
        if (auto needed = Enqueue(ToLower(dependency), nullptr)) request->AddDependency(std::move(needed));
    }
    return request;
}

std::shared_ptr<RequestFile> AssetBundleManager::Enqueue(const std::string& name, CBAssetBundle cbFunc) {
    // Both checks are needed: during a reload the old manifest still lists the name, but the table
    // is already empty and the request is refused.
    if (!HaveBundleName(name) || !_mapBundles.contains(name)) return nullptr;
    BundleInfo& info = _mapBundles[name];
    if (info.wwwRef) VQDebug::LogFormat("RequestFile already download: {0}", _url + info.file);
    // BeginTransfer() fills info.wwwRef, so it has to run before the next line passes that state
    // to the request. A state already there is shared and no second transfer begins.
    const RequestFile::Source source = info.wwwRef ? RequestFile::Source::Shared : BeginTransfer(name, info);
    return _waitRequesies.emplace_back(std::make_shared<RequestFile>(info.wwwRef, source, std::move(cbFunc)));
}

RequestFile::Source AssetBundleManager::BeginTransfer(const std::string& name, BundleInfo& info) {
    const Hash128 hash = GetBundleHash(name);
    // The application's copy is used only if both manifests give the same hash. A bundle that is
    // not listed hashes to zero, and the validity check keeps two zeros from counting as a match.
    const bool builtIn = hash.isValid() && hash == GetResourceBundleHash(name);
    const DownloadSource source =
        builtIn ? BuiltInCopy(name)
                : DownloadSource::Web(Format("{0}?v={1}", _url + info.file, ResourcesPath::CDNVersion()));
    if (builtIn) {
        VQDebug::LogFormat("=== RequestFile StreamingAssets is: {0}", name);
        VQDebug::LogFormat("=== RequestFile StreamingAssets FullPath is: {0}", source.address());
    } else {
        VQDebug::Log("=== RequestFile URL is: " + source.address());
    }
    // The size list's entry bounds the transfer: the manifest lists no sizes.
    const auto listedSize = static_cast<std::uint64_t>(ResMgr::Instance().GetBundleSize(name));
    info.wwwRef = std::make_shared<WWWBundleRef>(info.file, BundleDownload::Cached(source, name, hash, listedSize));
    // Each state enters the sweep queue once, when its transfer begins; requests that share it
    // later add nothing here.
    _sweepQueue.push_back(info.wwwRef);
    return builtIn ? RequestFile::Source::StreamingAssets : RequestFile::Source::PatchHost;
}

void AssetBundleManager::Update() {
    if (!bReady) return;
    // A setting of 0 or 1 still gives two places, and a setting of 5 gives five.
    const int places = std::max(_MaxDownLoadFiles, kFewestPlaces);
    // What a callback asks for in this loop waits for the next frame, so one that always asks again cannot hang it.
    for (std::size_t waiting = _waitRequesies.size(); waiting > 0; --waiting) {
        // The count was taken before the loop, but a callback can empty the queue meanwhile, for
        // instance through InitMainManifest(), so emptiness is checked on every turn.
        if (_waitRequesies.empty() || RequestFile::nRequestedFiles() >= places) break;
        StartOldestRequest();
    }
    Sweep();
}

void AssetBundleManager::StartOldestRequest() {
    Routine fetch = _waitRequesies.front()->FetchFile();
    // The request leaves the queue before its routine is started, so whatever that routine sets
    // off may add to the queue or empty it without the wrong entry being removed.
    _waitRequesies.pop_front();
    StartCoroutine(std::move(fetch));
}

void AssetBundleManager::Sweep() {
    // The limit is fixed before the loop, so a state put back at the end is not checked twice in
    // one frame: with three states held, three are checked.
    for (std::size_t left = std::min(_sweepQueue.size(), kStatesSweptPerFrame); left > 0; --left) {
        std::shared_ptr<WWWBundleRef> state = std::move(_sweepQueue.front());
        _sweepQueue.pop_front();
        if (state->CheckExpired()) {
            // Only the shared state is let go. The entry stays, so the next request for this
            // bundle begins a new transfer. The key is the file name in lower case, as when the
            // table was filled.
            _mapBundles[ToLower(state->file())].wwwRef = nullptr;
        } else {
            _sweepQueue.push_back(std::move(state));
        }
    }
}

void AssetBundleManager::Describe(Type<AssetBundleManager>& type) {
    type.Extends<Behaviour>().Field("_MaxDownLoadFiles", &AssetBundleManager::_MaxDownLoadFiles, Stored);
}

}  // namespace kavrix
