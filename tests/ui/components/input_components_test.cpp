/*
 * Drives widgets with a simulated finger and keyboard and checks which window methods they call,
 * with what values, and how the widgets look meanwhile. Most tests open a native window that
 * writes its calls into one string, which is read and emptied at each check. A widget finds its
 * method by the name in the layout when the window opens, so the window type must be registered
 * first. One test does the same through a Lua window.
 */
#include "engine/base/format.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/text.h"
#include "engine/reflect/type.h"
#include "support/game/ui_test.h"
#include "ui/animation/wnd_animation.h"
#include "ui/components/button_controller.h"
#include "ui/components/wnd_group.h"
#include "ui/components/wnd_toggle.h"
#include "ui/framework/wnd_form_hooks.h"

namespace kavrix::test {
namespace {

// A window that records its calls. The argument is written as text with a semicolon after it, so
// "True;False;" means a press and then a release.
class ListeningWindow : public WndForm {
public:
    ListeningWindow() : WndForm(false) {}

    static void Describe(Type<ListeningWindow>& type) {
        using Self = ListeningWindow;
        // The parameter lists matter as much as the names: a component accepts only a method of
        // the shape it calls. Press takes a bool and therefore does not serve a click.
        type.Extends<WndForm>()
            .NativeOnly()
            .Method("Click", [](Self& self, Component*, PointerEventData&, Action_Type action) { self.Note(action); })
            .Method("Press", [](Self& self, Component*, bool pressed, PointerEventData&) { self.Note(pressed); })
            .Method("Chosen", [](Self& self, int id) { self.Note(id); })
            .Method("Typed", [](Self& self, InputField& input) { self.Note(input.text()); });
    }
    void Note(const FormatArg& what) { heard += what.Text() + ";"; }

    std::string heard;
};

class InputComponents : public UiTest {
protected:
    InputComponents() { TypeRegistry::Instance().Add<ListeningWindow>("ListeningWindow"); }

    static std::string Widget(std::string_view name, int x, std::string_view components,
                              std::string_view children = {}) {
        // Doubled braces stand for single ones in the result. The image comes first, giving the
        // pointer something to hit.
        return Format(R"({{"name": "{0}", "rect": {{"anchoredPosition": [{1}, 0]}},
                           "components": [{{"type": "Engine.Image"}}, {2}], "children": [{3}]}})",
                      name, x, components, children);
    }
    // A window with the one widget "It", in the middle.
    GameObject& OpenWith(std::string_view components, std::string_view children = {}) {
        // The previous window is only let go here, not destroyed; a test that opens several must
        // destroy them itself.
        wnd = OpenNative<ListeningWindow>(LayoutJson("", Widget("It", 0, components, children)));
        RunFrames();
        return *wnd->Find("It");
    }
    // Emptying the string lets the next check see only what came after this one.
    std::string TakeHeard() { return std::exchange(wnd->heard, ""); }

    const Vector2 outside{20, 20};
    std::shared_ptr<ListeningWindow> wnd;
};

TEST_F(InputComponents, AComponentWithoutItsMethodRemovesItself) {
    const GameObject& it = OpenWith(R"({"type": "WndClickMethod", "_methodName": "Press"},
                                       {"type": "WndDropMethod", "_methodName": "Absent"})");
    // Press exists but does not fit a click. The drop component goes without an error, and neither
    // of them stays on the object.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("no method!!! Press"));
    EXPECT_FALSE(it.GetComponent<IWndComponent>());
}

TEST_F(InputComponents, AClickShrinksItsButtonWhichIsWholeWhenShownAgain) {
    GameObject& it = OpenWith(R"({"type": "WndClickMethod", "_methodName": "Click", "btnAction": "OtherAction33"})");
    user.Tap(it);
    // The action arrives as the number behind its name, here 35.
    EXPECT_EQ(TakeHeard(), "35;");
    user.Press(it);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(it.transform().localScale().x, 0.95f);
    // Hidden while held, the button gets no release, so it must recover its size by itself when
    // shown.
    it.SetActive(false);
    user.Release();
    it.SetActive(true);
    RunSeconds(0.2f);
    EXPECT_EQ(it.transform().localScale(), Vector3::one());

    // Once the game is quitting, clicks no longer reach the window.
    WndForm::QuitApp();
    user.Tap(it);
    EXPECT_EQ(TakeHeard(), "");
}

