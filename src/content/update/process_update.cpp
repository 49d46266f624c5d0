/*
 * Drives the update as a state machine in which each step answers the next one. Without the
 * permission it moves between ConfirmStep and WaitPermissionStep and never reaches the later
 * steps; with it, the cache is configured, the downloads run and then the loading steps, until the
 * process is switched to the login. An exception in a step ends in the error box.
 */
#include "content/update/process_update.h"

#include "app/services/device_reports.h"
#include "app/settings/config_general.h"
#include "app/settings/config_mgr.h"
#include "content/resources/res_mgr.h"
#include "content/resources/resources_path.h"
#include "content/update/permission_comp.h"
#include "content/update/permission_prompts.h"
#include "content/update/storage_permission.h"
#include "content/update/update_hooks.h"
#include "engine/assets/bundle_cache.h"
#include "engine/base/engine_log.h"
#include "engine/reflect/type.h"
#include "ui/windows/wnd_form_loading_screen.h"

namespace kavrix {
namespace {

constexpr std::string_view kClearCacheShortcut = "ShortCut1";

// Called only on the permission path, so a scene without the panel does no harm when the
// permission is already granted.
PermissionComp& Panel() {
    const Handle<PermissionComp> panel = UpdateHooks::Instance().permissionPanel();
    if (!panel) throw std::runtime_error("the storage permission is needed, but the start scene has no PermissionComp");
    return *panel;
}

}  // namespace

bool ProcessUpdate::V_Enter(const ArgList&) {
    UpdateHooks::Instance().loadLoadingScreens();
    return true;
}

void ProcessUpdate::V_Update(float) {
    // Quitting and closing are looked at before the steps, so no step runs while either is under
    // way.
    if (WndForm::WaitQuitApp()) return;
    if (_screen.IsClosing()) return _screen.WaitCloseCheck();
    // When TakeStep throws, the assignment does not happen and _stepUpdate keeps the step that
    // failed.
    if (!Guarded("ProcessUpdate", [this] { _stepUpdate = TakeStep(); })) ShowError();
}

void ProcessUpdate::ShowError() {
    WndForm_LoadingScreen::SetShowLoading(true);
    _screen.ShowError();
}

ProcessUpdate::UpdateStep ProcessUpdate::TakeStep() {
    using enum UpdateStep;
    switch (_stepUpdate) {
        case None: return Begin();
        case WaitPermissionStep: return PermissionPrompts::ShowAnswer(Panel()) ? ConfirmStep : WaitPermissionStep;
        case ConfirmStep: return PermissionPrompts::TakeClicks(Panel()) ? WaitPermissionStep : ConfirmStep;
        case ConfigStep: return ConfigureCache();
        case DownLoadStep: return _downloads.Update() ? LoadingStep : DownLoadStep;
        case LoadingStep:
            // The step does not change after the switch; it is SwitchProc that ends this process's
            // work.
            if (_loading.Update()) SwitchProc(EProcID::ProcessLoginGame);
            break;
    }
    return _stepUpdate;
}

ProcessUpdate::UpdateStep ProcessUpdate::Begin() {
    bClearCacheShortCut = DeviceReports::Current().GetShortcutType() == kClearCacheShortcut;
    if (StoragePermission::Current().iConfirm_READ_EXTERNAL_STORAGE == StoragePermission::kGranted) {
        return UpdateStep::ConfigStep;
    }
    PermissionPrompts::ShowFirst(Panel());
    return UpdateStep::ConfirmStep;
}

ProcessUpdate::UpdateStep ProcessUpdate::ConfigureCache() {
    ConfigMgr& settings = ConfigMgr::Instance();
    // The shortcut's flag is lowered by the test itself and the setting below, so the cache is
    // cleared once. The step then repeats, finds both off and goes on with an empty hash list.
    if (std::exchange(bClearCacheShortCut, false) || settings.GetConfigVarBool(ConfigVar::ClearCache)) {
        BundleCache::Clear();
        // The noted hashes describe what the cache holds, so they are emptied with it; otherwise
        // the settings would still list bundles that are gone.
        settings.SetConfigVarStr(ConfigVar::CachedBundleHash, "");
        settings.SetConfigVarBool(ConfigVar::ClearCache, false);
        settings.ConfigVarSave();
        return UpdateStep::ConfigStep;
    }
    // The ledger needs the noted hashes and the path its version before DownLoadStep, where both
    // come into use.
    ResMgr::Instance().ParseBundleHashFromString(settings.GetConfigVarStr(ConfigVar::CachedBundleHash));
    ResourcesPath::SetCurVersion(ConfigGeneral::ApplicationVersion());
    return UpdateStep::DownLoadStep;
}

void ProcessUpdate::Describe(Type<ProcessUpdate>& type) { type.Extends<CBaseProc>().NativeOnly(); }

}  // namespace kavrix
