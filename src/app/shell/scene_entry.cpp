/*
 * Drives the game from the engine's callbacks. Awake fits the cameras to the screen, on_Start
 * builds the UI layers and switches to the first process, and on_Update then runs input, layers,
 * unloading and pools in a fixed order. Requests such as the screenshot are kept as flags that the
 * next update consumes. The static functions reach the one instance through Instance().
 */
#include "app/shell/scene_entry.h"

#include "app/lua/lua_manager.h"
#include "app/process/base_proc_lua.h"
#include "app/process/proc_manager.h"
#include "app/services/device_reports.h"
#include "content/design/game_data.h"
#include "content/resources/pool_mgr.h"
#include "content/resources/resource_unloader.h"
#include "content/update/storage_permission.h"
#include "core/time/fps_calculator.h"
#include "core/vq_debug.h"
#include "devtools/console/wnd_form_develop_wnd.h"
#include "engine/base/application.h"
#include "engine/base/frame_time.h"
#include "engine/device/input.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/render_loop.h"
#include "platform/sdk/orvo_tools.h"
#include "platform/services/facebook_platform.h"
#include "presentation/effects/post_effects.h"
#include "ui/framework/proxy_wnd_form.h"
#include "ui/framework/wnd_root.h"
#include "ui/widgets/wnd_form_extensions.h"

namespace kavrix {
namespace {

void ReadShortcuts() {
    DeviceReports::Current().shortcut = QuickActionsPlugin::GetShortcut();
    // Cleared once it is read, so that coming back from a pause does not report the same shortcut
    // again.
    QuickActionsPlugin::ClearShortcut();
    DeviceReports::Current().shortcuts = QuickActionsPlugin::GetDynamicShortcuts();
}

void ShareScreenshot() {
    ScreenCapture::Capture([](const Bitmap& picture) { FacebookPlatform::SharePhoto(picture.EncodeJpeg()); });
}

}  // namespace

void Main::Awake() {
    VQEngineUnity::Awake();
    if (const auto child = transform().Find("Camera")) _MainCamera = child->GetComponent<Camera>();
    // Either camera may be missing from the scene.
    for (const Handle<Camera>& camera : {_MainCamera, WndRoot::camera()}) {
        if (camera) camera->SetRect(ScreenFit::Current().rScreenRect);
    }
    ReadShortcuts();
}

void Main::on_Start() {
    // The layers must exist before LunchGame, because the first process opens its windows on them
    // as it is entered.
    GuiLayers::Build();
    ResourceUnloader::Start();
    GameData::Instance().LoadBasicDesignDataFromXML();
    // The flag is stored with the scene, so a scene that saves it as false starts without
    // launching a process.
    if (std::exchange(_lunched, false)) LunchGame();
    _HSBControl = GetComponent<PostEffect_HSBControl>();
    StartCoroutine(SampleFrameRate());
}

void Main::on_Update() {
    FpsCalculator::Update();
    if (WndForm::IsQuitApp()) StoragePermission::Current().bRestart ? OrvoTools::RestartUnity() : Application::Quit();
    // An error in the input or in a window is logged, and the unloading, the pools and the
    // screenshot below still get their turn in this frame.
    try {
        DetectEscape();
        GuiLayers::Update(Time::deltaTime());
    } catch (const std::exception& error) {
        VQDebug::LogError(error.what());
    }
    ResourceUnloader::Update();
    PoolMgr::Instance().Update();
    if (std::exchange(testFlag, false)) ShareScreenshot();
}

void Main::on_ApplicationPause(bool paused) {
    // Read before the process hears of the return, so that it finds the new shortcuts in place.
    if (!paused) ReadShortcuts();
    if (const auto process = BaseProcLua::Instance()) process->on_ApplicationPause(paused);
}

void Main::on_ApplicationFocus(bool hasFocus) {
    if (const auto process = BaseProcLua::Instance()) process->on_ApplicationFocus(hasFocus);
}

void Main::OnDestroy() {
    // The processes are released while the Lua machine is still open; closing it comes last.
    GameProcMgr::ReleaseInstance();
    VQDebug::Log("==== OnDestroy Main ===");
    if (const auto lua = LuaMgr()) lua->Close();
}

void Main::LunchGame() const {
    if (const auto processes = GameProcMgr::Instance()) processes->SwitchProc(lunchProcID, false);
}

void Main::LoadLoadingScreens() {
    ProxyWndForm& layer = GuiLayers::Get(EGuiLayer::Layer_System);
    // The flag is set before the window is created and is not reset, so the window is made once
    // even if it is later destroyed. CreateDevelopWnd looks for a living window instead. Main must
    // exist when this is called.
    if (!std::exchange(Instance()->_hasLoadingScreens, true)) layer.CreateWndForm(EWndFormID::WndForm_LoadingScreen);
}

void Main::CreateDevelopWnd() {
    if (WndForm_DevelopWnd::Instance()) return;
    GuiLayers::Get(EGuiLayer::Layer_System).CreateWndForm(EWndFormID::WndForm_DevelopWnd);
}

void Main::ToggleDevelpWndVisible() {
    if (const auto overlay = WndForm_DevelopWnd::Instance()) overlay->SetShow(!overlay->IsShow());
}

void Main::SetBrightness(float brightness) {
    if (const auto main = Instance(); main && main->_HSBControl) main->_HSBControl->SetBrightness(brightness);
}

Routine Main::SampleFrameRate() {
    for (;;) {
        const float start = Time::unscaledTime();
        const int firstFrame = Time::frameCount();
        co_await WaitForSeconds(fCheckFpsInterval);
        // The wait can overrun its half second, so the real time is measured: 33 frames in 0.55
        // seconds give 60.
        const float elapsed = Time::unscaledTime() - start;
        // With no time elapsed the last value stands, which also avoids a division by zero.
        if (elapsed > 0) _fCurFps = (Time::frameCount() - firstFrame) / elapsed;
    }
}

void Main::DetectEscape() {
    if (WndFormExtensions::isInputHasFocus()) return;
    if (Input::GetKeyDown(KeyCode::Escape)) {
        _escapePress = true;
        WndFormExtensions::NotifyOnPointerDown(gameObject());
    }
    // A release counts only if its press was noted above, so one press leads to one
    // ProcessKeyClick.
    if (Input::GetKeyUp(KeyCode::Escape) && std::exchange(_escapePress, false)) {
        GuiLayers::ProcessKeyClick(KeyCode::Escape);
    }
}

void Main::Describe(Type<Main>& type) {
    type.Extends<VQEngineUnity>()
        .NativeOnly()
        .Field("lunchProcID", &Main::lunchProcID, Stored)
        .Field("_lunched", &Main::_lunched, Stored)
        .Field("_objFPS", &Main::_objFPS, Stored);
}

}  // namespace kavrix
