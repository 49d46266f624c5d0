/*
 * Builds a tiny application out of JSON, XML and Lua strings and starts it up to the title or the
 * login process. The helpers Node, Label, Button, Hidden and Layout write the window layouts,
 * which SmallApplication gathers with the scene, texts and scripts into one file set. StartToTitle
 * serves that set and loads the scene, and StartToLuaProcess goes on from there with scripts that
 * log the calls they get. TakeHeard then empties that log.
 */
#include "support/game/shell_test.h"

#include "app/lua/lua_manager.h"
#include "app/process/proc_manager.h"
#include "app/shell/game_types.h"
#include "app/shell/scene_entry.h"
#include "engine/assets/scene_manager.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"

namespace kavrix::test {
namespace {

// A value that starts with "@" names an object of the scene, as PermissionComp's "_root" names the
// inactive "Permission" under "Main". Renaming an object means changing the references to it as
// well.
constexpr const char* kStartScene = R"({"objects": [
    {"name": "GUI_Root", "layer": "UI", "rect": {},
     "components": [{"type": "Engine.Canvas", "renderMode": "ScreenSpaceCamera", "worldCamera": "@GUI_Root/Camera"},
                    {"type": "Engine.CanvasScaler", "uiScaleMode": "ScaleWithScreenSize"},
                    {"type": "Engine.GraphicRaycaster"}, {"type": "Engine.EventSystem"}, {"type": "WndRoot"}],
     "children": [{"name": "Camera", "components": [{"type": "Engine.Camera", "orthographic": true, "depth": 1}]}]},
    {"name": "Orvo", "components": [{"type": "OrvoSDK.Orvo"}]},
    {"name": "AppsFlyerTrackerCallbacks", "components": [{"type": "AppsFlyerTrackerCallbacks"}]},
    {"name": "Main",
     "components": [{"type": "AssetBundleManager"}, {"type": "Main"},
                    {"type": "PermissionComp", "_root": "@Permission", "_ConfirmWnd": "@Prompt", "_Title": "@Heading",
                     "_ConfirmOK": "@Agree", "_ConfirmCancel": "@Leave"}],
     "children": [
        {"name": "Camera", "components": [{"type": "Engine.Camera"}]},
        {"name": "Permission", "active": false, "rect": {},
         "components": [{"type": "Engine.Canvas", "sortingOrder": 20000}, {"type": "Engine.GraphicRaycaster"}],
         "children": [{"name": "Prompt", "rect": {}, "children": [
            {"name": "Heading", "rect": {}, "components": [{"type": "Engine.Text"}]},
            {"name": "Agree", "rect": {"anchoredPosition": [200, 0]},
             "components": [{"type": "Engine.Image"}, {"type": "Engine.Button"}]},
            {"name": "Leave", "rect": {"anchoredPosition": [-200, 0]},
             "components": [{"type": "Engine.Image"}, {"type": "Engine.Button"}]}]}]}]}]})";

constexpr const char* kTexts = R"(<table>
    <string id="2" text="folder {0}/{1}"/><string id="4" text="{0:0} of {1:0}"/><string id="12" text="scripts {0}/{1}"/>
    <string id="20" text="update"/><string id="23" text="error"/>
    <string id="301" text="download {0}/{1}"/><string id="302" text="load {0}/{1}"/></table>)";

// An unknown field of ProcessBase yields a function that logs its call, so ProcessBase.Foo(1, nil)
// is kept as "Foo(1,nil)"; SetProcessC is defined and stays out of the log. Counting with
// select("#") keeps nil arguments, which the length of a table could lose. A userdata with a
// working ToTable shows its elements, as "{a,b}", and any other value goes through tostring.
// ProcessLoginGame answers 1 to all calls but Instance, whose result prints as "self".
constexpr const char* kScripts = R"lua(
    local function show(value)
        if type(value) ~= "userdata" or not pcall(function() value = value:ToTable() end) then return tostring(value) end
        return "{" .. table.concat(value, ",") .. "}"
    end
    heard = {}
    function hear(name, ...)
        local shown = {}
        for i = 1, select("#", ...) do shown[i] = show((select(i, ...))) end
        heard[#heard + 1] = name .. "(" .. table.concat(shown, ",") .. ")"
    end
    local self = setmetatable({}, {__tostring = function() return "self" end})
    ProcessBase = setmetatable({SetProcessC = function() end},
                               {__index = function(_, name) return function(...) hear(name, ...) end end})
    ProcessLoginGame = setmetatable({Instance = function() return self end},
                                    {__index = function() return function() return 1 end end})
)lua";

// Doubled braces come out of Format as single ones, since single braces mark its arguments.
// Components and children are JSON objects joined by commas, without the brackets; an empty string
// gives an empty list.
std::string Node(const char* name, const std::string& components, const std::string& children = {}, int x = 0) {
    return Format(R"({{"name": "{0}", "rect": {{"anchoredPosition": [{3}, 0]}}, "components": [{1}],
                       "children": [{2}]}})",
                  name, components, children, x);
}

// Raycasts pass through the text, so a label never takes a tap meant for what lies under it.
std::string Label(const char* name) { return Node(name, R"({"type": "Engine.Text", "raycastTarget": false})"); }

// The image gives the raycast something to hit, and WndClickMethod names the window's method and
// the action that goes with it.
std::string Button(const char* name, const char* method, const char* action, int x) {
    return Node(name,
                Format(R"({{"type": "Engine.Image"}},
                            {{"type": "WndClickMethod", "_methodName": "{0}", "btnAction": "{1}"}})",
                       method, action),
                {}, x);
}

