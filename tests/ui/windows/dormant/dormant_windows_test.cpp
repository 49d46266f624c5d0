/*
 * Opens native windows that the scripts do not see by name and checks how each one shows, hides,
 * answers or builds its contents. Each test writes a small layout with SmallLayout, opens the
 * window and then drives it through static calls, taps, keys and simulated time. Much of the state
 * sits behind static functions of the window classes, so the tests also check when an instance
 * appears and when it is gone. The message box and the short loading window affect each other, and
 * the store draws its goods from a table loaded beforehand.
 */
#include "content/design/design_tables.h"
#include "engine/assets/resources.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "small_layout.h"
#include "support/game/ui_test.h"
#include "ui/widgets/ui_slot.h"
#include "ui/widgets/vq_scroll_rect_snap.h"
#include "ui/windows/dormant/main_bars.h"
#include "ui/windows/dormant/notice_windows.h"
#include "ui/windows/dormant/waiting_windows.h"
#include "ui/windows/dormant/wnd_form_msg_box.h"
#include "ui/windows/dormant/wnd_form_store.h"

namespace kavrix::test {
namespace {

using testing::Contains;
using Layout = SmallLayout;
using Short = WndForm_Loading_Short;

// The texts of the shown labels at and below the object.
std::string Texts(Handle<GameObject> object) {
    std::vector<std::string> texts;
    for (const auto label : object->GetComponentsInChildren<Text>()) texts.push_back(label->text());
    return Join(texts, " ");
}

class DormantWindowsTest : public UiTest {
protected:
    // The short loading window is reached through its static functions afterwards, so no handle to
    // it is kept.
    void OpenShortLoading() { OpenNative<Short>(Layout().Label("_loadingLabel").Json()); }

