/*
 * Fills the hook structs through which lower floors reach the shell, the windows and the audio
 * players. Each Connect function assigns callbacks to one or two of these structs, and
 * ConnectFloors runs them all. The callbacks look up their targets when they are called, not when
 * they are assigned, so a hook can be filled before its target exists.
 */
#include "app/shell/floor_wiring.h"

#include "app/process/base_proc_lua.h"
#include "app/process/proc_manager.h"
#include "app/services/developer_services.h"
#include "app/services/service_hooks.h"
#include "app/services/services_types.h"
#include "app/services/window_services.h"
#include "app/shell/scene_entry.h"
#include "content/content_hooks.h"
#include "content/update/permission_comp.h"
#include "content/update/process_update.h"
#include "content/update/update_hooks.h"
#include "devtools/devtools_hooks.h"
#include "engine/audio/audio_clip.h"
#include "platform/platform_hooks.h"
#include "platform/sdk/orvo_tools.h"
#include "presentation/audio/music_proxy.h"
#include "presentation/audio/sound_proxy.h"
#include "presentation/cutscenes/sequence_registry.h"
#include "presentation/skills/editor/wnd_form_performance_editor.h"
#include "ui/framework/wnd_form_hooks.h"
#include "ui/windows/wnd_form_loading_screen.h"
#include "world/world_hooks.h"

namespace kavrix {
namespace {

// Shared by the window, update and service hooks, which start their routines on the engine hub.
Handle<Behaviour> RoutineHost() { return Main::Instance(); }

std::optional<Rect> ScreenRect() {
    // Until a fit has been made there is no rectangle to give, and the caller gets nullopt instead
    // of a default that looks real.
    const ScreenFit& fit = ScreenFit::Current();
    return fit.bScreenRectReady ? std::optional(fit.rScreenRect) : std::nullopt;
}

void ConnectLuaProcesses() {
    LuaProcessProbes& probes = PerRun<LuaProcessProbes>();
    probes.GetNetworkType = [] { return OrvoTools::GetNetworkType().value_or(""); };
    probes.fCurFps = [] { return Main::Instance()->fCurFps(); };
}

std::shared_ptr<ProcessUpdate> CurrentUpdate() {
    const auto processes = GameProcMgr::Instance();
    // Null when there is no process manager, no current process, or a current process of another
    // kind. Callers must test the result.
    return std::dynamic_pointer_cast<ProcessUpdate>(processes ? processes->curProc() : nullptr);
}

// During the update the player reads why in the error box, whose answer ends the run.
void QuitForWantOfContent() {
    const auto update = CurrentUpdate();
    // Outside the update there is no error box to show, so the game quits at once.
    update ? update->ShowError() : WndForm::QuitApp();
}

void ConnectContent() {
    ContentHooks& hooks = ContentHooks::Instance();
    hooks.quitApp = QuitForWantOfContent;
    hooks.showLoading = [] { WndForm_LoadingScreen::SetShowLoading(true); };
    hooks.setBarText = WndForm_LoadingScreen::SetBarText;
    hooks.setBarProgress = WndForm_LoadingScreen::SetFProgress;
    hooks.clearSequences = [] { SequenceRegistry::Instance().ClearUSDatas(); };
    hooks.isCutSceneRoot = [](GameObject& root) { return root.FindComponent<US_Root>() != nullptr; };
}

void ConnectPlatform() {
    PlatformHooks& hooks = PlatformHooks::Current();
    // Only raises a flag. Main::on_Update lowers it and starts the capture, so no picture is taken
    // inside this call.
    hooks.shareScreenshot = [] { Main::Instance()->ActiveTestFlag(); };
}

void ConnectWorld() {
    WorldHooks& hooks = WorldHooks::Instance();
    hooks.screenRect = ScreenRect;
    hooks.HideAllUI = HideAllUI;
}

void SendLoadCheckResult(int result) {
    // An answer that comes when the update is no longer the current process is dropped.
    if (const auto update = CurrentUpdate()) update->SetConfirmResult(result);
}

void ConnectWindows() {
    // ConnectAudio fills two more callbacks of this same struct, playClip and playSoundById.
    WndFormHooks& hooks = WndFormHooks::Instance();
    hooks.routineHost = RoutineHost;
    hooks.screenAspect = [] { return ScreenFit::Current().fAspect; };
    hooks.targetAspect = [] { return ScreenFit::fTargetAspect; };
    hooks.screenRect = ScreenRect;
    hooks.toggleDevelopWnd = Main::ToggleDevelpWndVisible;
    hooks.setConfirmResult = SendLoadCheckResult;
}

void ConnectUpdate() {
    UpdateHooks& hooks = UpdateHooks::Instance();
    hooks.routineHost = RoutineHost;
    hooks.loadLoadingScreens = Main::LoadLoadingScreens;
    hooks.permissionPanel = [] { return Main::Instance()->GetComponent<PermissionComp>(); };
    hooks.startLuaScriptMgr = [] { Main::Instance()->StartLuaScriptMgr(); };
}

// A start scene without the players makes a silent game, not a broken one.
void ConnectAudio() {
    // The one content hook that is set outside ConnectContent, because it depends on the music
    // player.
    ContentHooks::Instance().clearMusicCache = [] {
        if (const auto music = MusicProxy::main()) music->ClearCache();
    };
    WndFormHooks& hooks = WndFormHooks::Instance();
    hooks.playClip = [](const std::shared_ptr<AudioClip>& clip, float volume, float pitch) {
        if (const auto sounds = SoundProxy::main()) sounds->Play(clip, volume, pitch);
    };
    hooks.playSoundById = [](int id, float volume, float pitch) {
        if (const auto sounds = SoundProxy::main()) sounds->Play(id, volume, pitch);
    };
}

void ConnectDevtools() {
    DevtoolsHooks& hooks = DevtoolsHooks::Instance();
    // The display's own size, as it was before FitTo chose the size to render at; the next hook
    // gives the chosen one.
    hooks.nativeScreenSize = [] {
        const ScreenFit& fit = ScreenFit::Current();
        return Resolution{fit.iScreenOriginWidth, fit.iScreenOriginHeight};
    };
    hooks.fittedScreenSize = [] {
        const ScreenFit& fit = ScreenFit::Current();
        return Resolution{fit.iScreenWidth, fit.iScreenHeight};
    };
    // Null both when there is no Main and when the scene has no such object, so the caller has one
    // case to handle.
    hooks.fpsObject = [] { return Main::Instance() ? Main::Instance()->objFPS() : nullptr; };
    PerformanceEditorHooks::Instance().toggleEditor = DeveloperServices::OpenPerformanceEditor;
}

}  // namespace

// The steps only assign callbacks and call none of them, so no step relies on an earlier one. What
// counts is that all of them have run before a lower floor uses a hook.
void ConnectFloors() {
    ConnectLuaProcesses();
    ConnectContent();
    ConnectPlatform();
    ConnectWorld();
    ConnectWindows();
    ConnectUpdate();
    ConnectAudio();
    ConnectDevtools();
    ServiceHooks::Instance().routineHost = RoutineHost;
    ServiceHooks::Instance().setBrightness = Main::SetBrightness;
}

}  // namespace kavrix
