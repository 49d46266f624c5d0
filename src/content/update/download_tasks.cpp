/*
 * Walks through the update at the start of the game as a fixed sequence of steps. Update tries the
 * current step once per call and moves on when it answers true, so a step that has to wait is
 * simply asked again. A fetch takes two steps: one starts the routine, the next polls _fetchState
 * for its result. A failure shows a message and answers false, which holds the sequence where it
 * is. The hashes are stored at the very end, once the bar is full.
 */
#include "content/update/download_tasks.h"

#include <filesystem>

#include "app/settings/config_mgr.h"
#include "content/resources/asset_bundle_manager.h"
#include "content/resources/disk_space.h"
#include "content/resources/res_mgr.h"
#include "content/resources/resources_path.h"
#include "content/update/update_hooks.h"
#include "core/vq_debug.h"
#include "engine/assets/bundle_cache.h"
#include "engine/base/application.h"
#include "engine/web/reachability.h"
#include "presentation/audio/music_proxy.h"
#include "ui/windows/wnd_form_loading_screen.h"

namespace kavrix {
namespace {

constexpr int kCheckingLabel = 1;
constexpr int kSizesLabel = 3;

AssetBundleManager& Bundles() {
    const auto manager = AssetBundleManager::Instance();
    if (!manager) throw std::runtime_error("the start scene has no AssetBundleManager");
    return *manager;
}

// Passes the answer through, and fills the bar only when the step is really over.
bool FillIf(bool done) {
    if (done) UpdateScreen::Fill();
    return done;
}

// The cache's folder is made with its first entry; until then its file system is that of the nearest folder above it.
// Where the platform cannot tell the free space, the download goes ahead.
bool HasRoomFor(std::int64_t bytes) {
    if (bytes <= 0) return true;
    std::filesystem::path folder = BundleCache::directory();
    // With an error_code, exists does not throw, and a folder that cannot be examined counts as
    // missing. The climb goes from /a/b/cache to /a/b and /a and ends at the root at the latest.
    std::error_code missing;
    while (!std::filesystem::exists(folder, missing) && folder.has_relative_path()) folder = folder.parent_path();
    const std::int64_t free = DiskSpace::GetFreeSpace(folder);
    // A download that fits exactly is let through.
    if (free < 0 || bytes <= free) return true;
    VQDebug::LogErrorFormat(
        "==== Error, No space for the download: it needs {0} bytes, and {1} has {2} bytes free ====", bytes,
        folder.string(), free);
    return false;
}

}  // namespace

bool DownloadTasks::Update() {
    if (_step == TaskStep::Completed) {
        // Finish runs on every call made here with a full bar, so the caller has to stop at the
        // first true.
        if (UpdateScreen::IsFull()) Finish();
        return UpdateScreen::IsFull();
    }
    // The next step is the next number, so the order of TaskStep is the order of the update, and
    // its values must follow each other without gaps.
    if (TakeStep()) _step = static_cast<TaskStep>(static_cast<int>(_step) + 1);
    return false;
}

bool DownloadTasks::TakeStep() {
    using enum TaskStep;
    switch (_step) {
        case None: return Begin();
        case LoadPatchList: return StartFetch(kCheckingLabel, PatchFiles::LoadPatchList);
        case WaitPatchList: return AwaitPatchList();
        case LoadAppVersion: return StartFetch(kCheckingLabel, PatchFiles::LoadZvkVersion);
        case WaitAppVersion: return AwaitAppVersion();
        case GetResourceMainBundleManifest:
            UpdateScreen::SetBar(0);
            Bundles().InitResourceMainManifest();
            return true;
        case WaitResourceMainBundleManifest: return FillIf(Bundles().IsResourceReady());
        case GetMainBundleManifest:
            _timer.Start();
            UpdateScreen::Label(kCheckingLabel);
            Bundles().InitMainManifest();
            return true;
        case WaitMainBundleManifest: return FillIf(Bundles().IsReady());
        // The time is taken as the next step begins, so "MainBundle" covers the manifest steps
        // before this one; "Version" works the same way.
        case LoadVersion: _timer.TakeCostTime("MainBundle"); return StartFetch(kCheckingLabel, PatchFiles::LoadVersion);
        case WaitVersion: return AwaitFetch("LoadVersionState");
        case LoadBundleSize: _timer.TakeCostTime("Version"); return StartFetch(kSizesLabel, PatchFiles::LoadBundleSize);
        case WaitBundleSize: return AwaitFetch("LoadBundleSizeState");
        // `this->` is needed: the using enum above brings in an enumerator of the same name, which
        // hides the method.
        case CheckDownloadSize: return this->CheckDownloadSize();
        case WaitDownloadCheck: return AwaitDownloadCheck();
        case GetBundles: return _bundles.Update();
        case Completed: break;
    }
    return false;
}

bool DownloadTasks::Begin() {
    if (!WndForm_LoadingScreen::Instance()) throw std::runtime_error("the loading screen could not be opened");
    // Each false leaves the step at None, so the next Update runs Begin again from the top.
    if (!WndForm_LoadingScreen::ready()) return false;
    // A screen that is still fading out cannot be shown yet.
    WndForm_LoadingScreen::SetShowLoading(true);
    if (!WndForm_LoadingScreen::showLoading()) return false;
    if (Reachability::IsReachable()) {
        if (const auto music = MusicProxy::main()) music->Play("music_001");
        return true;
    }
    VQDebug::LogError("==== No Network, Just Quit！！ ====");
    _screen.ShowError();
    return false;
}

bool DownloadTasks::StartFetch(int labelID, Routine (*fetch)(PatchFiles::Report)) {
    UpdateScreen::Label(labelID);
    // Each fetch gets a state of its own, shared with the report. A late report from an earlier
    // routine writes to its own object, and the memory lives as long as the routine needs it.
    _fetchState = std::make_shared<VersionState>(VersionState::NotDone);
    const auto report = [state = _fetchState](VersionState result) { *state = result; };
    UpdateHooks::Instance().routineHost()->StartCoroutine(fetch(report));
    return true;
}

bool DownloadTasks::AwaitFetch(const char* name) {
    // NotDone waits and Done moves on; any other state counts as a failure, and the step is not
    // left.
    if (*_fetchState == VersionState::NotDone) return false;
    if (*_fetchState == VersionState::Done) return FillIf(true);
    VQDebug::LogErrorFormat("==== Error, {0} Error ====", name);
    _screen.ShowError();
    return false;
}

bool DownloadTasks::AwaitPatchList() {
    if (!AwaitFetch("LoadPatchList")) return false;
    // An empty version would match an old record that has no version either, and must not lead to
    // the update message.
    if (ResourcesPath::IsOldVersion() && !ResourcesPath::CurVersion().empty()) {
        _screen.ShowUpdate(ResourcesPath::PatchDataOld()->PatchAndroidVersion);
        return false;
    }
    Bundles().InitABHostPath();
    return true;
}

bool DownloadTasks::AwaitAppVersion() {
    // Tested first, because AwaitFetch would treat UpdateApp as a failed fetch.
    if (*_fetchState != VersionState::UpdateApp) return AwaitFetch("LoadAppVersion");
    UpdateScreen::Fill();
    _screen.ShowUpdate("market://details?id=" + Application::settings().identifier);
    return false;
}

bool DownloadTasks::CheckDownloadSize() {
    const float kilobytes = _bundles.Plan();
    if (!HasRoomFor(ResMgr::Instance().TotalNeedBundleBytes())) {
        _screen.ShowError();
        return false;
    }
    // With nothing to download no question is asked, and AwaitDownloadCheck passes at once.
    bWaitConfirm = kilobytes > 0;
    if (bWaitConfirm) _screen.AskToDownload(kilobytes);
    return true;
}

bool DownloadTasks::AwaitDownloadCheck() {
    if (!bWaitConfirm) return true;
    // Cancelling is not confirming, so after QuitApp the step still answers false and no download
    // starts.
    if (_screen.iConfirmResult == UpdateScreen::kCancelled) WndForm::QuitApp();
    if (_screen.iConfirmResult != UpdateScreen::kConfirmed) return false;
    // IsInstalled is set in Finish, so this plays only until a first update has been completed.
    if (!ConfigMgr::Instance().GetConfigVarBool(ConfigVar::IsInstalled)) {
        WndForm_LoadingScreen::Instance()->PlayNextQandA();
    }
    return true;
}

// Only now are the hashes stored: a run that ends early leaves those of the last complete update.
void DownloadTasks::Finish() {
    _timer.LogAll();
    ConfigMgr& settings = ConfigMgr::Instance();
    // Both values are set before the single save, so the hashes and the installed mark are written
    // together.
    settings.SetConfigVarStr(ConfigVar::CachedBundleHash, ResMgr::Instance().ConvertBundleHashToString());
    settings.SetConfigVarBool(ConfigVar::IsInstalled, true);
    settings.ConfigVarSave();
    WndForm_LoadingScreen::Instance()->PlayEnd();
}

}  // namespace kavrix