// Swaps the opening brace for one followed by the new member, so {"name": "A"} becomes {"active":
// false, "name": "A"}. The object must start with its brace and hold at least one member, or the
// added comma would break the JSON.
std::string Hidden(const std::string& object) { return R"({"active": false, )" + object.substr(1); }

// Each binding is a field's name, which is also the object's, and perhaps ":" and a class.
std::string Layout(const std::vector<std::string>& bindings, const std::vector<std::string>& children) {
    std::vector<std::string> properties;
    for (const std::string& binding : bindings) {
        // "_FPS:Engine.Text" gives the name "_FPS" and the object "@_FPS:Engine.Text"; without a
        // class, "Root_VersionCheck" gives "@Root_VersionCheck".
        properties.push_back(Format(R"({{"_name": "{0}", "_object": "@{1}"}})", Split(binding, ':')[0], binding));
    }
    return Format(R"({{"name": "Window", "layer": "UI", "rect": {{}}, "children": [{1}],
                       "components": [{{"type": "Engine.Canvas"}}, {{"type": "Engine.CanvasGroup"}},
                                      {{"type": "Engine.GraphicRaycaster"}},
                                      {{"type": "WndProperty", "_properties": [{0}]}}]}})",
                  Join(properties, ","), Join(children, ","));
}

std::string LoadingScreen() {
    const std::string image = R"({"type": "Engine.Image", "raycastTarget": false})";
    // Each name bound in the first list has a node of that name in the second, so the two must
    // change together. The two check panels start inactive. Both buttons of the download panel
    // call the same method and differ in their action, Confirm or Cancel.
    return Layout(
        {"_uiSprite_progress:Engine.Image", "_LoadingBG:Engine.Image", "_BarText:Engine.Text", "_SizeText:Engine.Text",
         "_CheckTitle:Engine.Text", "_CheckContent:Engine.Text", "Root_DownLoadCheck", "Root_VersionCheck"},
        {Node("_uiSprite_progress", image), Node("_LoadingBG", image), Label("_BarText"), Label("_SizeText"),
         Label("_CheckTitle"), Label("_CheckContent"),
         Hidden(Node("Root_DownLoadCheck", "",
                     Button("Download", "DownLoadCheck_Click", "Confirm", 200) + "," +
                         Button("Decline", "DownLoadCheck_Click", "Cancel", -200))),
         Hidden(Node("Root_VersionCheck", "", Button("Close", "VersionCheck_Click", "Confirm", 200)))});
}

}  // namespace

FileSet ShellTest::SmallApplication() {
    // The name of a layout file is that of its window, and the fields bound in it are repeated as
    // nodes.
    const std::string layouts = "app/Resources/Prefabs/NotInBundleWnd/";
    return {
        {"app/Scenes/Start.scene.json", kStartScene},
        {"app/Resources/conf/general_config.asset.json",
         R"({"type": "Game.Conf.ConfigGeneral", "AppName": "Small", "BundleVersion": "1.2.0", "BuildTime": "today"})"},
        {"app/Resources/InitDesigonData/basicstring.xml", kTexts},
        {"app/Resources/InitDesigonData/qanda.xml", "<table/>"},
        {layouts + "WndForm_LoadingScreen.prefab.json", LoadingScreen()},
        {layouts + "WndForm_LunchGame.prefab.json",
         Layout({}, {Button("Start", "BtnClick_Login_OffLine", "None", 0),
                     Button("Overlay", "BtnClick_DisableFPS", "None", 400)})},
        {layouts + "WndForm_DevelopWnd.prefab.json",
         Layout({"_FPS:Engine.Text", "_BuildVer:Engine.Text", "_DrawCall:Engine.Text"},
                {Label("_FPS"), Label("_BuildVer"), Label("_DrawCall")})},
        {layouts + "Plain.prefab.json", Layout({}, {})},
        {"scripts/Main.lua", "function Main() end"},
        {"scripts/LogicZVK/ZvkLuaMgr.lua", kScripts},
    };
}

void ShellTest::StartToTitle() {
    // A test that has called Install with its own sources keeps them.
    if (!content) Install();
    // The scene names its components by type, so the types have to be registered before it is
    // loaded.
    RegisterGameTypes(TypeRegistry::Instance());
    ASSERT_TRUE(SceneManager::LoadStartScene());
    RunFrames(3);
    ASSERT_EQ(CurrentProcess(), EProcID::ProcessLunchGame);
}

void ShellTest::StartToLuaProcess() {
    StartToTitle();
    // Set before the script manager starts, so that it gets these scripts. Every name but
    // "Main.lua" yields kScripts, whichever script is asked for.
    PerRun<LuaScriptSource>().GetLuaScript = [](std::string_view name) {
        return name == "Main.lua" ? "function Main() end" : kScripts;
    };
    Main::Instance()->StartLuaScriptMgr();
    // Goes straight from the title's process to the login, and the frames after it let the switch
    // take effect.
    GameProcMgr::Instance()->SwitchProc(EProcID::ProcessLoginGame, true);
    RunFrames(2);
}

std::vector<std::string> ShellTest::TakeHeard() {
    // hear looks up the global on each call, so it writes to the new table from here on, and a
    // second take with no calls between returns an empty list.
    return Lua("local taken = heard; heard = {}; return taken").As<std::vector<std::string>>();
}

EProcID ShellTest::CurrentProcess() { return GameProcMgr::Instance()->eCurProcID(); }

void ShellTest::Tap(std::string_view name) {
    RunFrames();  // what has just appeared is laid out
    const Handle<GameObject> target = GameObject::Find(name);
    // Checked before the tap, so that a missing object fails the test with its name.
    ASSERT_TRUE(target) << name << " is not on the screen";
    user.Tap(target);
}

}  // namespace kavrix::test
