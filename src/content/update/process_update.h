// The process between the title and the login: it makes sure of the storage permission, brings the content up to date,
// and starts the scripts. It takes one step a frame. Whatever fails ends in the error box, and with it the run.
#pragma once

#include "app/process/base_proc.h"
#include "content/update/download_tasks.h"
#include "content/update/loading_steps.h"

namespace kavrix {

class ProcessUpdate final : public CBaseProc {
public:
    enum class UpdateStep { None, WaitPermissionStep, ConfirmStep, ConfigStep, DownLoadStep, LoadingStep };

    ProcessUpdate() : CBaseProc(EProcID::ProcessUpdate) {}

    // The player's answer to the loading screen's box.
    void SetConfirmResult(int result) { _screen.iConfirmResult = result; }
    // For a failure that the steps cannot see: the error box, and the run ends once it has been read.
    void ShowError();

    static void Describe(Type<ProcessUpdate>& type);

private:
    bool V_Enter(const ArgList& args) override;
    void V_Update(float dTime) override;

    UpdateStep TakeStep();
    UpdateStep Begin();
    UpdateStep ConfigureCache();

    UpdateStep _stepUpdate = UpdateStep::None;
    bool bClearCacheShortCut = false;
    UpdateScreen _screen;
    DownloadTasks _downloads{_screen};
    LoadingSteps _loading;
};

}  // namespace kavrix
