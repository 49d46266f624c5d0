/*
 * Runs windows written in Lua through the native window system. BundledWindow loads two layouts
 * from served bundles and judges the result by the color in the middle of a rendered screen, since
 * panel and popup have different colors. The mask goes up while a layout loads, so those tests
 * wait for it to fall before they look or tap. LuaWindowServices gives its layout directly and
 * tests what the window object `c` offers to scripts: event listeners, gradients, hit tests and
 * permission requests.
 */
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/scroll_rect.h"
#include "engine/canvas/controls/scrollbar.h"
#include "platform/sdk/permission_manager.h"
#include "support/game/ui_test.h"
#include "support/native_recorder.h"
#include "support/screen_test.h"
#include "ui/animation/gradient_text.h"
#include "ui/framework/wnd_root.h"
#include "ui/widgets/vq_scroll_rect_snap.h"

namespace kavrix::test {
namespace {

using testing::ElementsAre;

// The script below opens the popup with a literal 29, which must stay equal to kAsk.
constexpr WndFormID kBag = 10, kAsk = 29;

// Title and button lie 220 above and below the center, so the middle of the screen shows the blue
// panel itself. The property "slot" with index 2 reaches the script as self.slot2.
const std::string kBagLayout = LayoutJson(
    R"({"type": "WndProperty", "_properties": [{"_name": "title", "_object": "@Title:Engine.Text"},
                                               {"_name": "slot", "_index": 2, "_object": "@Sell"}]})",
    R"({"name": "Panel", "rect": {"sizeDelta": [900, 560]}, "components": [{"type": "ZVK_Image", "color": "#0000FF"}]},
       {"name": "Title", "rect": {"sizeDelta": [600, 80], "anchoredPosition": [0, 220]},
        "components": [{"type": "Engine.Text", "fontSize": 56, "alignment": "MiddleCenter"}]},
       {"name": "Sell", "rect": {"sizeDelta": [240, 80], "anchoredPosition": [0, -220]},
        "components": [{"type": "ZVK_Image", "color": "#00FF00"},
                       {"type": "WndClickMethod", "_methodName": "OnSell", "_comp": "@.:ZVK_Image", "btnAction": "Confirm"}]})");

// The box covers the center, so red there means that the popup is in front. With bBaseMethod the
// click goes to the shared WndForm:Close; Ask's own Close raises an error if it is called instead.
const std::string kAskLayout = LayoutJson("", R"({"name": "Box", "rect": {"sizeDelta": [400, 240]},
    "components": [{"type": "ZVK_Image", "color": "#FF0000"},
                   {"type": "WndClickMethod", "_methodName": "Close", "bBaseMethod": true}]})");

// V_Create reads args.title, so opening Bag without arguments raises an error, which a later test
// relies on. A key handler returns 1 for a key it has used. ProcessBase answers to any function
// name and notes each call with its module in `told`.
constexpr std::string_view kScripts = R"(
    function Bag:V_Create(args) self.title.text = args.title; return self.slot2.name == 'Sell' end
    function Bag:OnSell(image, event, action)
        sold = image.name .. ' ' .. action .. ' ' .. event.clickCount
        self.c:CreateWndForm(29, nil, true)
    end
    function Bag:V_ProcessKeyClick() self.c:SetFadeOut(0.5, true); return 1 end
    function Ask:V_ProcessKeyClick() self.c:PostDestroy(); return 1 end
    function Ask:Close() error('not the shared one') end
    function WndForm:Close() self.c:PostDestroy() end
    told = {}
    ProcessBase = setmetatable({}, {__index = function(_, name)
        return function(module) told[#told + 1] = name .. ' ' .. tostring(module) end
    end})
)";

class BundledWindow : public WithScreen<UiTest> {
protected:
    // The scripts add functions to the tables Bag and Ask, so both windows must be defined before
    // the scripts run.
    BundledWindow() : WithScreen(640, 360) {
        Serve({{"bundles/Windows/Bag.prefab.json", kBagLayout}, {"bundles/Windows/Ask.prefab.json", kAskLayout}});
        DefineLuaWindow(kBag, "Bag");
        DefineLuaWindow(kAsk, "Ask");
        Lua(kScripts);
    }

    std::shared_ptr<WndForm> OpenBag() { return layer().CreateWndForm(kBag, MakeArgs(Lua("return {title = '背包'}"))); }
    // The ASSERT leaves this helper alone, not the calling test. The frame after the mask has
    // fallen lets the new window be laid out and drawn.
    void AwaitLayouts() {
        ASSERT_TRUE(RunUntil([] { return !WndRoot::showMask(); }));
        RunFrames();
    }
    // The point is half of the 640 by 360 screen and must move with that size.
    Color32 Middle(std::string_view shot = {}) { return Shoot(shot).At(320, 180); }
};

