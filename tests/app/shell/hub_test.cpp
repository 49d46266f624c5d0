/*
 * Runs the whole application and checks what its main object does in a frame: fitting the picture
 * to the display, passing keys down the window layers, stepping script callbacks, and handling
 * pause and quit. Cases start either to the title or on to the Lua process and then advance frames
 * by hand, since much of what they check happens only when frames run. Scripts report back through
 * the heard list. A second fixture keeps a window that takes every key, to show when Escape is
 * held back.
 */
#include "app/shell/scene_entry.h"
#include "devtools/console/debug_watcher_mgr.h"
#include "devtools/console/wnd_form_develop_wnd.h"
#include "devtools/tests/demo.h"
#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/text.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/prefab.h"
#include "support/game/shell_test.h"
#include "ui/framework/proxy_wnd_form.h"
#include "ui/framework/wnd_root.h"

namespace kavrix::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using HubTest = ShellTest;

TEST_F(HubTest, SweepsTheEffectPoolAndPassesOnTheScriptsBrightness) {
    FileSet sources = SmallApplication();
    // A reference into the file set, so the insertion changes what Install receives. It has to
    // happen before the start, when the scene is read. The new component joins the list that holds
    // Main, which is why the script finds it on that object.
    std::string& scene = sources.at("app/Scenes/Start.scene.json");
    scene.insert(scene.find(R"({"type": "Main")"), R"({"type": "PostEffect_HSBControl"}, )");
    Install(sources);
    StartToLuaProcess();
    Lua(R"(BaseProcLua.HSBControl_SetBrightness(0.5)
           assert(Engine.GameObject.Find("Main"):GetComponent(PostEffect_HSBControl).brightness == 0.5)
           PoolMgr.Instance:ReturnToPool(PoolMgr.Instance:GetEffectRootFromPool(), false))");
    // 250 frames of a quarter second are 62.5 seconds, enough for the returned effect root to be
    // swept out of the pool.
    RunFrames(250, 0.25f);
    Lua("assert(PoolMgr.Instance.effectRootPoolsNum == 0)");
}

TEST_F(HubTest, FitsTheDesignToEveryDisplay) {
    struct Case {
        Resolution display, picture;
        float viewportWidth = 1;
    };
    // 2340 by 1080 shrinks by two thirds to 1560 by 720, and the cameras use the middle 1280 of
    // those 1560. 1284 by 720 is also a little wider than the design, but is scaled to a width of
    // 1280, where 717.8 rounds to 718, and keeps the full viewport. 1024 by 768 is not enlarged.
    for (const Case& each : {Case{{1920, 1080}, {1280, 720}},
                             {{2340, 1080}, {1560, 720}, 1280.f / 1560},
                             {{1284, 720}, {1280, 718}},
                             {{1024, 768}, {1024, 768}},
                             {{2048, 1536}, {1280, 960}}}) {
        SCOPED_TRACE(each.display.width);
        // Each display needs a fresh engine, and its size has to be set before the start that fits
        // the picture to it.
        RestartEngine();
        Screen::SetDisplaySize(each.display.width, each.display.height);
        StartToTitle();
        EXPECT_EQ((Resolution{Screen::width(), Screen::height()}), each.picture);
        EXPECT_EQ(WndRoot::GetCanvasScaler()->matchWidthOrHeight(), each.viewportWidth < 1 ? 1 : 0);
        EXPECT_EQ(WndRoot::camera()->orthographicSize(), each.picture.height / 2);
        for (const auto& camera : {WndRoot::camera(), Main::Instance()->mainCamera()}) {
            EXPECT_FLOAT_EQ(camera->rect().width, each.viewportWidth);
            // The narrowed viewport is centred: for 1280 / 1560 the margin on each side is about
            // 0.09 of the width.
            EXPECT_NEAR(camera->rect().x, (1 - each.viewportWidth) / 2, 1e-6);
        }
    }
}

