#include "app/shell/floor_wiring.h"

#include "app/process/base_proc_lua.h"
#include "app/process/proc_manager.h"
#include "app/services/device_reports.h"
#include "app/services/script_events.h"
#include "app/services/service_hooks.h"
#include "app/settings/config_general.h"
#include "app/shell/scene_entry.h"
#include "content/resources/content_hooks.h"
#include "content/update/permission_comp.h"
#include "content/update/process_update.h"
#include "content/update/update_hooks.h"
#include "platform/platform_hooks.h"
#include "platform/sdk/orvo_tools.h"
#include "ui/framework/wnd_form_hooks.h"
#include "ui/windows/wnd_form_loading_screen.h"
#include "world/map/map_manager.h"
#include "world/pathfinding/path_find_engine_navigation.h"

namespace kavrix {
namespace {

Handle<Behaviour> RoutineHost() { return Main::Instance(); }

void ConnectLuaProcesses() {
    LuaProcessProbes& probes = PerRun<LuaProcessProbes>();
    probes.GetNetworkType = [] { return OrvoTools::GetNetworkType().value_or(""); };
    probes.fCurFps = [] { return Main::Instance()->fCurFps(); };
}

void ConnectContent() {
    ContentHooks& hooks = ContentHooks::Instance();
    hooks.applicationVersion = [] { return ConfigGeneral::Loaded() ? ConfigGeneral::Loaded()->BundleVersion : ""; };
    hooks.quitApp = WndForm::QuitApp;
    hooks.showLoading = [] { WndForm_LoadingScreen::SetShowLoading(true); };
    hooks.setBarText = WndForm_LoadingScreen::SetBarText;
    hooks.setBarProgress = WndForm_LoadingScreen::SetFProgress;
}

void ConnectPlatform() {
    PlatformHooks& hooks = PlatformHooks::Current();
    hooks.shareScreenshot = [] { Main::Instance()->ActiveTestFlag(); };
    hooks.voiceResumed = [] { BaseProcLua::Forward("OnGCloudVoiceResume"); };
    hooks.adSourceArrived = ScriptEvents::AppsFlyerADSourceChecking;
}

void ConnectWorld() {
    PerRun<NavigationHooks>().getNaviData = [](const auto& name) { return MapManager::Instance().GetNaviData(name); };
}

void SendLoadCheckResult(int result) {
    const auto processes = GameProcMgr::Instance();
    const auto update = std::dynamic_pointer_cast<ProcessUpdate>(processes ? processes->curProc() : nullptr);
    if (update) update->SetConfirmResult(result);
}

void ConnectWindows() {
    WndFormHooks& hooks = WndFormHooks::Instance();
    hooks.routineHost = RoutineHost;
    hooks.screenAspect = [] { return ScreenFit::Current().fAspect; };
    hooks.targetAspect = [] { return ScreenFit::fTargetAspect; };
    hooks.screenRect = [] {
        const ScreenFit& fit = ScreenFit::Current();
        return fit.bScreenRectReady ? std::optional(fit.rScreenRect) : std::nullopt;
    };
    hooks.toggleDevelopWnd = Main::ToggleDevelpWndVisible;
    hooks.setConfirmResult = SendLoadCheckResult;
}

void ConnectUpdate() {
    UpdateHooks& hooks = UpdateHooks::Instance();
    hooks.routineHost = RoutineHost;
    hooks.loadLoadingScreens = Main::LoadLoadingScreens;
    hooks.permissionPanel = [] { return Main::Instance()->GetComponent<PermissionComp>(); };
    hooks.shortcutType = [] { return DeviceReports::Current().GetShortcutType(); };
    hooks.startLuaScriptMgr = [] { Main::Instance()->StartLuaScriptMgr(); };
}

}  // namespace

void ConnectFloors() {
    ConnectLuaProcesses();
    ConnectContent();
    ConnectPlatform();
    ConnectWorld();
    ConnectWindows();
    ConnectUpdate();
    ServiceHooks::Instance().routineHost = RoutineHost;
}

}  // namespace kavrix