TEST_F(BundledWindow, OpensTakesTouchesAndKeysAndFadesAway) {
    const auto bag = OpenBag();
    EXPECT_TRUE(WndRoot::showMask());
    AwaitLayouts();
    EXPECT_EQ(Lua("return Bag.last.title.text").ToString(), "背包");
    EXPECT_THAT(Middle(), IsColor(Color::blue()));

    user.Tap(bag->Find("Sell"));
    // The three parts are the object's name, the action, where Confirm arrives as 1, and the click
    // count.
    EXPECT_EQ(Lua("return sold").ToString(), "Sell 1 1");
    AwaitLayouts();
    EXPECT_THAT(Middle("window-with-popup"), IsColor(Color::red()));
    // The popup is in front, so its key handler closes it and Bag remains.
    EXPECT_TRUE(stage->OfferKey());
    EXPECT_THAT(Middle(), IsColor(Color::blue()));

    // A second popup from the same bundle, closed by the shared module.
    user.Tap(bag->Find("Sell"));
    AwaitLayouts();
    user.Tap({320, 180});
    EXPECT_THAT(Middle(), IsColor(Color::blue()));

    // Emptied here so that the list checked at the end holds just the calls made while Bag closes.
    Lua("told = {}");
    EXPECT_TRUE(stage->OfferKey());
    RunSeconds(0.25f);
    // Halfway through the fade of 0.5 s the blue is 187 rather than 128, as the blend is done in
    // linear light: 0.5 is encoded as about 0.735 of 255. The tolerance allows for the frame
    // steps.
    EXPECT_NEAR(Middle().b, 187, 12);
    user.Tap(bag->Find("Sell"));
    // Had the tap reached the button, the popup would be loading now and the mask would be up.
    EXPECT_FALSE(WndRoot::showMask()) << "a fading window takes no touch";
    RunSeconds(0.5f);
    EXPECT_TRUE(bag->isDestroy());
    // The bound fields are cleared from the module once the window is destroyed.
    EXPECT_TRUE(Lua("return Bag.last.title == nil").ToBool());
    EXPECT_THAT(Lua("return told").As<std::vector<std::string>>(),
                ElementsAre("CheckHideMainUI nil", "NeedUnloadUnusedAssetsAfterDestroyWndFrom Bag"));
}

TEST_F(BundledWindow, AHigherLayerCoversAWindowOpenedLater) {
    // Opened first but on a higher layer, so it has to stay in front of the Bag opened after it.
    const auto ask = layer(2).CreateWndForm(kAsk);
    AwaitLayouts();
    OpenBag();
    AwaitLayouts();
    EXPECT_THAT(Middle(), IsColor(Color::red()));
    // The shift moves the whole layer off the screen and uncovers Bag, which shows that Bag was
    // behind it.
    layer(2).SetWndFormShift(10000);
    EXPECT_THAT(Middle(), IsColor(Color::blue()));
}

TEST_F(BundledWindow, EveryEndOfALoadLowersTheMask) {
    // Three ways for a load to end without a window: the bundle cannot be read, the window is
    // closed before its layout arrives, and V_Create raises an error. After each one AwaitLayouts
    // fails if the mask stays up.
    host().SetFault("Android/windows/ask", Fault::Cut);
    layer().CreateWndForm(kAsk);
    AwaitLayouts();
    ExpectError(" windows/ask can't open. reason is : ");
    TakeErrors();

    OpenBag()->PostDestroy();
    AwaitLayouts();
    layer().CreateWndForm(kBag);  // without the title that V_Create reads
    AwaitLayouts();
    ExpectError("args");
    // None of the three attempts may leave an object in the layer, and the bundle must be let go
    // in time.
    EXPECT_EQ(layer().root()->transform().childCount(), 0);
    EXPECT_TRUE(RunUntil([] { return !bundles().mapBundles().at("windows/bag").wwwRef; }));
}