TEST_F(InputComponents, APlainPressFollowsTheFingerOffAndOn) {
    GameObject& it = OpenWith(R"({"type": "WndPressMethod", "_methodName": "Press"})");
    user.Press(it);
    user.Move(outside);
    user.Move(it);
    user.Release();
    // Sliding off counts as a release and coming back as a new press.
    EXPECT_EQ(TakeHeard(), "True;False;True;False;");
}

TEST_F(InputComponents, HeldPressesCallAfterTheirPeriod) {
    const struct {
        const char* mode;
        float held;
        const char* heard;
    } cases[] = {
        {"_useLongPress", 1.4f, ""}, {"_useLongPress", 2.6f, "True;"}, {"_useContinuePress", 2.6f, "True;True;True;"}};
    for (const auto& [mode, held, heard] : cases) {
        user.Press(OpenWith(Format(R"({{"type": "WndPressMethod", "_methodName": "Press", "{0}": true}})", mode)));
        RunSeconds(held);
        user.Release();
        // Time after the release would bring out a timer that was left running.
        RunSeconds(2);
        EXPECT_EQ(TakeHeard(), heard) << mode << held;
        // The next round opens its own window in the same place.
        wnd->Destroy();
    }
}

TEST_F(InputComponents, AReleaseEndsThePressOfAWindowThatIsNotActive) {
    GameObject& it = OpenWith(R"({"type": "ButtonController"},
                                 {"type": "WndPressMethod", "_methodName": "Press", "_useContinuePress": true})");
    user.Press(it);
    // A fade-out makes the window inactive at once, though it would stay in sight for ten seconds.
    // The release arrives in that state.
    wnd->SetFadeOut(10, false);
    user.Release();
    wnd->SetFadeIn(0.1f);
    // Long enough for a continued press to call several times if it had survived.
    RunSeconds(3);
    EXPECT_EQ(TakeHeard(), "");
    EXPECT_FALSE(it.GetComponent<ButtonController>()->isPressedState());
}

TEST_F(InputComponents, APressThatHearsOfNoReleaseEndsAllTheSame) {
    GameObject& it = OpenWith(R"({"type": "WndPressMethod", "_methodName": "Press", "_useContinuePress": true})");
    const auto press = it.GetComponent<IWndComponent>();
    user.Press(it);
    RunSeconds(0.2f);
    // A held press shifts the widget by this much, and ending the press has to take it back.
    EXPECT_EQ(it.transform().localPosition(), (Vector3{5, -5, 0}));
    // Disabled, the component cannot hear the release. It must end the press and undo the shift
    // anyway.
    press->SetEnabled(false);
    user.Release();
    RunSeconds(3);
    EXPECT_EQ(TakeHeard(), "");
    press->SetEnabled(true);
    EXPECT_EQ(it.transform().localPosition(), Vector3::zero());

    it.SetActive(false);
    // With no press to end, showing the object must leave alone a position that others gave it.
    it.transform().SetLocalPosition({40, 0, 0});
    it.SetActive(true);
    EXPECT_EQ(it.transform().localPosition().x, 40);
}

