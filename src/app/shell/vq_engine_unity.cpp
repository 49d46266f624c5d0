/*
 * Drives the application from the engine's component callbacks. Awake builds the state that later
 * code relies on, Start connects the platform services and hands over to the subclass, and the
 * frame callbacks then go to the process manager if there is one. The hub puts itself into per-run
 * state, where the static accessors find it and, through it, the scene switcher and the Lua host.
 * Awake does not make the Lua host: it exists once StartLuaScriptMgr has been called, and a
 * further call replaces it.
 */
#include "app/shell/vq_engine_unity.h"

#include "app/lua/lua_manager.h"
#include "app/process/proc_factory.h"
#include "app/process/proc_manager.h"
#include "app/services/device_reports.h"
#include "app/settings/config_general.h"
#include "app/settings/g_defines.h"
#include "app/settings/game_settings.h"
#include "app/settings/vq_application_setting.h"
#include "app/shell/floor_wiring.h"
#include "app/shell/platform_wiring.h"
#include "content/resources/res_mgr.h"
#include "content/resources/scene_mgr_new_ver.h"
#include "content/update/storage_permission.h"
#include "core/game_runtime.h"
#include "core/vq_debug.h"
#include "devtools/console/debug_console.h"
#include "devtools/console/debug_watcher_mgr.h"
#include "engine/assets/resources.h"
#include "engine/base/clock.h"
#include "engine/base/frame_time.h"
#include "engine/base/numbers.h"
#include "engine/device/screen.h"
#include "engine/reflect/type.h"
#include "presentation/skills/performance_manager.h"
#include "ui/framework/wnd_form_factory.h"

