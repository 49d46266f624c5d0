/*
 * Drives buttons, toggles, sliders, scrollbars and dropdowns with simulated touches and checks
 * what their listeners hear and what state they end in. Each test builds its controls from JSON,
 * attaches a listener that records changes, and then acts at screen positions worked out from the
 * layout around the canvas middle. The recorded values show both the result and that no extra
 * notification was sent. The dropdown tests share a fixture whose template list is cloned when the
 * control opens.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_renderer.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/scrollbar.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/text.h"
#include "interaction_test.h"

namespace kavrix::test {
namespace {

using testing::ElementsAre;
using ControlsTest = InteractionTest;

TEST_F(ControlsTest, AButtonShowsItsPressAndIsLockedByAGroup) {
    GameObject& object = Show(R"({"components": [{"type": "Engine.Image"}, {"type": "Engine.Button"}]})");
    Button& button = Part<Button>(object);
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });

    // The press is held while time passes, because the pressed colour can only be seen before the
    // release, and the click comes only with the release.
    user.Press(button);
    RunSeconds(0.2f);
    EXPECT_EQ(Part<CanvasRenderer>(object).GetColor(), button.colors().pressedColor);
    user.Release();
    EXPECT_EQ(clicks, 1);

    // The group sits on the canvas, an ancestor of the button, so the lock has to reach down the
    // hierarchy.
    canvas->AddComponent<CanvasGroup>().SetInteractable(false);
    user.Tap(button);
    RunSeconds(0.2f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Part<CanvasRenderer>(object).GetColor(), button.colors().disabledColor);
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    GameObject& tabs =
        Show(R"({"name": "tabs", "rect": {}, "components": [{"type": "Engine.ToggleGroup"}], "children": [
        {"name": "a", "rect": {"anchoredPosition": [-100, 0]},
         "components": [{"type": "Engine.Image"}, {"type": "Engine.Toggle", "isOn": true, "group": "@tabs"}]},
        {"name": "b", "rect": {"anchoredPosition": [100, 0]},
         "components": [{"type": "Engine.Image"}, {"type": "Engine.Toggle", "group": "@tabs", "graphic": "@mark"}],
         "children": [{"name": "mark", "components": [{"type": "Engine.Image"}]}]}]})");
    // Records each change as name and sign, so the string also proves the order: "a-b+" means that
    // a went off before b came on.
    std::string changes;
    for (const std::string name : {"a", "b"}) {
        Part<Toggle>(tabs, name).onValueChanged.AddListener([&, name](bool on) { changes += name + (on ? "+" : "-"); });
    }
    EXPECT_EQ(Part<CanvasRenderer>(tabs, "b/mark").GetAlpha(), 0);

    user.Tap(Part(tabs, "b"));
    // A second tap on the toggle that is on changes nothing while the group requires one to stay
    // on, so no "b-" is recorded.
    user.Tap(Part(tabs, "b"));
    RunSeconds(0.2f);
    EXPECT_EQ(changes, "a-b+");
    EXPECT_EQ(Part<CanvasRenderer>(tabs, "b/mark").GetAlpha(), 1);
    EXPECT_THAT(Part<ToggleGroup>(tabs).ActiveToggles(), ElementsAre(&Part<Toggle>(tabs, "b")));

    // With this allowed, the same tap turns b off and leaves the group with none on.
    Part<ToggleGroup>(tabs).allowSwitchOff = true;
    user.Tap(Part(tabs, "b"));
    EXPECT_FALSE(Part<ToggleGroup>(tabs).AnyTogglesOn());
}

TEST_F(ControlsTest, ASliderJumpsToAPressAndKeepsItsGripOnTheHandle) {
    GameObject& object = Show(R"({"rect": {"sizeDelta": [400, 20]}, "components": [{"type": "Engine.Image"},
        {"type": "Engine.Slider", "value": 50, "maxValue": 100, "wholeNumbers": true, "handleRect": "@handle",
         "fillRect": "@fill"}], "children": [
        {"name": "fill", "rect": {"sizeDelta": [0, 0]}}, {"name": "handle", "rect": {"sizeDelta": [40, 0]}}]})");
    Slider& slider = Part<Slider>(object);
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float value) { values.push_back(value); });

    // At value 50 the 40 pixel handle spans 620 to 660, so the press at 655 grips it off centre.
    // Only the movement counts: 8 of 400 pixels is 2 of 100, giving 52 and no jump on the press.
    user.Swipe(kMiddle + Vector2{15, 0}, kMiddle + Vector2{23, 0}, 1);
    // This press misses the handle, so the value jumps to it: (200 - 101) / 400 * 100 = 24.75,
    // rounded to 25 by wholeNumbers. The fill is then a quarter of 400 pixels.
    user.Tap(kMiddle - Vector2{101, 0});
    EXPECT_EQ(Part(object, "fill").rect().width, 100);
    // NaN must neither be stored nor announced. The smaller maximum then clamps 25 to 10, which is
    // announced.
    slider.SetValue(NAN);
    slider.SetMaxValue(10);
    EXPECT_THAT(values, ElementsAre(52, 25, 10));
}

TEST_F(ControlsTest, AScrollbarMovesInItsDirectionAndSteps) {
    GameObject& object = Show(R"({"rect": {"sizeDelta": [20, 500]}, "components": [{"type": "Engine.Image"},
        {"type": "Engine.Scrollbar", "direction": "TopToBottom", "numberOfSteps": 5, "handleRect": "@handle"}],
        "children": [{"name": "handle", "rect": {"sizeDelta": [0, 0]}}]})");
    std::vector<float> values;
    Part<Scrollbar>(object).onValueChanged.AddListener([&](float value) { values.push_back(value); });

    // Five steps allow the values 0, 0.25, 0.5, 0.75 and 1, and TopToBottom makes the value grow
    // as the finger goes down. The swipe ends 20 pixels below the middle, yet the handle comes to
    // rest exactly in the middle, because it follows the snapped value 0.5 and not the finger.
    user.Swipe(Part(object, "handle"), kMiddle - Vector2{0, 20}, 20);
    EXPECT_THAT(values, ElementsAre(0.25f, 0.5f));
    EXPECT_NEAR(ScreenPoint(Part(object, "handle")).position.y, kMiddle.y, 0.01f);
}

class DropdownTest : public InteractionTest {
protected:
    // The inactive "list" is the template, and its one "item" with a toggle is the pattern for
    // every row. This member has to stay above `dropdown`, which is initialised from it.
    GameObject& object = Show(R"({"rect": {"sizeDelta": [200, 30]}, "components": [{"type": "Engine.Image"},
        {"type": "Engine.Dropdown", "options": ["low", "medium", "high"], "value": 1, "template": "@list",
         "captionText": "@caption", "itemText": "@label"}], "children": [
        {"name": "caption", "rect": {"sizeDelta": [200, 30]}, "components": [{"type": "Engine.Text"}]},
        {"name": "list", "active": false,
         "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1], "sizeDelta": [0, 300]}, "children": [
            {"name": "rows", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 30]},
             "children": [{"name": "item", "rect": {"sizeDelta": [200, 30]},
                "components": [{"type": "Engine.Image"}, {"type": "Engine.Toggle"}],
                "children": [{"name": "label", "rect": {"sizeDelta": [200, 30]}, "components": [{"type": "Engine.Text"}]}]
             }]}]}]})");
    Dropdown& dropdown = Part<Dropdown>(object);
};

TEST_F(DropdownTest, ATapOnARowChoosesItThoughSomethingLaterCoversIt) {
    // A later sibling is drawn on top. This one spans 210 to 310 on the screen's y axis and so
    // lies over the place where the last row will open.
    Show(R"({"rect": {"anchoredPosition": [0, -100]}, "components": [{"type": "Engine.Image"}]})");
    int chosen = -1;
    dropdown.onValueChanged.AddListener([&](int value) { chosen = value; });
    EXPECT_EQ(Part<Text>(object, "caption").text(), "medium");

    user.Tap(dropdown);
    // The template is 300 high, but the opened list shrinks to its three rows of 30.
    EXPECT_EQ(Part(object, "Dropdown List").rect().height, 90);
    EXPECT_EQ(Part<Text>(object, "Dropdown List/rows/Item 2/label").text(), "high");
    // The control's lower edge is at 345, so the rows span 345 to 315, 315 to 285 and 285 to 255.
    // The tap at 270 hits the third, index 2.
    user.Tap(kMiddle - Vector2{0, 90});
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(Part<Text>(object, "caption").text(), "high");
    EXPECT_FALSE(object.transform().Find("Dropdown List"));
}

TEST_F(DropdownTest, ScriptsFillItAndHearTheChoice) {
    object.SetName("quality");
    // The value 99 is clamped to 2, the last of the three options. Scripts index the options from
    // zero here, so options[2] is "three".
    Lua(R"(local dropdown = Engine.GameObject.Find("quality"):GetComponent(Engine.Dropdown)
           dropdown:ClearOptions()
           dropdown:AddOptions({"one", "two"})
           dropdown.options:Add(Engine.Dropdown.OptionData.New("three"))
           dropdown.onValueChanged:AddListener(function(index) chosen = dropdown.options[index].text end)
           dropdown.value = 99)");
    EXPECT_EQ(Lua("return chosen").text(), "three");
}

TEST_F(DropdownTest, OpensUpwardAtTheBottomAndClosesWithoutAChoice) {
    // The control now spans 25 to 55, which leaves no room below for 90 pixels of rows. The list
    // stands on its upper edge instead, from 55 to 145, with its centre at 100.
    Part(object).SetAnchoredPosition({0, -320});
    user.Tap(dropdown);
    EXPECT_NEAR(ScreenPoint(Part(object, "Dropdown List")).position.y, 100, 0.01f);
    user.Tap({5, 5});
    EXPECT_FALSE(dropdown.isExpanded());

    // Hiding the control while its list is open must also remove the blocker, which is a child of
    // the canvas and would otherwise stay there and catch touches.
    user.Tap(dropdown);
    object.SetActive(false);
    RunFrames();
    EXPECT_FALSE(canvas->transform().Find("Blocker"));
    EXPECT_EQ(dropdown.value(), 1);
}

}  // namespace
}  // namespace kavrix::test
