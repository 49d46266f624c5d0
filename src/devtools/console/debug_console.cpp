/*
 * Supplies the commands and the completion for the console window that the base class draws.
 * on_Awake puts the built-in commands into the base's table and hands it two callbacks:
 * EvalInputStr, run when the typed text changes, and CMDGMCmd, run for a line that no other
 * command took. EvalInputStr fills two match tables, the GM manager's and the base's; V_OnGUI
 * draws them as buttons, and CMDGMCmd accepts a line only by the GM table. Separately, a log hook
 * copies the engine's log into the console recorded for the run.
 */
#include "devtools/console/debug_console.h"

#include <malloc.h>

#include "app/process/base_proc_lua.h"
#include "app/process/proc_manager.h"
#include "app/services/developer_services.h"
#include "app/settings/config_mgr.h"
#include "app/settings/g_defines.h"
#include "content/resources/asset_bundle_manager.h"
#include "content/resources/res_mgr.h"
#include "core/vq_debug.h"
#include "devtools/console/debug_watcher_mgr.h"
#include "devtools/console/fps_counter.h"
#include "devtools/console/gm_cmd_manager.h"
#include "devtools/devtools_hooks.h"
#include "engine/base/format.h"
#include "engine/base/frame_time.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/device/input.h"
#include "engine/device/preferences.h"
#include "engine/gui/gui.h"
#include "engine/reflect/type.h"
#include "engine/render/texture.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"

