// The bundle manager's checks against the patch host.
#include "app/lua/util.h"
#include "content/resources/asset_bundle_manager.h"
#include "content/resources/download_bounds.h"
#include "content/resources/manifest_fetch.h"
#include "content/resources/patch_files.h"
#include "content/resources/res_mgr.h"
#include "core/vq_debug.h"
#include "engine/web/reachability.h"
#include "engine/web/transfer.h"

namespace kavrix {
namespace {

using enum AssetBundleManager::CheckState;

// The state crosses over as a plain number, so reordering CheckState changes what the scripts
// receive.
void TellScripts(AssetBundleManager::CheckState state) {
    Util::CallMethod("ProcessBase", "SetConnectCheckState", nullptr, static_cast<int>(state));
}

// The token ends with the check, however that ends.
Routine HoldWhile(std::shared_ptr<void> token, Routine check) {
    const std::shared_ptr<void> held = std::move(token);
    co_await std::move(check);
}

}  // namespace

void AssetBundleManager::CheckAppVersion() { StartCheck(CheckZvkVersion()); }

void AssetBundleManager::InitCheckMainManifest() { StartCheck(LoadCheckMainManifest()); }

void AssetBundleManager::StartCheck(Routine check) {
    // One check at a time: a request made during another is dropped, and the scripts hear only the
    // result of the running one.
    if (IsChecking()) return;
    // What the bool holds does not matter; the token counts by how long it lives, and HoldWhile
    // keeps it in its own frame.
    std::shared_ptr<void> token = std::make_shared<bool>();
    _runningCheck = token;
    StartCoroutine(HoldWhile(std::move(token), std::move(check)));
}

Routine AssetBundleManager::CheckZvkVersion() {
    std::optional<std::string> text;
    co_await PatchFiles::FetchAppVersionList(text);
    // Three outcomes: no text, or text that gives no answer, is FetchFailed; true is AppAccepted;
    // false is AppTooOld.
    const std::optional<bool> accepted = text ? PatchFiles::AcceptsApplication(*text) : std::nullopt;
    TellScripts(!accepted ? FetchFailed : *accepted ? AppAccepted : AppTooOld);
}

Routine AssetBundleManager::LoadCheckMainManifest() {
    VQDebug::Log("LoadCheckMainManifest start : " + ManifestAddress());
    // The loop below steps the fetch once a frame and also gives up when the network goes away in
    // the middle of a transfer.
    ManifestFetch fetch(DownloadSource::Web(PatchFiles::FreshAddress(ManifestAddress())));
    while (!fetch.Step() && (!fetch.transferring() || Reachability::IsReachable())) co_await NextFrame();
    if (!fetch.manifest()) {
        // Still transferring after the loop can only mean that the network was lost, since a
        // finished fetch has left that state.
        const std::string why = fetch.transferring() ? "the network is not reachable" : fetch.failure();
        VQDebug::LogError(DownloadBounds::kMainManifest.failure(ManifestAddress(), why));
        TellScripts(FetchFailed);
        co_return;
    }
    // Goes into a member of its own for the check. Nothing is downloaded here; the scripts are
    // only told whether the bundles differ.
    _mainBundleManifest_forCheck = fetch.manifest();
    const bool unchanged = ResMgr::Instance().CheckMainBundleHash();
    VQDebug::Log(unchanged ? "=== LoadCheckMainManifest can reconnect ==="
                           : "=== LoadCheckMainManifest bundle need update ===");
    TellScripts(unchanged ? CanReconnect : BundlesChanged);
}

}  // namespace kavrix