class LuaWindowServices : public UiTest {
protected:
    LuaWindowServices() {
        // Under and Check have the same rect and Check comes later, so it is in front. The hit
        // test depends on that order.
        DefineLuaWindow(kBag, "Bag", LayoutJson("", R"(
            {"name": "Under", "rect": {}, "components": [{"type": "Engine.Image"}]},
            {"name": "Check", "rect": {}, "components": [{"type": "Engine.Image"}, {"type": "Engine.ToggleGroup"},
                                                         {"type": "Engine.Toggle", "group": "@."}]})"));
        bag = layer().CreateWndForm(kBag);
        RunFrames();
        // Runs after the window exists, because Bag.last is its module instance. Hear writes
        // 'event' for an event object and the plain value for anything else.
        Lua(R"(c, heard = Bag.last.c, ''
               check = c:Find('Check')
               function Bag:Hear(value) heard = heard .. (type(value) == 'userdata' and 'event' or tostring(value)) .. ';' end)");
    }

    std::shared_ptr<WndForm> bag;
};

TEST_F(LuaWindowServices, HookedEventsReachTheModule) {
    Lua("c:Event_AddListener(0, 0, check, 'Hear'); c:Event_AddListener(2, 2, check, 'Hear'); c:Event_AddListener(8, 0, "
        "check, 'Hear')");
    user.Tap(bag->Find("Check"));
    // One tap gives the click listener its event first and then the toggle listener its new value.
    // The listener of kind 8 is accepted but adds nothing here.
    EXPECT_EQ(Lua("return heard").ToString(), "event;true;");
    // The returned list is indexed from 0, unlike a Lua table.
    EXPECT_EQ(Lua("return c:GetActiveToggles(check:GetComponent(Engine.ToggleGroup))[0].name").ToString(), "Check");
    // Kind 4 needs an input field, and the error names the object that lacks one.
    EXPECT_THAT(LuaError("c:Event_AddListener(4, 0, check, 'Hear')"), testing::HasSubstr("Check has no InputField"));
}

TEST_F(LuaWindowServices, EachKindOfListenerHearsItsOwnEvent) {
    // All the controls sit on one object, so a listener hooked to the wrong one would show up as a
    // wrong number before the value.
    GameObject& it = *bag->Find("Under");
    auto& pages = it.AddComponent<VQScrollRectSnap>();
    auto& list = it.AddComponent<Dropdown>();
    auto& input = it.AddComponent<InputField>();
    auto& view = it.AddComponent<ScrollRect>();
    auto& bar = it.AddComponent<Scrollbar>();
    // Each function puts its kind before the value. Kind 5 receives a vector, of which y is noted.
    Lua(R"(for _, kind in ipairs {1, 3, 4, 5, 6, 7} do
               Bag['On' .. kind] = function(_, value) heard = heard .. kind .. ':' .. (kind == 5 and value.y or value) .. ' ' end
               c:Event_AddListener(kind, 0, c:Find('Under'), 'On' .. kind)
           end)");
    pages.onSnapFinished.Invoke(2);
    list.onValueChanged.Invoke(8);
    input.onValueChanged.Invoke("h");
    view.onValueChanged.Invoke({0, 0.25f});
    bar.onValueChanged.Invoke(0.5f);
    input.onEndEdit.Invoke("hi");
    EXPECT_EQ(Lua("return heard").ToString(), "1:2 3:8 4:h 5:0.25 6:0.5 7:hi ");
}

TEST_F(LuaWindowServices, GradientsAreSetWhereThereIsOne) {
    const auto& gradient = bag->Find("Under")->AddComponent<GradientText>();
    // A missing object and one without a gradient are passed over without an error, so the last
    // call still has to reach Under.
    Lua(R"(local red, blue = Engine.Color.red, Engine.Color.blue
           c:SetGradientText(nil, red, blue); c:SetGradientText(check, red, blue); c:SetGradientTextGray(nil, true)
           c:SetGradientText(c:Find('Under'), red, blue))");
    EXPECT_EQ(gradient.StartColor, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(gradient.EndColor, (Color32{0, 0, 255, 255}));
}

TEST_F(LuaWindowServices, OnlyTheFrontObjectPassesTheHitTest) {
    // Both objects lie under the tested point, but Check hides Under from it.
    EXPECT_TRUE(Lua("return c:RaycastCheck(check, check.transform.position)").ToBool());
    EXPECT_FALSE(Lua("return c:RaycastCheck(c:Find('Under'), check.transform.position)").ToBool());
}

TEST_F(LuaWindowServices, APermissionAnswerArrivesEvenAfterTheWindowHasClosed) {
    // Installed before the request, so that the native call is recorded.
    NativeRecorder::Install();
    // Destroying the window right after the request means that the answer can only come later. The
    // handler still runs with the window's own module as self.
    Lua(R"(function Bag:V_OnPermissionDenied(names) heard = tostring(self == Bag.last) .. names end
           c:RequestPermissions({'a', 'b'})
           c:Destroy())");
    EXPECT_THAT(Logged(), testing::Contains("request permission:[a][b]"));
    // Delivers the answer by hand, as the platform would. The script receives the two names joined
    // by "###".
    PermissionManager::Instance().DoMessageProcess("2", TextList{"a", "b"});
    EXPECT_EQ(Lua("return heard").ToString(), "truea###b");
}

}  // namespace
}  // namespace kavrix::test