namespace kavrix {
namespace {

using Args = std::vector<std::string>;
using Handler = void (DebugConsole::*)(const Args&);

// One row of the command table: the name to type, the comment that completion shows and the member
// to run. Names must differ from each other without regard to case, and from "close" and "clear",
// which the base has registered by then; a duplicate makes registration throw.
struct BuiltIn {
    const char* name;
    const char* comment;
    Handler run;
};

constexpr BuiltIn kBuiltIns[] = {
    {"trylogin", "測試登入 [IP] [PORT] [帳號]", &DebugConsole::CMDTryLogin},
    {"pedit", "開啟表演檢視器", &DebugConsole::CMDPerformanceEdit},
    {"showfriend", "好友介面", &DebugConsole::CMDShowFriend},
    {"showquest", "任務介面", &DebugConsole::CMDShowQuest},
    {"testlua", "lua測試", &DebugConsole::CMDTestLua},
    {"enabledrawcallcount", "啟動 DrawCall 顯示[0/1]", &DebugConsole::CMDEnableDrawCallCount},
    {"showrealfps", "顯示真實FPS[1:開啟/不填:關閉]", &DebugConsole::CMDShowRealFps},
    {"showbundles", "顯示 Bundles", &DebugConsole::CMDShowBundles},
    {"bundleref", "顯示 Bundlesref", &DebugConsole::CMDBundleRef},
    {"memsize", "顯示 Texture佔記憶體", &DebugConsole::CMDMemSize},
    {"memtest", "記憶體測試", &DebugConsole::CMDMemTest},
    {"showscreensize", "顯示目前解析度", &DebugConsole::CMDShowScreenSize},
    {"clearbundlehash", "清除BundleHash資料", &DebugConsole::CMDClearBundleHash},
    {"showluabundledata", "顯示 Lua 載入檔案資料", &DebugConsole::CMDShowLuaBundleData},
    {"showrootgameobjects", "顯示 Root Object", &DebugConsole::CMDShowRootGameObjects},
};

constexpr const char* kBagBundle = "prefabs/menus/wndform_bag";
constexpr const char* kBagAsset = "wndform_bag";
constexpr int kBundleHashSetting = 27;

struct ConsoleState {
    Handle<DebugConsole> _instance;
    EngineLog::Hook logHook;
};

// Without a process manager the answer is None, so a caller can compare the result with the
// process it needs and skip the null check.
EProcID CurrentProcess() {
    const auto processes = GameProcMgr::Instance();
    return processes ? processes->eCurProcID() : EProcID::None;
}

// The two switches: no argument turns one off, exactly the argument 1 on; anything else leaves it.
void Switch(bool& on, const Args& args) {
    if (args.empty()) on = false;
    if (args.size() == 1 && ParseInteger(args.front()) == 1) on = true;
}

std::string Seconds() { return " " + ToText(Time::realtimeSinceStartup()); }

void Mirror(const LogEntry& entry) {
    using Types = DebugConsoleBaseBehaviour::MessageTypes;
    // The permission is tested before Instance, which may have to search the scenes.
    if (!DebugConsole::Allowed()) return;
    const auto console = DebugConsole::Instance();
    if (!console) return;
    switch (entry.type) {
        case LogType::Log:
        case LogType::Assert: return console->LogMessage(entry.message);
        case LogType::Warning: return console->LogMessage(entry.message, Types::Warning);
        case LogType::Error:
        case LogType::Exception:
            // The stack trace is put on one line: a place of "a\nb" reads "a <-- b". Errors and
            // warnings passed on here also bring up the log view, as LogMessage switches to it.
            return console->LogMessage(
                Format("{0},[StackTrace]:{1}", entry.message, Replace(entry.place, "\n", " <-- ")), Types::Error);
    }
}

// The object first, then its children, each before its own children.
void ListObjects(const GameObject& object, std::vector<const GameObject*>& all) {
    all.push_back(&object);
    for (const auto& child : object.children()) ListObjects(*child, all);
}

}  // namespace

Handle<DebugConsole> DebugConsole::Instance() {
    // A reference into the per-run state, so that assigning the found console below also records
    // it. When nothing is found nothing is recorded, and the next call searches again.
    Handle<DebugConsole>& instance = PerRun<ConsoleState>()._instance;
    if (instance) return instance;
    for (const Handle<Scene>& scene : Scene::All()) {
        for (const Handle<GameObject>& root : scene->GetRootGameObjects()) {
            if (auto found = root->GetComponentInChildren<DebugConsole>(true)) return instance = found;
        }
    }
    // The persistent objects are searched separately, after those of the scenes.
    for (const Handle<GameObject>& root : Scene::Persistent().GetRootGameObjects()) {
        if (auto found = root->GetComponentInChildren<DebugConsole>(true)) return instance = found;
    }
    return nullptr;
}

Handle<DebugConsole> DebugConsole::Recorded() {
    const ConsoleState* state = FindPerRun<ConsoleState>();
    return state ? state->_instance : nullptr;
}

void DebugConsole::HookEngineLog() { PerRun<ConsoleState>().logHook = EngineLog::AddHook(Mirror); }

bool DebugConsole::Allowed() {
    // Evaluated at each key press and each mirrored line, so a change of IsGM takes effect at
    // once.
    return gDefines::GameMode() == gDefines::eGameMode::Develop || gDefines::Instance().IsGM;
}

void DebugConsole::on_Awake() {
    // Recorded first, so that Instance finds this console without a search from here on.
    PerRun<ConsoleState>()._instance = this;
    SetDefaultCmdFunc([this](const std::string& line) { CMDGMCmd(line); });
    SetEvalInputStrFunc([this](const std::string& input) { EvalInputStr(input); });
    for (const BuiltIn& command : kBuiltIns) {
        // The member pointer is copied into the callback. The arguments it gets are the words
        // after the command's name, without the name itself.
        RegisterCommandCallback(
            command.name, [this, run = command.run](const Args& args) { (this->*run)(args); }, command.comment);
    }
}

// The slide goes on while the console is closed too, or a slide that began with a close would lock it for good.
void DebugConsole::Update() {
    slide_tick(Time::unscaledDeltaTime());
    // A press during a slide has no effect, because switch_mode refuses until the slide is over.
    if (Input::GetKeyDown(KeyCode::BackQuote) && Allowed()) switch_mode(isOpen() ? Mode::None : Mode::Log);
}

void DebugConsole::OnGUI() {
    if (!isOpen()) return;
    Rect rect = windowRect();
    Gui::Window(kWindowId, rect, "Developer Console", [this] { MainWindow(kWindowId); });
}

// Only the first word counts, and it needs at least three characters. Typing "giv" collects
// matches, "give" collects again, and "give 5" changes nothing because the word is still "give".
void DebugConsole::EvalInputStr(const std::string& input) {
    GMCmdManager& gm = GMCmdManager::Instance();
    if (input.size() < 3) {
        // Forgetting the word makes the same word collect afresh when it is typed again after the
        // field was cleared.
        _lastEvalStr.clear();
        gm.ResetMatchData();
        return ResetMatchData();
    }
    const std::string word = Split(input, ' ').front();
    if (word == _lastEvalStr) return;
    _lastEvalStr = word;
    gm.CollectMatchCommand(word);
    CollectMatchCommand(word);
}

// The default command, called with the whole line as typed. The input field is already empty by
// then, but completion notices that only in the next GUI pass, so the matches of the typed word
// are still there to be checked. With no Lua process running, the line is dropped.
void DebugConsole::CMDGMCmd(const std::string& inputstring) {
    if (!GMCmdManager::Instance().CheckMatchCommand(Split(inputstring, ' ').front())) {
        return VQDebug::LogWarning("Command not found");
    }
    if (const auto process = BaseProcLua::Instance()) DeveloperServices::SendStrCommand(*process, inputstring);
}

// Called at the end of each window pass, whichever tab is current, so the match buttons follow the
// content of any page.
void DebugConsole::V_OnGUI() {
    try {
        DrawMatchButtons();
    } catch (const std::exception&) {
        // A script may change the GM table while the buttons are drawn; the next pass shows the new one.
    }
}

// The side whose prefix agrees further is shown; at a tie, the GM commands come first.
void DebugConsole::DrawMatchButtons() {
    const GMCmdManager& gm = GMCmdManager::Instance();
    if (gm.GetMatchDataNum() + GetMatchDataNum() == 0) return;
    const GuiOptions button{.width = 500 * global_buttonScale,
                            .height = 20 * global_buttonScale,
                            .fontSize = static_cast<int>(15 * global_buttonScale),
                            .alignment = TextAnchor::MiddleLeft};
    const int gmLength = gm.GetMaxMatch();
    const int consoleLength = GetMaxMatch();
    // The lengths are those of the matched prefixes. With 4 for the GM side and 2 for the console
    // only the first loop runs; with 3 and 3 both do.
    if (consoleLength <= gmLength) {
        for (const auto& [command, record] : gm.GetMatchDatas()) {
            if (Gui::Button(command + " " + record->info, button)) Complete(command);
        }
    }
    if (gmLength <= consoleLength) {
        for (const auto& [name, comment] : GetMatchDatas()) {
            // The star tells a console command from a GM command.
            if (Gui::Button("* " + name + " " + comment, button)) Complete(name);
        }
    }
}

// The typing goes on in the input field.
void DebugConsole::Complete(const std::string& command) {
    // The whole line is replaced, including any arguments. The match tables stay untouched until
    // the next pass sees the new text, so the loops that call this can go on over them.
    inputString() = command;
    Gui::Focus(kInputName);
}

// Draws one button, "fps off" while a counter runs in Normal mode and "fps on" otherwise. The
// result says whether it was pressed, which the base uses to give the keyboard back to the input
// field.
bool DebugConsole::DrawFpsButton() {
    const GuiOptions size = LogButton(103);
    FpsCounter* counter = FpsCounter::Find();
    if (counter && counter->mode() == FpsCounter::Mode::Normal) {
        const bool pressed = Gui::Button("fps off", size);
        if (pressed) counter->SetMode(FpsCounter::Mode::Off);
        return pressed;
    }
    if (!Gui::Button("fps on", size)) return false;
    if (!counter) {
        // The counter is created on the first press only. It goes on the object that the hooks
        // name, which is switched on if needed, or on the console's own object when there is none.
        const Handle<GameObject> object = DevtoolsHooks::Instance().fpsObject();
        if (object && !object->activeSelf()) object->SetActive(true);
        counter = &(object ? *object : gameObject()).GetOrAddComponent<FpsCounter>();
    }
    counter->SetMode(FpsCounter::Mode::Normal);
    return true;
}

// The built-in commands.

void DebugConsole::CMDTryLogin(const Args& args) {
    // The check of the current process also shows that the process manager exists, so the next
    // line can use it without a test.
    if (args.size() != 3 || CurrentProcess() != EProcID::ProcessLoginGame) return;
    // The cast gives null when the current process is not a Lua process, and the command then does
    // nothing.
    const auto process = std::dynamic_pointer_cast<BaseProcLua>(GameProcMgr::Instance()->curProc());
    if (process) DeveloperServices::TryLogin(*process, args);
}

void DebugConsole::CMDPerformanceEdit(const Args&) {
    if (CurrentProcess() == EProcID::ProcessInGame && BaseProcLua::Instance()) {
        DeveloperServices::OpenPerformanceEditor();
    }
}

void DebugConsole::CMDShowFriend(const Args&) { Util::CallMethod("ProcessInGame", "OpenFriendUI"); }

void DebugConsole::CMDShowQuest(const Args&) { Util::CallMethod("ProcessInGame", "OpenQuestUI"); }

void DebugConsole::CMDTestLua(const Args&) { Util::CallMethod("ProcessBase", "testlua"); }

void DebugConsole::CMDEnableDrawCallCount(const Args& args) { Switch(DebugWatcherMgr::bDrawCallEnable(), args); }

void DebugConsole::CMDShowRealFps(const Args& args) { Switch(DebugWatcherMgr::bShowReal(), args); }

void DebugConsole::CMDShowBundles(const Args&) { StartCoroutine(ShowBundles()); }

// Times the loading of one bundle and one asset from it. Each stage logs the seconds since
// startup, so 12.5 at the start of the asset and 13.1 at its end mean 0.6 seconds. It is a
// coroutine because both loads take several frames and the game must go on meanwhile; a stage that
// yields nothing ends it with a warning.
Routine DebugConsole::ShowBundles() {
    const std::shared_ptr<RequestFile> request = AssetBundleManager::Request(kBagBundle);
    VQDebug::Log("Start Load Bundle wndform_bag" + Seconds());
    if (!request) co_return VQDebug::LogWarning(Format("There is no bundle {0}", kBagBundle));
    while (!request->isDone()) co_await NextFrame();
    VQDebug::Log("Start Load Asset wndform_bag" + Seconds());
    const std::shared_ptr<AssetBundleOP> bundle = request->bundleOP();
    const auto load = bundle ? bundle->LoadAsync<Prefab>(kBagAsset) : nullptr;
    if (!load) co_return VQDebug::LogWarning(Format("The bundle {0} could not be loaded", kBagBundle));
    while (!load->isDone()) co_await NextFrame();
    VQDebug::Log("End Load Asset wndform_bag" + Seconds());
    // The instance only shows that the prefab can be created, and is destroyed after 5 seconds.
    if (const auto prefab = load->assetAs<Prefab>()) Destroy(Instantiate(*prefab), 5);
    VQDebug::Log("End Load Bundle wndform_bag" + Seconds());
}

void DebugConsole::CMDBundleRef(const Args&) {
    const auto bundles = AssetBundleManager::Instance();
    if (!bundles) return;
    for (const auto& [name, info] : bundles->mapBundles()) {
        // Bundles that nobody holds are left out, so the list shows only those in use.
        if (!info.wwwRef || info.wwwRef->refCount() <= 0) continue;
        VQDebug::Log("Bundle Name:" + name);
        VQDebug::Log("Bundle ref count:" + ToText(info.wwwRef->refCount()));
    }
}

void DebugConsole::CMDMemSize(const Args&) {
    std::int64_t textures = 0;
    for (const auto& texture : Texture::All()) textures += static_cast<std::int64_t>(texture->byteSize());
    VQDebug::Log("Total Texture object  using: " + ToText(textures) + " Bytes");
    // uordblks counts the bytes in use in malloc's ordinary blocks. Large blocks that malloc maps
    // on their own are counted in another field and are not part of this figure.
    const auto allocated = static_cast<std::int64_t>(mallinfo2().uordblks);
    VQDebug::Log("Total TotalAllocatedMemory " + ToText(allocated) + " Bytes");
}

void DebugConsole::CMDMemTest(const Args& args) {
    // One number is passed on as it is, and a single argument that is not a number gives 0. No
    // argument, or more than one, gives 1.
    const int n = args.size() == 1 ? ParseInteger(args.front()).value_or(0) : 1;
    Util::CallMethod("ProcessBase", "memtest", n);
}

void DebugConsole::CMDShowScreenSize(const Args&) {
    const Resolution native = DevtoolsHooks::Instance().nativeScreenSize();
    const Resolution fitted = DevtoolsHooks::Instance().fittedScreenSize();
    // A height of 0 gives an aspect of 0 in place of a division by zero; 1920 by 1080 gives about
    // 1.78.
    const float aspect = native.height ? static_cast<float>(native.width) / static_cast<float>(native.height) : 0;
    VQDebug::LogWarningFormat("Screen Width: {0} Height: {1} Aspect: {2}", native.width, native.height, aspect);
    VQDebug::LogWarningFormat("Final Screen Width: {0} Height: {1} Aspect: {2}", fitted.width, fitted.height, aspect);
}

void DebugConsole::CMDClearBundleHash(const Args&) {
    Preferences::DeleteKey(ConfigMgr::GetPlayerPrefName(kBundleHashSetting));
}

void DebugConsole::CMDShowLuaBundleData(const Args&) { ResMgr::Instance().ShowLuaFileList(); }

// A root is named with its place among all the objects.
void DebugConsole::CMDShowRootGameObjects(const Args&) {
    std::vector<Handle<GameObject>> roots;
    for (const Handle<Scene>& scene : Scene::All())
        std::ranges::copy(scene->GetRootGameObjects(), std::back_inserter(roots));
    std::ranges::copy(Scene::Persistent().GetRootGameObjects(), std::back_inserter(roots));
    std::vector<const GameObject*> all;
    // The walk is depth first, which decides the printed places: a first root with two children is
    // number 0, and the next root is number 3.
    for (const Handle<GameObject>& root : roots) ListObjects(*root, all);
    VQDebug::LogWarning("~~~~~~~~~~~~~~All GameObjects Total Counts: " + ToText(all.size()));
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Children take up a number but are not printed.
        if (!all[i]->transform().parent()) VQDebug::LogWarningFormat("\t{0}: {1}", i, all[i]->name());
    }
    VQDebug::LogWarning("~~~~~~~~~~~~~~All GameObjects Root Counts: " + ToText(roots.size()));
}

// Only these members are open to reflection; the built-in commands are reached by their typed
// names.
void DebugConsole::Describe(Type<DebugConsole>& type) {
    type.Extends<DebugConsoleBaseBehaviour>()
        .StaticProperty("Instance", &Instance)
        .Method("EvalInputStr", &DebugConsole::EvalInputStr)
        .Method("CMDGMCmd", &DebugConsole::CMDGMCmd);
}

}  // namespace kavrix