namespace kavrix {
namespace {

// Kept per run and not in plain statics, so the hub and the sample counter belong to one run.
struct HubState {
    Handle<VQEngineUnity> Engine;
    int _profilerCnt = 0;
};

// Auto-rotation stays on, so the picture can still turn from one landscape side to the other; the
// two portrait flags keep it from turning upright.
void AllowLandscapeOnly() {
    ScreenSettings& screen = Screen::settings();
    screen.orientation = ScreenOrientation::AutoRotation;
    screen.autorotateToLandscapeLeft = screen.autorotateToLandscapeRight = true;
    screen.autorotateToPortrait = screen.autorotateToPortraitUpsideDown = false;
}

// Runs the work once and answers the whole milliseconds it took, cut off and not rounded: 0.0127 s
// gives 12, and anything under a millisecond gives 0.
int MillisecondsOf(void (*work)()) {
    const double start = Clock::Current().Seconds();
    work();
    return TruncateToInt((Clock::Current().Seconds() - start) * 1000);
}

void RegisterNativeClasses() {
    // Registration runs in a statement of its own because C++ does not fix the order in which
    // arguments are evaluated: inside the log call, count() could be read before the classes are
    // registered.
    const int processes = MillisecondsOf(ProcFactory::AutoRegist);
    VQDebug::LogWarningFormat("ProcFactory: {0}, {1}ms", ProcFactory::count(), processes);
    VQDebug::LogWarningFormat("WndFormFactory: {0}ms", MillisecondsOf(WndFormFactory::AutoRegist));
}

}  // namespace

Handle<VQEngineUnity> VQEngineUnity::Engine() { return PerRun<HubState>().Engine; }

// The hub is known from the first line of Awake but the scene switcher is made near its end, so a
// caller in between finds a hub and still gets null here.
std::shared_ptr<SceneMgrNewVer> VQEngineUnity::sceneMgr() { return Engine() ? Engine()->_sceneMgr : nullptr; }

Handle<LuaManager> VQEngineUnity::LuaMgr() { return Engine() ? Engine()->_LuaMgr : nullptr; }

void VQEngineUnity::Awake() {
    // Comes first, so that whatever the rest of Awake calls can already reach the hub through
    // Engine().
    PerRun<HubState>().Engine = this;
    ConnectFloors();
    GameRuntime::Touch();
    ScreenFit::Apply();
    ConfigGeneral::Loaded() = Resources::Load<ConfigGeneral>(ConfigAssetPath);
    StartAttribution();
    AllowLandscapeOnly();
    ResMgr::Instance().Init();
    gDefines::Instance().recordDate = WallClockNow();
    gDefines::Instance().isEntryScene = true;
    // The console component exists before HookEngineLog is called, and the hook is in place before
    // the first line that Awake logs itself.
    gameObject().AddComponent<DebugConsole>();
    DebugWatcherMgr::init();
    DebugConsole::HookEngineLog();
    VQDebug::LogFormat("GameMode={0}", gDefines::GameModeName());
    Application::settings().runInBackground = true;
    if (VqApplicationSetting::UiStyle() == UiStyle::Web) GameQualitySettings::AutoChooseQualityLevel();
    // Loading another scene would otherwise destroy this object, and with it the component through
    // which all frame callbacks reach the processes.
    DontDestroyOnLoad(gameObject());
    _sceneMgr = std::make_shared<SceneMgrNewVer>();
    RegisterNativeClasses();
    // Made last, after the process and window classes are registered. Until then Instance() is
    // null, which is why every callback below tests it.
    GameProcMgr::CreateInstance();
}

void VQEngineUnity::Start() {
    // Connected before on_Start, so the subclass starts with the platform services in place.
    ConnectPlatformServices();
    on_Start();
}

void VQEngineUnity::FixedUpdate() {
    // The registered callbacks run ahead of the processes in each fixed step, and also while there
    // is no process manager.
    _fixUpMaps.Run();
    if (const auto processes = GameProcMgr::Instance()) processes->FixedUpdate();
}

// A script that fails in every frame must not keep the windows, or a request to quit, from being served.
void VQEngineUnity::Update() {
    if (const auto processes = GameProcMgr::Instance()) {
        Guarded("GameProcMgr.Update", [&] { processes->Update(Time::deltaTime()); });
    }
    // This has a guard of its own, so a failure in the processes does not cost the scene switcher
    // its step in the same frame.
    if (_sceneMgr) Guarded("SceneMgrNewVer.Update", [this] { _sceneMgr->Update(); });
    PerformanceManager::Instance().Update();
    DebugWatcherMgr::tick();
    on_Update();
}

void VQEngineUnity::LateUpdate() {
    if (const auto processes = GameProcMgr::Instance()) processes->LateUpdate();
}

void VQEngineUnity::OnGUI() {
    if (const auto processes = GameProcMgr::Instance()) processes->OnGUI();
}

void VQEngineUnity::OnApplicationQuit() {
    if (const auto processes = GameProcMgr::Instance()) processes->OnApplicationQuit();
}

void VQEngineUnity::StartLuaScriptMgr() {
    // The old host is closed while it still exists, then destroyed at once: a deferred destruction
    // would leave two hosts on this object while the new one starts.
    if (_LuaMgr) _LuaMgr->Close();
    DestroyImmediate(_LuaMgr);
    _LuaMgr = gameObject().AddComponent<LuaManager>();
    // _LuaMgr is set before the scripts run, so code that they call can reach the new host through
    // LuaMgr(). It also stays set when DoFile throws.
    _LuaMgr->InitStart();
    _LuaMgr->DoFile("LogicZVK/ZvkLuaMgr");
}

// The name is not used; samples are only counted, so Begin and End are matched by number and not
// by name.
void VQEngineUnity::BeginSample(std::string_view) { ++PerRun<HubState>()._profilerCnt; }

void VQEngineUnity::EndSample() {
    // The counter is not set back after a surplus end. Begin, End, End leaves it at -1 and logs;
    // the next Begin brings it to 0 again.
    if (--PerRun<HubState>()._profilerCnt < 0) VQDebug::Log("EndSample Not Match!!");
}

// Logs for samples left open as well as for surplus ends, so it belongs at a point where all
// samples should be closed.
void VQEngineUnity::CheckSample() {
    if (PerRun<HubState>()._profilerCnt != 0) VQDebug::Log("Sampling Not Match!!");
}

// _ConfigGeneral is no member: each access reads the loaded configuration. Outside an editor
// IsLoadUIFromAb is true without asking the hub; in an editor it reads the hub's flag, so the hub
// must exist by then.
void VQEngineUnity::Describe(Type<VQEngineUnity>& type) {
    type.Extends<Behaviour>()
        .Field("ConfigAssetPath", &VQEngineUnity::ConfigAssetPath, Stored)
        .Field("IsLoadGuiFromBundle", &VQEngineUnity::IsLoadGuiFromBundle, Stored)
        .StaticProperty("Engine", &Engine)
        .StaticProperty("sceneMgr", &sceneMgr)
        .StaticProperty("LuaMgr", &LuaMgr)
        .Property("_ConfigGeneral", [](VQEngineUnity&) { return ConfigGeneral::Loaded(); })
        .Method("FuRegCb", &VQEngineUnity::FuRegCb)
        .Method("FuUnRegCb", &VQEngineUnity::FuUnRegCb)
        .Method("FuContain", &VQEngineUnity::FuContain)
        .Static("BeginSample", &BeginSample)
        .Static("EndSample", &EndSample)
        .Static("CheckSample", &CheckSample)
        .Static("IsLoadUIFromAb", [] { return !VqApplicationSetting::isEditor() || Engine()->IsLoadGuiFromBundle; })
        .Static("IsLoadMapFromAb", [] { return !VqApplicationSetting::isEditor(); });

    // For values that scripts may read but not set. They live in other structs and are only
    // presented as members of this class; bRestart is entered without this restriction.
    constexpr Use kReport = Script | ReadOnly;
    type.Constant("iTargetWidth", ScreenFit::iTargetWidth)
        .Constant("iTargetHeight", ScreenFit::iTargetHeight)
        .Constant("fTargetAspect", ScreenFit::fTargetAspect)
        .RunField("iScreenOriginWidth", &ScreenFit::iScreenOriginWidth, kReport)
        .RunField("iScreenOriginHeight", &ScreenFit::iScreenOriginHeight, kReport)
        .RunField("fAspect", &ScreenFit::fAspect, kReport)
        .RunField("iScreenWidth", &ScreenFit::iScreenWidth, kReport)
        .RunField("iScreenHeight", &ScreenFit::iScreenHeight, kReport)
        .RunField("rScreenRect", &ScreenFit::rScreenRect, kReport)
        .RunField("bScreenRectReady", &ScreenFit::bScreenRectReady, kReport)
        .RunField("sFireBaseToken", &DeviceReports::sFireBaseToken, kReport)
        .RunField("iConfirm_READ_EXTERNAL_STORAGE", &StoragePermission::iConfirm_READ_EXTERNAL_STORAGE, kReport)
        .RunField("bRestart", &StoragePermission::bRestart);
}

}  // namespace kavrix