    // The check button shares its method with the confirm button; they differ in which style shows
    // them. With unsuitable arguments the returned window has no node, so callers that expect this
    // must test node() before looking for children.
    std::shared_ptr<WndForm_MsgBox> OpenBox(const ArgList& args) {
        const auto box = OpenNative<WndForm_MsgBox>(Layout()
                                                        .Label("_msgLabel")
                                                        .Panel("_Btn_Confirm", Layout::Clicks("BtnClick_Confirm"))
                                                        .Panel("_Btn_Cancel", Layout::Clicks("BtnClick_Cancel"))
                                                        .Panel("_Btn_MsgCheck", Layout::Clicks("BtnClick_Confirm"))
                                                        .Json(),
                                                    0, args);
        RunFrames();
        return box;
    }
    // The script resets the global `answer` each time, so 'none' at the end means that the
    // callback was not called for this box.
    std::shared_ptr<WndForm_MsgBox> OpenBox(int style) {
        return OpenBox(
            MakeArgs(style, "確定？", Lua("answer = 'none' return function(yes) answer = tostring(yes) end")));
    }
};

TEST_F(DormantWindowsTest, TheirNamesAreLeftToTheScripts) {
    // Since the name is free, a script window can be registered under the same ID. Creating it
    // must not bring up the native class, whose Instance stays empty.
    EXPECT_TRUE(Lua("return WndForm_Store == nil and WndForm_ChatRoom == nil and WndForm_PopEQ == nil").ToBool());
    DefineLuaWindow(EWndFormID::WndForm_Store, "WndForm_Store", LayoutJson());
    EXPECT_TRUE(layer().CreateWndForm(EWndFormID::WndForm_Store));
    EXPECT_FALSE(WndForm_Store::Instance());
}

TEST_F(DormantWindowsTest, TheBlackScreenFadesByItsLayoutsAnimations) {
    // Called before any instance exists, which has to be harmless.
    WndForm_BlackScreen::SetBlackScreenAni(true);
    const auto screen = OpenNative<WndForm_BlackScreen>(
        Layout()
            .Add("_aniColor_FadeIn", R"({"type": "Engine.Image"}, {"type": "WndColorAnimation", "_loop": false,
                                         "_pathNodes": [{"_color": "#00000000"}, {"_color": "#000000"}]})")
            .Bind("_aniColor_FadeIn", "WndColorAnimation")
            .Json());
    EXPECT_TRUE(WndForm_BlackScreen::ready());
    EXPECT_FALSE(WndForm_BlackScreen::showBlackScreen());
    // The animation runs once from transparent to opaque black. Two frames of 0.2 s are enough to
    // reach its last color.
    WndForm_BlackScreen::SetShowBlackScreen(true);
    WndForm_BlackScreen::SetBlackScreenAni(true);
    RunFrames(2, 0.2f);
    EXPECT_EQ(screen->Find("_aniColor_FadeIn")->GetComponent<Image>()->color(), Color::black());
    screen->Destroy();
    EXPECT_FALSE(WndForm_BlackScreen::ready());
}

TEST_F(DormantWindowsTest, TheLongLoadingNeedsItsBarAndFadesOut) {
    using Long = WndForm_Loading_Long;
    // A layout without the progress image and label is refused with an error, and no instance is
    // left behind.
    OpenNative<Long>(LayoutJson());
    ExpectError("_uiProgressSprite == null or _uiProgressLable == null");
    EXPECT_FALSE(Long::Instance());

    const auto wnd =
        OpenNative<Long>(Layout().Part("_uiProgressSprite", "Engine.Image").Label("_uiProgressLable").Json());
    // The old text is there to prove that showing the window clears the label.
    Long::SetText("stale");
    Long::SetShowLoading(true);
    EXPECT_EQ(Texts(wnd->Find("_uiProgressLable")), "");
    const int tip = wnd->tipSeed();
    Long::SetShowLoading(false);
    // During the fade the window is still visible, while showLoading() already answers false.
    // After 0.6 s the window is gone as well.
    EXPECT_TRUE(wnd->IsShow() && !Long::showLoading());
    RunSeconds(0.6f);
    EXPECT_FALSE(wnd->IsShow());
    Long::SetShowLoading(true);
    EXPECT_EQ(wnd->curPanelAlpha(), 1);
    // Each showing steps the seed, which stays within 0 to 49. From 0 it goes to 31, and from
    // there to (651 + 31) % 50 = 32.
    EXPECT_EQ(wnd->tipSeed(), (21 * tip + 31) % 50);

    // Kilobytes are rounded, so 1023 bytes give "1 KB". The switch to megabytes comes above 1024
    // KB, not at it: 1025 KB gives "1 MB", and 13 << 18 bytes are 3.25 MB, with no trailing zeros.
    for (const auto& [bytes, label] :
         {std::pair(0, "0 KB"), {1023, "1 KB"}, {1 << 20, "1024 KB"}, {1025 << 10, "1 MB"}, {13 << 18, "3.25 MB"}}) {
        EXPECT_EQ(Long::CapacityLabel(bytes), label);
    }
}

TEST_F(DormantWindowsTest, OnlyTheFirstLockAndTheLastUnlockActOnTheShortLoading) {
    OpenShortLoading();
    Short::SetShowLoadingWithLabel(true);
    EXPECT_TRUE(Short::showLoadingWithLabel());
    // The first lock shows the window without its label. The second one merely raises the depth to
    // 2, so its false hides nothing.
    Short::Lock(true);
    Short::Lock(false);
    // A fade of 0.1 s asked for while locked must not hide the window, nor may the inner unlock,
    // which takes the depth from 2 to 1. The wait of 0.3 s would let such a fade finish.
    Short::FadeOut(0.1f);
    Short::Unlock(false);
    RunSeconds(0.3f);
    EXPECT_TRUE(Short::showLoading() && !Short::showLoadingWithLabel());
    // This unlock brings the depth to 0 and so applies its argument.
    Short::Unlock(false);
    EXPECT_FALSE(Short::showLoading());
    // One unlock too many is reported, yet its argument still takes effect.
    Short::Unlock(true);
    ExpectError("Lock / Unlock not pair");
    EXPECT_TRUE(Short::showLoading());
}

TEST_F(DormantWindowsTest, EscapeAnswersAMessageBoxByItsStyle) {
    using Box = WndForm_MsgBox;
    // Escape counts as no for a yes/no box and as confirmation for a box with a single button. A
    // style that is neither closes without calling back.
    const std::pair<int, const char*> cases[] = {{Box::MSG_YESNO, "false"}, {Box::BIGMSG_OK, "true"}, {5, "none"}};
    for (const auto& [style, answer] : cases) {
        const auto box = OpenBox(style);
        EXPECT_EQ(box->Find("_Btn_MsgCheck")->activeSelf(), style == Box::BIGMSG_OK);
        // Other keys are taken by the box, so they go no further, but they do not close it.
        EXPECT_TRUE(stage->OfferKey(KeyCode::A) && !box->isDestroy());
        stage->OfferKey();
        EXPECT_EQ(Lua("return answer").text(), answer);
        EXPECT_TRUE(box->isDestroy());
    }
    // None, two and five arguments are refused. Three are accepted, even when the callback is
    // null.
    for (const ArgList& args : {ArgList(), MakeArgs(0, "two"), MakeArgs(0, "five", nullptr, 4, 5)}) {
        EXPECT_FALSE(OpenBox(args)->node());
        ExpectError("WndForm_MsgBox V_Create args num error!");
    }
    EXPECT_TRUE(OpenBox(MakeArgs(0, "no callback", nullptr))->node());
    // 3725 s are 1 h, 2 min and 5 s. Hours are padded to two digits but do not wrap at 24, so
    // 360000 s give 100.
    EXPECT_EQ(Box::timeFormatHMS(3725) + " " + Box::timeFormatHMS(360000), "01:02:05 100:00:00");
}

TEST_F(DormantWindowsTest, AMessageBoxHidesTheShortLoadingUntilItIsAnswered) {
    OpenShortLoading();
    Short::SetShowLoading(true);
    // The flag is combined with the style in one number. It makes the box bring the loading window
    // back once answered; opening the box hides it.
    const auto box = OpenBox(WndForm_MsgBox::MSG_YESNO | WndForm_MsgBox::RESTOR_LOADING);
    EXPECT_FALSE(Short::showLoading());
    EXPECT_EQ(Texts(box->Find("_msgLabel")), "確定？");
    user.Tap(box->Find("_Btn_Confirm"));
    EXPECT_EQ(Lua("return answer").text(), "true");
    EXPECT_TRUE(Short::showLoading() && box->isDestroy());
}

TEST_F(DormantWindowsTest, TheLatestFourMessagesAreShown) {
    // Made directly and given its layout later by Build, so that messages can arrive before there
    // is anything to show them. Of those seven, the last four appear.
    const auto wnd = std::make_shared<WndForm_PopMessage>();
    for (int number = 1; number <= 7; ++number) wnd->AddMessage(std::to_string(number));
    Build(*wnd, Layout().Panel("_messageRoot").Panel("_messageBase", Layout::kLabel).Json());
    EXPECT_EQ(Texts(wnd->Find("_messageRoot")), "4 5 6 7");
    WndForm_PopMessage::Instance()->AddMessage("8");
    // The labels are read after a frame, when the oldest message has made way for the new one.
    RunFrames();
    EXPECT_EQ(Texts(wnd->Find("_messageRoot")), "5 6 7 8");
    wnd->Destroy();
    EXPECT_FALSE(WndForm_PopMessage::Instance());
}

TEST_F(DormantWindowsTest, AnnouncementsMoveUpAndLeaveFromTheTop) {
    const auto wnd = OpenNative<WndForm_ScrollingText>(Layout()
                                                           .Panel("_pnlScrollingTextUp", Layout::kImage)
                                                           .Panel("_pnlScrollingTextDown", Layout::kImage)
                                                           .Label("_textScrollingTextUp")
                                                           .Label("_textScrollingTextDown")
                                                           .Json());
    // One step is 21 frames of 0.25 s, or 5.25 s, about the time an announcement holds its line. A
    // label faded to alpha 0 counts as empty even if it still has its text.
    const auto after = [&](int steps) {
        RunFrames(21 * steps, 0.25f);
        std::string look;
        for (const char* line : {"_textScrollingTextUp", "_textScrollingTextDown"}) {
            const auto label = wnd->Find(line)->GetComponent<Text>();
            look += "[" + (label->color().a > 0 ? label->text() : "") + "]";
        }
        return look;
    };
    for (int line = 1; line <= 21; ++line) wnd->SendScrollingTextMessage(std::to_string(line));
    EXPECT_EQ(after(1), "[][1]");
    EXPECT_EQ(after(19), "[19][20]");
    EXPECT_EQ(after(1), "[][20]");
    EXPECT_EQ(after(1), "[][]");
}

TEST_F(DormantWindowsTest, TheOptionButtonOpensItsGroup) {
    const auto bar = OpenNative<WndForm_MainUITop>(Layout()
                                                       .Button("_btnOption")
                                                       .Button("_btnMount")
                                                       .Panel("_CharacterButtons", Layout::kGroup)
                                                       .Panel("_OptionButtons", Layout::kGroup)
                                                       .Json());
    const CanvasGroup& options = *bar->Find("_OptionButtons")->GetComponent<CanvasGroup>();
    bar->setMainUITopActive(true);
    RunFrames();
    // Another button leaves the group closed, and the option button toggles it. Alpha and
    // blocksRaycasts have to change together, or an invisible group would catch the touches meant
    // for what lies behind it.
    for (const auto& [button, open] : {std::pair("_btnMount", false), {"_btnOption", true}, {"_btnOption", false}}) {
        user.Tap(bar->Find(button));
        EXPECT_EQ(options.alpha(), open ? 1 : 0);
        EXPECT_EQ(options.blocksRaycasts(), open);
    }
    EXPECT_EQ(bar->Find("_CharacterButtons")->GetComponent<CanvasGroup>()->alpha(), 1);
}

std::string StoreLayout() {
    // The slot is a template whose labels lie at two depths, the latter two inside panels that can
    // be hidden as a whole. Being children, they are not bound by Panel and need the Bind calls
    // below.
    const auto label = [](const char* name) { return Layout::Child(name, Layout::kLabel); };
    const std::string toggle = Layout::Child("Tab", R"({"type": "Engine.Toggle"})");
    Layout layout;
    layout.Panel("_pnlStore").Panel("_pnlTreasure").Panel("_pnlItemPage").Panel("_pnlStorePage");
    layout.Panel("_pnlBtnFilter", {}, toggle + "," + toggle);
    layout.Panel("_ItemSlot", R"({"type": "UISlot"}, )" + Layout::Clicks("OnClickBuy"),
                 label("_txtPrice") + "," + Layout::Child("_pnlOriPrice", {}, label("_txtOriPrice")) + "," +
                     Layout::Child("_pnlLastTime", {}, label("_txtLastTime")));
    for (const char* name : {"_txtPrice", "_txtOriPrice", "_txtLastTime"}) layout.Bind(name, "Engine.Text");
    layout.Bind("_pnlOriPrice").Bind("_pnlLastTime");
    layout.Add("_itemScrollRect", R"({"type": "VQScrollRectSnap", "_maxPage": 1})")
        .Bind("_itemScrollRect", "VQScrollRectSnap");
    // Each page button is named after its action, so a test finds it by that action.
    for (const char* action : {"OtherAction1", "OtherAction2", "OtherAction3", "OtherAction4"}) {
        layout.Add(action, Layout::Clicks("OnPageClick", action));
    }
    // Has the same action as the third page button; the method name is what makes it close the
    // window.
    return layout.Add("Close", Layout::Clicks("OnClick", "OtherAction3")).Json();
}

TEST_F(DormantWindowsTest, TheStoreBuildsAGroupsPagesOnce) {
    // Row 99 alone has a discount and an end date. Rows 1 to 13 cost as much as their ID, so the
    // prices shown also tell which goods are listed and in what order.
    std::string rows = R"(<shop id="99" group="2" pay_cnt="80" pay_discount="60" offshelf="明日"/>)";
    for (int id = 1; id <= 13; ++id) rows += Format(R"(<shop id="{0}" group="1" pay_cnt="{0}"/>)", id);
    AddResources({{"ShopDataPacket.table.xml", "<table>" + rows + "</table>"}});
    // The table is loaded ahead, so the store finds its rows when it opens.
    Resources::Load<ShopDataPacket>("ShopDataPacket")->Touch();
    const auto store = OpenNative<WndForm_Store>(StoreLayout());
    const Handle<GameObject> pages = store->Find("_pnlStorePage");
    const auto view = store->Find("_itemScrollRect")->GetComponent<VQScrollRectSnap>();
    RunFrames();

    // The second visit must give the same texts and the same four children, which shows that pages
    // are kept and hidden rather than built again. The fourth button leads to a group without
    // goods.
    for (int visit = 0; visit < 2; ++visit) {
        user.Tap(store->Find("OtherAction2"));
        EXPECT_EQ(Texts(pages), "1 2 3 4 5 6 7 8 9 10 11 12 13");
        EXPECT_EQ(view->maxPage(), 2);
        user.Tap(store->Find("OtherAction4"));
        EXPECT_EQ(Texts(pages), "");
        user.Tap(store->Find("OtherAction3"));
        // The discounted price comes first, then the original one and the end date. Goods without
        // a discount keep those two panels hidden, which is why group 1 lists a single number for
        // each.
        EXPECT_EQ(Texts(pages), "60 80 明日");
        EXPECT_EQ(pages->transform().childCount(), 4);
    }
    // The tabs follow the chosen page: the third page button, last tapped, turned on the second
    // tab.
    EXPECT_TRUE(store->Find("_pnlBtnFilter")->GetComponentsInChildren<Toggle>()[1]->isOn());

    const auto slot = pages->GetComponentInChildren<UISlot>();
    const auto item = std::make_shared<SlotData>();
    // The slot's own ID is set but no item ID is, so the warning after the tap reports item 0 with
    // a count of 3.
    item->nSlotDataID = item->nCount = 3;
    slot->SetSlotDataLua(*item, 0, 0, 0, false, false, false);
    // Each copy keeps its template's place in the grid, within the page that is a copy too, which puts the slot below
    // the screen, where nobody can tap it.
    slot->transform().SetPosition(pages->transform().position());
    user.Tap(slot);
    EXPECT_THAT(Logged(LogType::Warning), Contains("Item ID : 0 , Item Count : 3"));

    user.Tap(store->Find("OtherAction1"));
    EXPECT_TRUE(store->Find("_pnlTreasure")->activeSelf() && !store->Find("_pnlStore")->activeSelf());
    user.Tap(store->Find("Close"));
    EXPECT_FALSE(store->IsShow());
}

}  // namespace
}  // namespace kavrix::test