TEST_F(InputComponents, PressesAndDragsReachALuaWindow) {
    DefineLuaWindow(
        10, "Bag",
        LayoutJson("", Widget("Item", -200, R"({"type": "WndPressMethod", "_methodName": "Press"},
        {"type": "WndDragBeginMethod", "_methodName": "Begin"}, {"type": "WndDragMethod", "_methodName": "Drag"},
        {"type": "WndDragEndMethod", "_methodName": "End"})") +
                           "," +
                           Widget("Bin", 200,
                                  R"({"type": "WndDropMethod", "_methodName": "Drop", "_comp": "@.:Engine.Image"})")));
    // Each handler leaves a mark under its own name. A pointer id of 0 would still count as true
    // in Lua.
    Lua(R"(heard = {}
           function Bag:Press(_, pressed, event) heard[tostring(pressed)] = event.pointerId end
           function Bag:Drop(bin, event) heard.drop = event.pointerDrag.name .. ' in ' .. bin.name end
           for _, name in ipairs {'Begin', 'Drag', 'End'} do Bag[name] = function(_, _, event) heard[name] = event end end)");
    const auto bag = layer().CreateWndForm(10);
    RunFrames();
    user.Drag(bag->Find("Item"), bag->Find("Bin"));
    // The chain yields its last value only if each mark before it is set, so one string proves the
    // whole sequence.
    EXPECT_EQ(Lua("return heard['true'] and heard['false'] and heard.Begin and heard.Drag and heard.End and heard.drop")
                  .ToString(),
              "Item in Bin");
}

TEST_F(InputComponents, AnInputReportsToTheMethodsThatExist) {
    GameObject& it = OpenWith(R"({"type": "Engine.InputField", "textComponent": "@Label"},
        {"type": "WndInputDelegateMethod", "_input": "@.", "_changeMethodName": "Typed", "_submitMethodName": "Absent"})",
                              R"({"name": "Label", "rect": {}, "components": [{"type": "Engine.Text"}]})");
    user.Tap(it);
    user.TypeText("a");
    // Return submits, and the method for that does not exist; this must not disturb the report of
    // the change.
    user.PressKey(KeyCode::Return);
    EXPECT_EQ(TakeHeard(), "a;");
}

TEST_F(InputComponents, ATouchControllerDragsItsWindow) {
    GameObject& it = OpenWith(R"({"type": "TouchController", "_autoDrag": true})");
    user.Drag(it, {840, 360}, 2);
    // The widget's middle is at x 640, so a drag to 840 carries the window 200 to the right.
    EXPECT_NEAR(wnd->cacheTransform()->localPosition().x, 200, 0.01f);
}

// An animation with two nodes at their defaults. The tests below ask at most whether it plays.
constexpr std::string_view kLooping = R"({"type": "WndColorAnimation", "_pathNodes": [{}, {}]})";

TEST_F(InputComponents, AButtonShowsItsState) {
    GameObject& it = OpenWith(
        R"({"type": "Engine.Button"}, {"type": "WndGroupItem_Button", "_button": "@."}, {"type": "WndGroup", "_items": ["@."]},
           {"type": "ButtonController", "_text": "@Label", "_grayTextColor": "#FF0000", "_animNormal": ["@Normal"], "_animPress": ["@Press"]})",
        R"({"name": "Label", "rect": {}, "components": [{"type": "Engine.Text"}]},)" + Widget("Normal", 0, kLooping) +
            "," + Widget("Press", 0, kLooping));
    const auto playing = [&](std::string_view name) {
        return it.transform().Find(name)->GetComponent<WndAnimation>()->isPlaying();
    };
    const Text& label = *it.GetComponentInChildren<Text>();
    EXPECT_TRUE(playing("Normal"));
    user.Press(it);
    // The animations of two states never play together here: starting one stops the other.
    EXPECT_TRUE(playing("Press") && !playing("Normal"));
    // Pressing moves only the upper right corner, by -1 and +1; the lower left one stays, and
    // release restores both.
    EXPECT_EQ(label.rectTransform().offsetMax(), (Vector2{49, 51}));
    EXPECT_EQ(label.rectTransform().offsetMin(), (Vector2{-50, -50}));
    user.Release();
    EXPECT_EQ(label.rectTransform().offsetMax(), (Vector2{50, 50}));

    // Disabling goes from the group through its item to the button, and the controller shows the
    // result: the normal animation, and the label in the grey-state colour, here red.
    it.GetComponent<WndGroup>()->SetGroupEnable(false);
    EXPECT_TRUE(playing("Normal") && !it.GetComponent<Button>()->interactable());
    EXPECT_EQ(label.color(), Color::red());
    // Without animations for a checked state the request is ignored.
    it.GetComponent<ButtonController>()->SetButtonChecked(true);
    EXPECT_FALSE(it.GetComponent<ButtonController>()->isCheckedState()) << "it is no check button";
}

