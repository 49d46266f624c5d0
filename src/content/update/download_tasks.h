// The update's first phase: it reads the patch host's lists and manifest, asks the player before a download, and has
// the start-up bundles fetched. A part of ProcessUpdate.
#pragma once

#include <memory>

#include "content/resources/patch_files.h"
#include "content/update/startup_bundles.h"

namespace kavrix {

class DownloadTasks {
public:
    explicit DownloadTasks(UpdateScreen& screen) : _screen(screen) {}

    // One step. True when every bundle is there and the cache's contents are noted in the settings.
    bool Update();

private:
    enum class TaskStep {
        None,
        LoadPatchList,
        WaitPatchList,
        LoadAppVersion,
        WaitAppVersion,
        GetResourceMainBundleManifest,
        WaitResourceMainBundleManifest,
        GetMainBundleManifest,
        WaitMainBundleManifest,
        LoadVersion,
        WaitVersion,
        LoadBundleSize,
        WaitBundleSize,
        CheckDownloadSize,
        WaitDownloadCheck,
        GetBundles,
        Completed,
    };

    // Each of these answers whether its step is over.
    bool TakeStep();
    bool Begin();
    bool StartFetch(int labelID, Routine (*fetch)(PatchFiles::Report));
    bool AwaitFetch(const char* name);
    bool AwaitPatchList();
    bool AwaitAppVersion();
    bool CheckDownloadSize();
    bool AwaitDownloadCheck();

    void Finish();

    UpdateScreen& _screen;
    TaskStep _step = TaskStep::None;
    std::shared_ptr<VersionState> _fetchState;  // shared with the fetch, which may outlive the process
    bool bWaitConfirm = false;
    PhaseTimer _timer{"ProcessUpdate"};
    StartupBundles _bundles{_screen, _timer};
};

}  // namespace kavrix
