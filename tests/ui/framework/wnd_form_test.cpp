/*
 * Opens, stacks, fades and destroys windows and checks the order of their Lua hooks, their sorting
 * orders and what remains afterwards. Windows opened in the layer are ready on return, while those
 * opened in a parent load over some frames behind a mask. Posted destruction and new sorting
 * orders also need a frame, so many checks run frames first. The later tests cover the services
 * around windows: ids, quitting, text placeholders, the layout cache, the mask and the root.
 */
#include "engine/base/format.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/text.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/scene/prefab.h"
#include "support/game/ui_test.h"
#include "ui/components/wnd_particle.h"
#include "ui/framework/layout_cache.h"
#include "ui/framework/wnd_component.h"
#include "ui/framework/wnd_form_factory.h"
#include "ui/framework/wnd_form_hooks.h"
#include "ui/framework/wnd_form_lua.h"
#include "ui/framework/wnd_root.h"

namespace kavrix::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Ids for the test windows; the status callback reports them as plain numbers, such as 100 for A.
constexpr WndFormID kA = 100, kB = 101, kC = 102;

// Three Lua windows, A, B and C, that note their hooks. The global `hooks` may add to a hook by its note.
class Windows : public UiTest {
protected:
    Windows() {
        // Both tables must exist before the first hook runs, as the hooks use them as globals.
        Lua("notes, hooks = {}, {}");
        for (const auto& [id, name] : {std::pair{kA, "A"}, {kB, "B"}, {kC, "C"}}) {
            DefineLuaWindow(id, name, LayoutJson());
            // Each hook writes its note first, so a hook that fails is noted too. A test's
            // function that returns nil or false falls back to the default answer, which for
            // V_Create is 1, the answer that lets a window open.
            Lua(Format("local name = '{0}'", name) + R"(
                for hook, answer in pairs {V_Create = 1, V_AfterCreate = 0, V_Destroy = 0, V_ProcessKeyClick = 0} do
                    _G[name][hook] = function(self, ...)
                        local note = name .. '.' .. hook
                        notes[#notes + 1] = note
                        return hooks[note] and hooks[note](self, ...) or answer
                    end
                end)");
        }
    }

    std::vector<std::string> TakeNotes() {
        return Lua("local t = notes; notes = {}; return t").As<std::vector<std::string>>();
    }
    std::shared_ptr<WndForm> Open(WndFormID id) { return layer().CreateWndForm(id); }
    // A child's layout arrives later, so this waits until no load holds the mask. After a failed
    // load the window is returned all the same.
    std::shared_ptr<WndForm> OpenIn(WndForm& parent, WndFormID id, bool popup) {
        auto wnd = parent.CreateWndForm(id, nullptr, popup);
        EXPECT_TRUE(RunUntil([] { return !WndRoot::showMask(); }));
        return wnd;
    }
    static int OrderOf(const std::shared_ptr<WndForm>& wnd) { return wnd->node()->_canvas->sortingOrder(); }
    // Destroyed windows must take their layouts with them; a count of 0 shows that none is left.
    int LayoutsInLayer() { return layer().root()->transform().childCount(); }
};

TEST_F(Windows, ChildrenTakeKeysAndEndBeforeTheirParent) {
    const auto a = Open(kA);
    const auto popup = OpenIn(*a, kC, true);
    const auto sub = OpenIn(*a, kB, false);
    // The children get no V_AfterCreate; only the window opened in the layer does.
    EXPECT_THAT(TakeNotes(), ElementsAre("A.V_Create", "A.V_AfterCreate", "C.V_Create", "B.V_Create"));
    EXPECT_EQ(sub->parent(), a.get());
    RunFrames();
    // The popup was opened first and still lies above the sub window.
    EXPECT_THAT((std::array{OrderOf(a), OrderOf(sub), OrderOf(popup)}), ElementsAre(4000, 4001, 4002));

    EXPECT_FALSE(stage->OfferKey());
    // Keys go from the topmost window down. The default answer of 0 passes the key on.
    EXPECT_THAT(TakeNotes(), ElementsAre("C.V_ProcessKeyClick", "B.V_ProcessKeyClick", "A.V_ProcessKeyClick"));
    // A hidden window is not asked. B then takes key 27, and A below it never sees it.
    popup->SetShow(false);
    Lua("hooks['B.V_ProcessKeyClick'] = function(_, key) return key == 27 end");
    EXPECT_TRUE(stage->OfferKey());
    EXPECT_THAT(TakeNotes(), ElementsAre("B.V_ProcessKeyClick"));

    a->PostDestroy();
    // A window posted for destruction takes no more keys, though its hooks run only in the next
    // frames.
    EXPECT_FALSE(stage->OfferKey());
    RunFrames();
    EXPECT_THAT(TakeNotes(), ElementsAre("C.V_Destroy", "B.V_Destroy", "A.V_Destroy"));
    EXPECT_EQ(LayoutsInLayer(), 0);
}

TEST_F(Windows, ASubWindowOpenedDuringCreationHoldsItsParentBack) {
    // The parent opens B from inside its own creation, so it must not appear before B is loaded.
    Lua("hooks['A.V_Create'] = function(self) self.c:CreateWndForm(101) end");
    const auto a = Open(kA);
    EXPECT_FALSE(a->isDone() || a->IsActive());
    EXPECT_TRUE(stage->OfferKey()) << "the mask swallows keys";
    ASSERT_TRUE(RunUntil([&] { return a->IsActive(); }));
    // The parent's V_AfterCreate does not wait for the child; only its showing does.
    EXPECT_THAT(TakeNotes(), ElementsAre("A.V_Create", "A.V_AfterCreate", "B.V_Create"));

    // A child opened later leaves the parent visible.
    a->CreateWndForm(kC);
    EXPECT_TRUE(a->IsActive());
    // The parent goes while C is loading. The load must end with a warning and give the mask back,
    // or input would stay blocked.
    a->PostDestroy();
    ASSERT_TRUE(RunUntil([] { return !WndRoot::showMask(); }));
    EXPECT_THAT(Logged(LogType::Warning), Contains("parent WndForm is Destroyed"));
}

TEST_F(Windows, FocusAndTopDecideTheOrder) {
    const auto a = Open(kA), b = Open(kB);
    a->SetTop(true);
    const auto c = Open(kC);
    // Orders are handed out during a frame, hence the frames before reading them.
    const auto orders = [&] { return RunFrames(), std::array{OrderOf(a), OrderOf(b), OrderOf(c)}; };
    // A stays on top although C was opened after it.
    EXPECT_THAT(orders(), ElementsAre(4002, 4000, 4001));
    b->SetFocus();
    EXPECT_THAT(orders(), ElementsAre(4002, 4001, 4000));
    OpenIn(*c, kB, false);
    // Opening a child also brings C above B. The child takes 4002 between C and A, so A moves up
    // to 4003.
    EXPECT_THAT(orders(), ElementsAre(4003, 4000, 4001));

    b->Destroy();
    RunFrames();
    // B's order of 4000 simply stays free.
    EXPECT_EQ(OrderOf(c), 4001) << "nothing is renumbered";
}

TEST_F(Windows, NestedCanvasesAndEffectsGetOrdersOfTheirOwn) {
    const std::string effect = R"({"name": "Fx", "components": [{"type": "WndParticle", "iMaxLayer": 3}]})";
    const std::string nested = R"({"name": "Over", "active": false, "components": [{"type": "Engine.Canvas"}]})";
    const auto plain = std::make_shared<WndForm>(false), layered = std::make_shared<WndForm>(false);
    Build(*plain, LayoutJson("", effect));
    Build(*layered, LayoutJson("", nested + "," + effect));
    const auto last = Open(kA);
    RunFrames();
    // The window's canvas has 4000 and its effect starts one above it. The effect reserves three
    // orders, 4001 to 4003, so the next window begins at 4004.
    EXPECT_EQ(plain->Find("Fx")->GetComponent<WndParticle>()->iStartLayer, 4001);
    EXPECT_EQ(OrderOf(layered), 4004);
    EXPECT_EQ(layered->Find("Fx")->GetComponent<WndParticle>()->iStartLayer, 4005);
    layered->Find("Over")->SetActive(true);
    // The nested canvas was inactive when the orders were given out, yet it has one of its own:
    // after the window at 4004 and the effect's 4005 to 4007.
    EXPECT_EQ(layered->Find("Over")->GetComponent<Canvas>()->sortingOrder(), 4008);
    EXPECT_EQ(OrderOf(last), 4009);
}

TEST_F(Windows, FadesNeverJumpAndEndHiddenOrDestroyed) {
    Lua("WndRoot.cbWndFormStatus = function(id, shown) notes[#notes + 1] = id .. ' ' .. tostring(shown) end");
    const auto a = Open(kA), b = Open(kB);
    TakeNotes();
    // Even a fade of no length waits for a frame. The next call replaces it, so its order to
    // destroy the window is dropped.
    a->SetFadeOut(0, true);
    EXPECT_TRUE(a->IsActive());
    a->SetFadeOut(0.25f, false);
    EXPECT_FALSE(a->IsActive());
    // One such frame is twice as long as the fade. That some alpha is left after three shows that
    // a long frame cannot finish a fade in one go.
    RunFrames(3, 0.5f);
    EXPECT_NEAR(a->curPanelAlpha(), 0.2f, 1e-4f);
    RunFrames(1, 0.5f);
    // The end of the fade only hides A; there is no V_Destroy.
    EXPECT_THAT(TakeNotes(), ElementsAre("100 false"));

    a->SetFadeIn(0.25f);
    // The id given is the window to spare. B fades out and is destroyed at the end.
    layer().FadeOutWndForms(0.25f, kA);
    RunFrames(5, 0.5f);
    EXPECT_EQ(a->curPanelAlpha(), 1);
    EXPECT_THAT(TakeNotes(), ElementsAre("100 true", "101 false", "B.V_Destroy"));
}

TEST_F(Windows, AFailedCreationLeavesNothingBehind) {
    // The two ways to fail: an answer other than 1, and an error.
    Lua("hooks['A.V_Create'] = function() return 2 end; hooks['B.V_Create'] = function() error('broken') end");
    const auto refused = Open(kA);
    EXPECT_FALSE(WndForm_Lua::Of(refused.get())->LuaClass().IsNil()) << "the opener still gets the table";
    refused->Destroy();
    // Opened in the layer, a window passes the error on to its opener. The mask must be lowered on
    // that way out too.
    EXPECT_THROW(Open(kB), std::exception);
    EXPECT_FALSE(WndRoot::showMask());
    EXPECT_EQ(LayoutsInLayer(), 0);

    const auto parent = Open(kC);
    // A child is created after its opener has gone on, so the error can only be logged.
    OpenIn(*parent, kB, false);
    ExpectError("broken");
    EXPECT_EQ(parent->cacheTransform()->childCount(), 0);
    // Windows whose creation failed get no V_Destroy.
    EXPECT_THAT(TakeNotes(), ElementsAre("A.V_Create", "B.V_Create", "C.V_Create", "C.V_AfterCreate", "B.V_Create"));
    // The link to the Lua table lasts until Destroy, not beyond.
    EXPECT_TRUE(WndForm_Lua::Of(refused.get())->LuaClass().IsNil());
}

TEST_F(Windows, WhatCannotBeOpenedIsReported) {
    EXPECT_EQ(Open(999), nullptr);
    ExpectError("WndForm Not registed: 999");
    // Registered, but with no layout to load.
    DefineLuaWindow(7, "NoLayout");
    EXPECT_EQ(Open(7), nullptr);
    // The child is returned before its load is known to fail, so the caller has a window without a
    // node.
    EXPECT_FALSE(OpenIn(*Open(kA), 7, false)->node());
    ExpectError("WndFormNode.Create: no 7 prefab");
    Lua("NoLayout.GetPrefab = function() end");
    EXPECT_EQ(Open(7), nullptr);
    EXPECT_FALSE(WndRoot::showMask());
}

TEST_F(Windows, ErrorsDuringDestructionAreLoggedOnce) {
    Lua(R"(hooks['A.V_Destroy'] = function() error('in destroy') end
           WndRoot.cbWndFormStatus = function() error('in status') end)");
    Open(kA)->PostDestroy();
    RunFrames(3);
    // One error from each callback. More frames add none, and the layout is removed in spite of
    // them.
    EXPECT_EQ(TakeErrors().size(), 2);
    EXPECT_EQ(LayoutsInLayer(), 0);
}

TEST_F(Windows, ScriptsMayDestroyAnyWindowInTheMiddleOfAWalk) {
    const auto a = Open(kA), b = Open(kB), c = Open(kC);
    // A asks for its own end again while ending and also ends B, which stands in the same list.
    // Each hook must still run once.
    Lua(R"(hooks['A.V_Destroy'] = function(self) self.c:Destroy(); B.last.c:Destroy() end)");
    TakeNotes();
    a->PostDestroy();
    RunFrames();
    // The test's pointer keeps the ended window in memory; these calls must not bring it back into
    // the order.
    b->Destroy(), b->SetFocus(), b->SetTop(true);
    stage->OfferKey();
    EXPECT_THAT(TakeNotes(), ElementsAre("A.V_Destroy", "B.V_Destroy", "C.V_ProcessKeyClick"));

    // Here a child ends its parent from its own end.
    Lua("hooks['B.V_Destroy'] = function() C.last.c:Destroy() end");
    OpenIn(*c, kB, false)->Destroy();
    // A window that ends itself while being created gets V_Destroy but no V_AfterCreate.
    Lua("hooks['A.V_Create'] = function(self) self.c:Destroy() end");
    Open(kA);
    EXPECT_THAT(TakeNotes(), ElementsAre("B.V_Create", "B.V_Destroy", "C.V_Destroy", "A.V_Create", "A.V_Destroy"));
    EXPECT_EQ(LayoutsInLayer(), 0);
    RunFrames();
}

TEST_F(Windows, ADestroyedLuaWindowIsCollected) {
    // The pointer returned by the opening is gone after this statement, so the test itself does
    // not keep the window alive.
    const std::weak_ptr<WndForm> wnd = Open(kA);
    layer().FreeWndForms();
    RunFrames();
    // The class remembers its last window, which would hold it. Lua frees objects with finalizers
    // only in a later collection than the one that finalizes them, hence two.
    Lua("A.last = nil; collectgarbage(); collectgarbage()");
    EXPECT_TRUE(wnd.expired());
}

TEST_F(Windows, TheRunMayEndWhileALayoutLoads) {
    const std::weak_ptr<WndForm> parent = Open(kA), loading = parent.lock()->CreateWndForm(kB);
    // The child's load is still under way; it must not keep either window alive past the restart.
    RestartEngine();
    EXPECT_TRUE(parent.expired() && loading.expired());
}

TEST_F(Windows, TheNativeIdsAreRegisteredAndEveryOtherIdIsServedByLua) {
    WndFormFactory::AutoRegist();
    for (const WndFormID id : {1, 2, 5, 9, 23, 34, 45}) {
        const auto wnd = WndFormFactory::CreateWndForm(id);
        ASSERT_TRUE(wnd) << id;
        // The id table and the registered type must agree on the name, as both lead to the same
        // window.
        EXPECT_EQ(TypeRegistry::Instance().ClassOfObject(*wnd).name(), EWndFormIDMapping::GetWndFormString(id));
    }
    EXPECT_TRUE(WndForm_Lua::Of(WndFormFactory::CreateWndForm(kA).get()));
    EXPECT_THAT(Logged(LogType::Warning), Contains(testing::StartsWith("WndFormFactory: 7, ")));
}

TEST_F(Windows, TheQuitComesOnTheThirdPollOnly) {
    EXPECT_FALSE(WndForm::IsQuitApp());
    // Each poll uses up one step towards the quit. Calling QuitApp again does not start the count
    // anew, and waiting stays true even after the quit was delivered.
    for (const bool expected : {false, false, true, false}) {
        WndForm::QuitApp();
        EXPECT_EQ(WndForm::IsQuitApp(), expected);
        EXPECT_TRUE(WndForm::WaitQuitApp());
    }
}

TEST_F(Windows, PlaceholdersBecomeUiTexts) {
    Serve({{"design/UiStringDataPacket.xml", R"(<t><string id="12" text="背包"/></t>)"}});
    LoadDesignTables();
    // The number must follow the two marks directly, with blanks after it dropped. A single
    // character before them becomes a space. An unknown id leaves no text, while anything that is
    // no number stays as written.
    const std::pair<const char*, const char*> cases[] = {{"##12", "背包"}, {"##12 ", "背包"}, {"、##12", " 背包"},
                                                         {"##ab", "##ab"}, {"##", "##"},      {"###12", "###12"},
                                                         {"##13", ""},     {"x##13", " "},    {"", ""}};
    Text& label = GameObject::Create().AddComponent<Text>();
    for (const auto& [written, shown] : cases) {
        // The label is reused, so each round writes the raw text again before binding.
        label.SetText(written);
        WndForm::InitComponents(&label.gameObject(), nullptr);
        EXPECT_EQ(label.text(), shown) << written;
    }
}

// A part that does something to the window's labels as the window binds it.
struct Labeller : IWndComponent {
    std::function<void(Labeller&)> act;
    void InitComponent(WndForm*) override { act(*this); }
    void DinitComponent(WndForm*) override {}
};

TEST_F(Windows, APartsOwnLabelsAreReplacedAndEndedOrRemovedOnesPassedOver) {
    Serve({{"design/UiStringDataPacket.xml", R"(<t><string id="12" text="背包"/></t>)"}});
    LoadDesignTables();
    // What the part does, and whether the label that was there before reads the text afterwards.
    struct Case {
        const char* does;
        std::function<void(Labeller&)> act;
        bool earlyReplaced;
    };
    const auto child = [](Labeller& part, const char* name) -> GameObject& {
        return part.transform().Find(name)->gameObject();
    };
    // Labels that appear while parts are bound must be found as well, so a list made beforehand is
    // not enough. It may also hold labels that have since left the window or been destroyed. The
    // last case adds a part during the walk; its empty action is needed because calling an unset
    // function would throw.
    const Case cases[]{
        {"brings an object with a label",
         [](Labeller& part) { GameObject::Create("brought", &part.transform()).AddComponent<Text>().SetText("##12"); },
         true},
        {"puts a label on an object that was there",
         [&](Labeller& part) { child(part, "empty").AddComponent<Text>().SetText("##12"); }, true},
        {"takes the early label away", [&](Labeller& part) { child(part, "early").transform().SetParent(nullptr); },
         false},
        {"ends the early label", [&](Labeller& part) { DestroyImmediate(child(part, "early")); }, false},
        {"adds something else", [](Labeller& part) { part.gameObject().AddComponent<Labeller>().act = [](auto&) {}; },
         true},
    };
    for (const auto& [does, act, earlyReplaced] : cases) {
        SCOPED_TRACE(does);
        GameObject& root = GameObject::Create("root");
        root.AddComponent<Labeller>().act = act;
        // A handle, since one case destroys this label and the test must notice.
        const Handle<Text> early = GameObject::Create("early", &root.transform()).AddComponent<Text>();
        early->SetText("##12");
        GameObject::Create("empty", &root.transform());
        WndForm::InitComponents(&root, nullptr);
        if (early) {
            // A label moved out of the window keeps its placeholder.
            EXPECT_EQ(early->text(), earlyReplaced ? "背包" : "##12");
        }
        for (const auto& label : root.GetComponentsInChildren<Text>(true)) {
            if (label != early) {
                EXPECT_EQ(label->text(), "背包") << label->name();
            }
        }
        DestroyImmediate(root);
        // A label that was moved out did not go with the root.
        if (early) DestroyImmediate(early->gameObject());
    }
}

TEST_F(Windows, ACachedLayoutArrivesInTheNextFrame) {
    LayoutCache& cache = LayoutCache::Instance();
    cache.SetCacheEnabled(true);
    cache.SetCacheSize(5);
    cache.SetCacheSize(4);
    const auto a = Open(kA);
    OpenIn(*a, kB, false);
    // B's layout was stored by the first opening. Even so the window is not handed over within the
    // call but in the next frame.
    const auto again = a->CreateWndForm(kB);
    RunFrames();
    EXPECT_TRUE(again->isDone());
    EXPECT_THAT(Logged(), Contains("==== AsyncWndFormCreator case2 ==== 101 in Cache "));

    for (const char* name : {"1", "2", "3", "4"}) cache.AddCache(name, Prefab::Create(name));
    // Letter case and the kind of slash do not matter. B and the four others are held together
    // here, and finding B makes it the most recently used.
    EXPECT_TRUE(cache.FindCache("WINDOWS\\b"));
    cache.AddCache("5", Prefab::Create("5"));
    EXPECT_TRUE(cache.FindCache("Windows/B"));
    // The fifth name pushes out the oldest entry, which is 1 and no longer B.
    EXPECT_FALSE(cache.FindCache("1"));
}

TEST_F(Windows, TheMaskCountsItsUsers) {
    const GameObject& mask = WndRoot::root()->transform().Find("Mask")->gameObject();
    // Lowering an unraised mask must not count below zero, or the first raise would show nothing.
    // After two raises, one lowering leaves it up and the second hides it.
    for (const auto& [raise, shown] :
         {std::pair{false, false}, {true, true}, {true, true}, {false, true}, {false, false}}) {
        WndRoot::SetShowMask(raise);
        EXPECT_EQ(mask.activeSelf(), shown);
    }
    // Switching the lock off hides the mask whatever was raised before, and a raise after it has
    // no effect.
    EXPECT_FALSE(
        Lua("WndRoot.showMask = true; WndRoot.ActiveLock = false; WndRoot.showMask = true; return WndRoot.showMask")
            .ToBool());
    EXPECT_FALSE(mask.activeSelf());
}

TEST_F(Windows, TheRootFitsItsCameraAndScalerToAWideScreen) {
    EXPECT_EQ(WndRoot::camera()->nearClipPlane(), -1);
    // On the default screen the scaler matches the width.
    EXPECT_EQ(WndRoot::GetCanvasScaler()->matchWidthOrHeight(), 0);
    WndFormHooks::Instance().screenAspect = [] { return 2.0f; };
    WndFormHooks::Instance().screenRect = [] { return Rect{0.1f, 0, 0.8f, 1}; };
    // The hooks are read during setup, so the root is set up again. An aspect of 2 makes the
    // scaler match the height, and the camera takes over the given part of the screen.
    WndRoot::InitGUI(WndRoot::root().get());
    EXPECT_EQ(WndRoot::GetCanvasScaler()->matchWidthOrHeight(), 1);
    EXPECT_EQ(WndRoot::camera()->rect().x, 0.1f);
}

}  // namespace
}  // namespace kavrix::test