TEST_F(InputComponents, ARadioGroupKeepsOneButtonChecked) {
    // The looping animation goes in as an argument, because its single braces would be read as
    // placeholders in the format text itself.
    const auto radio = [](int id) {
        return Widget(Format("R{0}", id), id * 150,
                      Format(R"({0}, {{"type": "ButtonController", "_controlID": {1}, "_animNormalCheck": ["@."]}})",
                             kLooping, id));
    };
    GameObject& it =
        OpenWith(R"({"type": "WndToggle", "_methodName": "Chosen", "_toggleControlID": 1})", radio(1) + "," + radio(2));
    const auto group = it.GetComponent<WndToggle>();
    const auto buttons = it.GetComponentsInChildren<ButtonController>();
    // Reading the state also empties the record, so the part before the slash shows only new
    // calls.
    const auto state = [&] {
        return Format("{0}{1}/{2}", TakeHeard(), buttons[0]->isChecked(), buttons[1]->isChecked());
    };
    // The initial choice is reported as the window opens.
    EXPECT_EQ(state(), "1;True/False");
    // The second tap finds the button checked and reports nothing.
    user.Tap(buttons[1]), user.Tap(buttons[1]);
    EXPECT_EQ(state(), "2;False/True");
    // While the group is locked, a tap neither changes the choice nor reports.
    group->DontChangeToggle(true);
    user.Tap(buttons[0]);
    EXPECT_EQ(state(), "False/True");
    group->DontChangeToggle(false);
    // Now a tap on the checked button clears the choice, which is reported as -1.
    group->_canCancel = true;
    user.Tap(buttons[1]);
    EXPECT_EQ(state(), "-1;False/False");
}

TEST_F(InputComponents, ALayoutsToggleEnablesAGroupOfButtons) {
    // The first call names a method the group lacks. It must fail with an error on each tap and
    // still let the second call run.
    GameObject& it = OpenWith(R"({"type": "Engine.Toggle", "isOn": true, "calls": [
                                     {"target": "@Buy:WndGroup", "method": "Absent"},
                                     {"target": "@Buy:WndGroup", "method": "SetGroupEnable"}]})",
                              Widget("Buy", 200, R"({"type": "Engine.Button"}, {"type": "ButtonController"},
                                  {"type": "WndGroupItem_Button", "_button": "@."}, {"type": "WndGroup", "_items": ["@."]})"));
    // The toggle starts on, so the first tap passes false and the second true.
    for (const bool enabled : {false, true}) {
        user.Tap(it);
        EXPECT_EQ(it.GetComponentInChildren<Button>()->interactable(), enabled);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("WndGroup has no method Absent")));
    }
}

TEST_F(InputComponents, ASecondPressRestartsASoundsDelay) {
    GameObject& it =
        OpenWith(R"({"type": "WndAudioClip", "_pressEvent": true, "_audioID": 7, "_delayTime": 0.3, "_volume": 0.5},
                                 {"type": "ButtonController", "_audioPress": "@."})");
    // Replaces the game's sound output with a note of the id and volume.
    WndFormHooks::Instance().playSoundById = [this](int id, float volume, float) {
        wnd->Note(Format("{0} at {1}", id, volume));
    };
    // The taps come 0.2 seconds apart. The first sound was due at 0.3, and at 0.4 nothing has been
    // heard, so the second tap has moved it to 0.5.
    for (int press = 0; press < 2; ++press) user.Tap(it), RunSeconds(0.2f);
    EXPECT_EQ(TakeHeard(), "");
    RunSeconds(1);
    // Only one sound comes for two taps; the 0.5 here is the volume.
    EXPECT_EQ(TakeHeard(), "7 at 0.5;");
}

}  // namespace
}  // namespace kavrix::test