TEST_F(HubTest, LaunchOpensTheTitleAndTheOverlayAboveIt) {
    StartToTitle();
    EXPECT_THAT(Logged(), Contains(HasSubstr("ProcFactory: 3,")));
    EXPECT_EQ(GuiLayers::Get(EGuiLayer::Layer_System).defaultDepth(), 9000);
    EXPECT_EQ(GuiLayers::Get(EGuiLayer::Layer_ARView).defaultDepth(), 0);

    const auto text = [](const char* name) { return GameObject::Find(name)->GetComponent<Text>(); };
    EXPECT_EQ(text("_BuildVer")->text(), "Small 1.2.0 today");
    EXPECT_EQ(text("_DrawCall")->text(), "-");
    // Sixty frames at 20.5 per second. The label shows 46.5, which is 26 more than fCurFps
    // reports, until bShowReal is set; then it shows the measured 20.5 in red.
    RunFrames(60, 1 / 20.5f);
    EXPECT_EQ(text("_FPS")->text(), "46.5");
    EXPECT_NEAR(Main::Instance()->fCurFps(), 20.5f, 0.1f);
    DebugWatcherMgr::bShowReal() = true;
    RunFrames(30, 1 / 20.5f);
    EXPECT_EQ(text("_FPS")->text(), "20.5");
    EXPECT_EQ(text("_FPS")->color(), Color(1, 0, 0, 1));

    Tap("Overlay");
    EXPECT_FALSE(WndForm_DevelopWnd::Instance()->IsShow());
}

TEST_F(HubTest, EscapePassesTheOverlayAndStopsAtTheFirstWindowThatTakesIt) {
    struct Listener : WndForm {
        explicit Listener(bool takes) : WndForm(false), takes(takes) {}
        // Counts the question first and then answers it, so a window that declines is counted as
        // well.
        bool V_ProcessKeyClick(KeyCode) override { return ++asked, takes; }
        bool takes;
        int asked = 0;
    };
    StartToLuaProcess();
    // Returns the window so that its count can be read after the key press; the window itself is
    // built in later frames.
    const auto open = [](int layer, bool takes) {
        const auto window = std::make_shared<Listener>(takes);
        const auto layout = Resources::Load<Prefab>("Prefabs/NotInBundleWnd/Plain");
        GuiLayers::Get(layer).CreateWndFormAsync(*window, layout, 0, nullptr, false, false);
        return window;
    };
    const auto top = open(1, false), middle = open(2, true), bottom = open(3, true);
    RunFrames();
    user.PressKey(KeyCode::Escape);
    RunFrames();
    // Layer 1 is asked before layer 2. The first window declines, the second takes the key, and
    // the third is never asked.
    EXPECT_THAT((std::vector{top->asked, middle->asked, bottom->asked}), ElementsAre(1, 1, 0));
}

// A window on a layer that takes every key, and how often it has been asked.
class EscapeHoldTest : public HubTest {
protected:
    struct Taker : WndForm {
        Taker() : WndForm(false) {}
        bool V_ProcessKeyClick(KeyCode) override { return ++asked, true; }
        int asked = 0;
    };

    // The window member is initialised before this body runs, so it can be handed to the layer
    // here. The frames at the end let it open before a key is pressed.
    EscapeHoldTest() {
        StartToLuaProcess();
        const auto layout = Resources::Load<Prefab>("Prefabs/NotInBundleWnd/Plain");
        GuiLayers::Get(EGuiLayer::Layer_Main).CreateWndFormAsync(*window, layout, 0, nullptr, false, false);
        RunFrames();
    }

    // How often the window heard one Escape.
    int Escape() {
        // The difference makes each call independent of the presses before it.
        const int before = window->asked;
        user.PressKey(KeyCode::Escape);
        RunFrames();
        return window->asked - before;
    }

    std::shared_ptr<Taker> window = std::make_shared<Taker>();
};

TEST_F(EscapeHoldTest, AHeldKeyReachesNoWindowUntilItsLastHoldHasGone) {
    // Optionals let each hold end at a chosen moment. The hold on Space lasts to the end of the
    // case, so the final Escape also shows that holds count for their own key alone.
    std::optional<GuiLayers::KeyHold> first(std::in_place, KeyCode::Escape), second(std::in_place, KeyCode::Escape);
    const GuiLayers::KeyHold other(KeyCode::Space);
    EXPECT_EQ(Escape(), 0);
    first.reset();
    EXPECT_EQ(Escape(), 0) << "one of two holds let the key go";
    second.reset();
    EXPECT_EQ(Escape(), 1);
}

