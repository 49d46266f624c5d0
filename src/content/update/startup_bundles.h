// Requests the bundles that every start needs, one after the other, hands each to its owner, and shows the progress.
// The bundle manager decides whether one comes from the cache, the application or the patch host. A part of
// DownloadTasks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/resources/bundle_ledger.h"
#include "content/update/phase_timer.h"
#include "content/update/update_screen.h"

namespace kavrix {

class RequestFile;

class StartupBundles {
public:
    struct Stage;

    StartupBundles(UpdateScreen& screen, PhaseTimer& timer) : _screen(screen), _timer(timer) {}

    // Works out what has to be downloaded, and answers its size in kilobytes.
    float Plan();
    // One step. True when the last bundle is there.
    bool Update();

private:
    void BeginStage(const Stage& stage);
    void Request(const Stage& stage);
    bool AwaitRequest(const Stage& stage);
    void TakeBundle(const Stage& stage);

    // For a stage of one bundle, and of a folder.
    void CheckFakeProgress(const Stage& stage, bool bDone);
    void ShowFolderProgress(const Stage& stage, float unfinished) const;
    void ShowTotals(int barTextID, float unfinished = 0) const;
    float GetNextFakeProgress();

    const std::string& currentName() const { return WaitReqBundleNames[ProcessReqBundleIndex]; }

    UpdateScreen& _screen;
    PhaseTimer& _timer;
    BundleLedger::BundleSizes NeedUpdateDatas;

    std::size_t _stage = 0;
    bool _stageBegun = false;
    std::vector<std::string> WaitReqBundleNames;
    std::size_t ProcessReqBundleIndex = 0;
    std::shared_ptr<RequestFile> CurReq;

    // In kilobytes: the present bundle (0 unless it counts as a download), all finished ones, those of this stage.
    float _CurrentDownloadSize = 0;
    float _DownloadedSize = 0;
    float _DownloadedSubSize = 0;
    int _DownloadedCount = 0;
    float _fFakeProgress = 0;
};

}  // namespace kavrix
