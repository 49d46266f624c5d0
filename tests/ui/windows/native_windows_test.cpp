/*
 * Drives the loading screen with its progress bar, confirmation boxes and quiz, then the title and
 * update windows. The loading fixture supplies a layout and design tables as resources, loads the
 * tables, registers the class and creates the window on the system layer, so each of its tests
 * starts with a live instance. Tests act through direct calls, Lua or click methods invoked by
 * name, let simulated time pass and read the result back from objects found by name. The last two
 * tests bring small layouts of their own and listen through a hook or the status callback.
 */
#include "content/design/game_data.h"
#include "engine/base/format.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/reflect/class_info.h"
#include "support/game/ui_test.h"
#include "ui/framework/wnd_form_factory.h"
#include "ui/framework/wnd_form_hooks.h"
#include "ui/framework/wnd_root.h"
#include "ui/windows/system_windows.h"
#include "ui/windows/wnd_form_loading_screen.h"

namespace kavrix::test {
namespace {

using Loading = WndForm_LoadingScreen;
using Step = Loading::QAStateStep;

// A flat layout in which every bound object is a child of the root, named after its field.
std::string LoadingLayout() {
    std::string steps, children;
    const auto add = [&](std::string field, std::string type, int index = -1) {
        // An indexed field keeps its plain name in the binding, while the object gets the index as
        // a suffix: `_answerText` with index 2 binds to the object `_answerText2`.
        const std::string name = index < 0 ? field : field + std::to_string(index);
        steps += Format(R"({{"_name": "{0}", "_index": {1}, "_object": "@{2}{3}"}},)", field, index, name,
                        type.empty() ? "" : ":" + type);
        // An object without a type gets no component and starts inactive, so finding it shown
        // later proves that the window switched it on.
        children += Format(R"({{"name": "{0}", "rect": {{}}, "active": {1}, "components": [{2}]}},)", name,
                           type.empty() ? "false" : "true", type.empty() ? "" : R"({"type": ")" + type + R"("})");
    };
    for (const char* field : {"_uiSprite_progress", "_LoadingBG"}) add(field, "Engine.Image");
    for (const char* field :
         {"_BarText", "_SizeText", "_CheckTitle", "_CheckContent", "TXT_ConfirmSize", "_NormalTalkText", "TalkText"}) {
        add(field, "Engine.Text");
    }
    for (const char* field : {"Root_Question", "Root_Reward", "Root_DownLoadCheck", "Root_VersionCheck", "_QAMask",
                              "_QArea", "_TArea", "_npc1", "_npc2", "_npc3"}) {
        add(field, "");
    }
    for (int i = 0; i < 4; ++i) add("_answerText", "Engine.Text", i), add("_ClickFX", "", i);
    // Each entry ends in a comma, which JSON does not allow after the last one. The fixed lists
    // above guarantee that neither string is empty here.
    steps.pop_back(), children.pop_back();
    return LayoutJson(R"({"type": "WndProperty", "_properties": [)" + steps + "]}", children);
}

class LoadingScreen : public UiTest {
protected:
    LoadingScreen() {
        // Entry 1 of the quiz table is plain talk without answers; entries 2 and 3 are questions
        // whose answers 3 to 6 read "a" to "d". The first listed answer is the right one, whatever
        // position it is shown at.
        AddResources(
            {{"Prefabs/NotInBundleWnd/WndForm_LoadingScreen.prefab.json", LoadingLayout()},
             {"InitDesigonData/basicstring.xml", R"(<t><string id="1" text="hello"/><string id="2" text="which?"/>
                          <string id="3" text="a"/><string id="4" text="b"/><string id="5" text="c"/><string id="6" text="d"/>
                          <string id="7" text="right"/><string id="8" text="no, {0}"/>
                          <string id="25" text="{0} MB"/><string id="26" text="little"/></t>)"},
             {"InitDesigonData/qanda.xml", R"(<t><qanda id="1" talkstring="1" npc="2"/>
                          <qanda id="2" talkstring="2" astringid="3,4,5,6" rightstring="7" wrongstring="8" icontag="9" npc="1"/>
                          <qanda id="3" talkstring="2" astringid="3,4,5,6" rightstring="7" wrongstring="8"/></t>)"}});
        // The order matters: the tables come from the resources added above, and the factory must
        // know the class before the layer can create the window by its id.
        GameData::Instance().LoadBasicDesignDataFromXML();
        WndFormFactory::Register(EWndFormID::WndForm_LoadingScreen, ClassOf<Loading>());
        layer(UiStage::kSystemLayer).CreateWndForm(EWndFormID::WndForm_LoadingScreen);
    }

    // Dereferences the instance, so it may be used only while the window exists; after Destroy() a
    // test has to keep to the static calls.
    static Loading& screen() { return *Loading::Instance(); }
    static bool Shown(std::string_view name) { return screen().Find(name)->activeSelf(); }
    static std::string TextOf(std::string_view name) { return screen().Find(name)->GetComponent<Text>()->text(); }
    static float Fill() { return screen().Find("_uiSprite_progress")->GetComponent<Image>()->fillAmount(); }
    // ASSERT_TRUE needs a function returning void and leaves only this helper when it fails, so
    // the calling test still runs on.
    static void Click(std::string_view method, Action_Type action = Action_Type::None) {
        const Value arguments[] = {nullptr, std::make_shared<PointerEventData>(), action};
        ASSERT_TRUE(CallByName(screen(), method, arguments));
    }
    // Answers 0 to 3 travel as the action values 3 to 6.
    static void Answer(int index) { Click("FirstPatchQuest", static_cast<Action_Type>(3 + index)); }
    // The quiz opens on the talk entry, and closing that one leads to entry 2, the first with
    // answers.
    void GoToFirstQuestion() {
        Loading::SetShowLoading(true);
        screen().PlayNextQandA();
        Click("OnCloseQandA");
    }
};

TEST_F(LoadingScreen, OpensHiddenAndIgnoresShowingWhileItFades) {
    EXPECT_TRUE(Loading::ready());
    EXPECT_FALSE(Loading::showLoading());
    Lua("local L = WndForm_LoadingScreen; L.PicIndex = 1; L.showLoading = true; L.SetBarText('wait', '')");
    EXPECT_THAT(Logged(), testing::Contains("Load Image 1"));
    EXPECT_EQ(TextOf("_BarText"), "wait");
    EXPECT_FALSE(Shown("_SizeText"));
    // Nil differs from an empty string: the empty one has hidden the size text, nil brings it
    // back.
    Lua("WndForm_LoadingScreen.SetBarText('wait', nil)");
    EXPECT_TRUE(Shown("_SizeText"));
    EXPECT_TRUE(stage->OfferKey());
    EXPECT_FALSE(stage->OfferKey(KeyCode::Return));

    // The second call arrives during the fade. Had it been honoured, the window would still be
    // shown after 0.6 seconds.
    Loading::SetShowLoading(false);
    Loading::SetShowLoading(true);
    RunSeconds(0.6f);
    EXPECT_FALSE(screen().IsShow());
    screen().Destroy();
    EXPECT_FALSE(Loading::ready() || Loading::SetBarText("", ""));
}

TEST_F(LoadingScreen, APercentageHoldsTheBarAndAHundredRampsIt) {
    Loading::SetShowLoading(true);
    Loading::SetShowLoadingPercent(50);
    // The progress of 0.8 must not show while the percentage is below 100: the bar stays at 50 /
    // 100 = 0.5.
    Loading::SetFProgress(0.8f);
    RunFrames();
    EXPECT_EQ(Fill(), 0.5f);
    Loading::SetShowLoadingPercent(100);
    // Two frames of 0.12 seconds bring the bar to 0.8, and the third completes it. Afterwards the
    // percentage has lost its hold, so a progress of 0 empties the bar at once.
    RunFrames(2, 0.12f);
    EXPECT_NEAR(Fill(), 0.8f, 1e-3f);
    RunFrames(1, 0.12f);
    EXPECT_TRUE(Loading::Completed());
    Loading::SetFProgress(0);
    RunFrames();
    EXPECT_EQ(Fill(), 0);
}

TEST_F(LoadingScreen, ConfirmationsCloseOnTheirOwnActionsAndReachOnlyTheUpdate) {
    WndFormHooks::Instance().setConfirmResult = [](int) { ADD_FAILURE() << "there is no update process"; };
    // Sizes are divided by 1024: 2048 fills string 25 as "2 MB", while 1023.9 stays below one unit
    // and takes string 26 instead. Naming the pair type once lets the second element be a bare
    // brace list.
    for (const auto& [size, text] : {std::pair{1023.9f, "little"}, {2048.f, "2 MB"}}) {
        screen().ShowDownloadCheck(size, 25, 26);
        EXPECT_EQ(TextOf("TXT_ConfirmSize"), text);
    }
    // A click without an action leaves the box open. The download box closes on Cancel, whereas
    // the version box below ignores Cancel and closes on Confirm.
    Click("DownLoadCheck_Click");
    EXPECT_TRUE(Shown("Root_DownLoadCheck"));
    Click("DownLoadCheck_Click", Action_Type::Cancel);
    EXPECT_FALSE(Shown("Root_DownLoadCheck"));

    screen().ShowConfirmCheck("title", "content");
    Click("VersionCheck_Click", Action_Type::Cancel);
    EXPECT_TRUE(Shown("Root_VersionCheck"));
    Click("VersionCheck_Click", Action_Type::Confirm);
    EXPECT_FALSE(Shown("Root_VersionCheck"));
}

TEST_F(LoadingScreen, TheQuizJudgesRewardsAndMovesOnByItself) {
    GoToFirstQuestion();
    EXPECT_TRUE(Shown("_QArea") && Shown("_npc1") && !Shown("_npc2") && !Shown("_QAMask"));
    EXPECT_EQ(TextOf("_answerText3"), "d");
    // Index 3 is "d", a wrong choice, so the reply is string 8 with the right answer filled in:
    // "no, a".
    Answer(3);
    RunSeconds(0.25f);
    EXPECT_EQ(TextOf("_NormalTalkText"), "no, a");
    RunSeconds(5.1f);
    EXPECT_EQ(screen().step(), Step::rewardStep);

    screen().ShowConfirmCheck("", "");
    RunSeconds(6);
    EXPECT_EQ(screen().step(), Step::rewardStep) << "the box pauses the quiz";
    Click("VersionCheck_Click", Action_Type::Confirm);
    RunSeconds(5.1f);
    ASSERT_EQ(screen().step(), Step::QuestionStep);
    // The order of the answers in this round is not assumed. Left alone for 5 seconds, the quiz
    // judges the answer at index 1, so the expected step depends on whether "a" landed there.
    const bool secondIsRight = TextOf("_answerText1") == "a";
    RunSeconds(5.1f);
    EXPECT_EQ(screen().step(), secondIsRight ? Step::rightStep : Step::wrongStep);
}

TEST_F(LoadingScreen, APendingAnswerLeavesNoEffectAndDoesNotOutliveTheQuiz) {
    GoToFirstQuestion();
    Click("FirstPatchQuest", Action_Type::Confirm);
    // The second answer comes before the first is judged and replaces it, taking the click effect
    // along from index 0 to index 2.
    Answer(0);
    Answer(2);
    EXPECT_TRUE(!Shown("_ClickFX0") && Shown("_ClickFX2"));
    // Ending the quiz must also drop the answer still waiting for judgement; otherwise it would
    // set a step again within the following second.
    screen().PlayEnd();
    RunSeconds(1);
    EXPECT_EQ(screen().step(), Step::None);
    EXPECT_FALSE(Shown("_ClickFX2") || Shown("_QAMask"));
}

using SystemWindows = UiTest;

TEST_F(SystemWindows, TheTitleBlinksAndItsButtonsWork) {
    int toggled = 0;
    WndFormHooks::Instance().toggleDevelopWnd = [&] { ++toggled; };
    const auto title = OpenNative<WndForm_LunchGame>(LayoutJson(
        R"({"type": "WndProperty", "_properties": [{"_name": "_TouchStart", "_object": "@Touch"}]})",
        R"({"name": "Touch", "rect": {}, "components": [{"type": "Engine.CanvasGroup"}, {"type": "Engine.Image"},
            {"type": "WndClickMethod", "_methodName": "BtnClick_DisableFPS"}]})"));
    const auto label = title->Find("Touch")->GetComponent<CanvasGroup>();
    // Each round advances 0.5 seconds and moves the alpha by 0.5, so a fade takes one second and a
    // full blink from 1 to 0 and back takes two.
    for (const float alpha : {0.5f, 0.f, 0.5f, 1.f, 0.5f}) {
        RunFrames(2, 0.25f);
        EXPECT_NEAR(label->alpha(), alpha, 1e-4f);
    }
    user.Tap(label);
    EXPECT_EQ(toggled, 1);
}

TEST_F(SystemWindows, ANativeWindowIsAnnouncedEvenWhenItsLayoutIsMissing) {
    std::string heard;
    WndRoot::cbWndFormStatus() = [&](WndFormID id, bool shown) { heard += Format("{0} {1};", id, shown); };
    WndFormFactory::Register(EWndFormID::WndForm_Update, ClassOf<WndForm_Update>());
    EXPECT_EQ(layer().CreateWndForm(EWndFormID::WndForm_Update), nullptr);

    const auto update = OpenNative<WndForm_Update>(LayoutJson(), EWndFormID::WndForm_Update);
    EXPECT_EQ(WndForm_Update::Instance(), update.get());
    EXPECT_FALSE(WndForm_InGame::Instance());
    update->Destroy();
    EXPECT_FALSE(WndForm_Update::Instance());
    // One showing and one hiding are heard in the whole test, although creation was attempted
    // twice; the text compares both count and order.
    EXPECT_EQ(heard, "2 True;2 False;");
}

}  // namespace
}  // namespace kavrix::test