// The console's line closes the demo by unloading its scene; whatever else ends it gives the game its Escape back too.
TEST_F(EscapeHoldTest, TheSdkDemoKeepsEscapeFromTheWindowsUntilItEndsInAnyWay) {
    const std::pair<const char*, void (*)(GameObject&)> ends[] = {
        {"destroyed at once", [](GameObject& demo) { DestroyImmediate(demo); }},
        {"destroyed", [](GameObject& demo) { Destroy(demo); }},
        {"deactivated", [](GameObject& demo) { demo.SetActive(false); }},
        {"disabled", [](GameObject& demo) { demo.GetComponent<Demo>()->SetEnabled(false); }},
    };
    for (const auto& [how, end] : ends) {
        SCOPED_TRACE(how);
        GameObject& demo = Spawn(R"({"name": "Demo", "components": [{"type": "Demo"}]})");
        // Tells afterwards whether the demo object still exists, which a plain reference could
        // not.
        const Handle<GameObject> left = demo;
        RunFrames(2);
        EXPECT_EQ(Escape(), 0);
        end(demo);
        // An object that is destroyed, but not at once, goes only when a frame has run.
        RunFrames();
        EXPECT_EQ(Escape(), 1);
        // Deactivating and disabling leave the object in the scene; it is removed so that the next
        // round has a single demo.
        if (left) DestroyImmediate(left);
    }
}

TEST_F(HubTest, AProcessThatFailsInEveryFrameCanStillBeQuit) {
    StartToLuaProcess();
    // The process now raises an error in every update, the quit is requested in the same breath,
    // and it still has to get through within three frames.
    Lua("function ProcessLoginGame.V_Update() error('broken') end BaseProcLua.QuitApp()");
    RunFrames(3);
    EXPECT_TRUE(Application::quitRequested());
    ExpectError("broken");
}

TEST_F(HubTest, PauseReachesTheScriptsBeforeThePreferencesAreSaved) {
    StartToLuaProcess();
    // The script only sets the value and does not save it. Finding it on disk shows that the
    // callback ran before the save.
    Lua("function ProcessLoginGame:on_ApplicationPause() Engine.Preferences.SetString('where', 'harbour') end");
    Engine::NotifyPause(true);
    EXPECT_THAT(ReadFileText(temp / "data" / "preferences.json").value_or(""), HasSubstr("harbour"));
}

TEST_F(HubTest, FixedStepCallbacksMayChangeTheListAndGoOnBehindOneThatFails) {
    StartToLuaProcess();
    // The first callback removes itself and the one behind it, and adds another. The name steady
    // is registered twice: the second attempt is logged and its function is never heard.
    Lua(R"(
        hub = VQEngineUnity.Engine
        hub:FuRegCb("once", function()
            hear("once")
            hub:FuUnRegCb("once")
            hub:FuUnRegCb("never")
            hub:FuRegCb("late", function() hear("late") end)
        end)
        hub:FuRegCb("never", function() hear("never") end)
        hub:FuRegCb("steady", function() hear("steady") assert(not failing) end)
        hub:FuRegCb("steady", function() hear("twin") end))");
    EXPECT_THAT(Logged(), Contains(HasSubstr("RegFixedUpdateCb: already has nameID = steady")));
    // A frame need not contain a fixed step, so frames run until something has been heard.
    const auto step = [this] {
        EXPECT_TRUE(RunUntil([this] { return Lua("return #heard > 0").ToBool(); }));
        return TakeHeard();
    };
    // never was removed before its turn came, and late, added during this step, has to wait for
    // the next one.
    EXPECT_THAT(step(), ElementsAre("once()", "steady()"));
    EXPECT_THAT(step(), ElementsAre("steady()", "late()"));
    Lua("failing = true");
    // The error ends this step, so late is missing from it. The next step takes up behind the
    // callback that failed and is heard as late alone.
    EXPECT_THAT(step(), ElementsAre("steady()"));
    EXPECT_THAT(step(), ElementsAre("late()"));

    Main::Instance()->StartLuaScriptMgr();
    EXPECT_FALSE(Main::Instance()->FuContain("steady")) << "new scripts can use the name again";
}

}  // namespace
}  // namespace kavrix::test
