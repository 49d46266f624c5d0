/*
 * Checks which objects the event system notifies, in what order, and when a press must not become
 * a click. Listeners append "name EventType" to one shared list, the simulated user or the raw
 * input feed causes the events, and each test compares the list as a whole. The scene is a panel
 * with two children, so events that a child does not handle can be seen arriving at the parent.
 * Later tests cover draw order, handlers that interfere with the dispatch, and scripts.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/events/event_trigger.h"
#include "engine/canvas/events/execute_events.h"
#include "engine/device/input.h"
#include "engine/reflect/class_info.h"
#include "interaction_test.h"

namespace kavrix::test {
namespace {

using testing::ElementsAre;
using enum EventTriggerType;

class EventSystemTest : public InteractionTest {
protected:
    void Listen(GameObject& object, std::initializer_list<EventTriggerType> types) {
        for (const EventTriggerType type : types) {
            // The name is copied when the listener is added, so recording an event never has to
            // touch the object.
            On(object, type, [this, type, name = object.name()] { heard.push_back(name + " " + EnumName(type)); });
        }
    }
    // The handler's own event record is dropped here. Tests that need it add their listener to the
    // trigger directly.
    static void On(GameObject& object, EventTriggerType type, std::function<void()> action) {
        object.GetOrAddComponent<EventTrigger>().AddListener(type, [action](BaseEventData&) { action(); });
    }
    // Empties the list as it returns it, so a second check in a test sees only what came after the
    // first.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    // Centred on 640, a lies at x 490 and b at 790, both inside the 600 pixel panel.
    GameObject& root = Show(R"({"rect": {}, "children": [
        {"name": "panel", "rect": {"sizeDelta": [600, 300]}, "components": [{"type": "Engine.Image"}], "children": [
            {"name": "a", "rect": {"anchoredPosition": [-150, 0]}, "components": [{"type": "Engine.Image"}]},
            {"name": "b", "rect": {"anchoredPosition": [150, 0]}, "components": [{"type": "Engine.Image"}]}]}]})");
    GameObject& panel = Part(root, "panel").gameObject();
    GameObject& a = Part(panel, "a").gameObject();
    GameObject& b = Part(panel, "b").gameObject();
};

TEST_F(EventSystemTest, ATapEntersPressesClicksAndExits) {
    // a has no click listener, so the click goes on to the panel. PointerDown stops at a even
    // though the panel listens for it too, while enter and exit reach both.
    Listen(a, {PointerEnter, PointerExit, PointerDown, PointerUp});
    Listen(panel, {PointerEnter, PointerExit, PointerDown, PointerClick});
    user.Tap(a);
    EXPECT_THAT(Heard(), ElementsAre("a PointerEnter", "panel PointerEnter", "a PointerDown", "a PointerUp",
                                     "panel PointerClick", "a PointerExit", "panel PointerExit"));
}

TEST_F(EventSystemTest, AReleaseElsewhereIsNoClick) {
    Listen(a, {PointerUp, PointerClick});
    Listen(b, {PointerUp, PointerClick});
    // PointerUp belongs to the object that was pressed, not to the one under the finger, so b
    // hears nothing.
    user.Swipe(a, b);
    EXPECT_THAT(Heard(), ElementsAre("a PointerUp"));
}

TEST_F(EventSystemTest, ADragBeginsAtTheThresholdAndTakesThePressFromAChild) {
    Listen(a, {PointerUp, PointerClick});
    Listen(b, {Drop});
    Listen(panel, {BeginDrag, Drag, EndDrag});
    user.Press(a);
    // Nine pixels are still below the drag threshold, so the press stays with a and nothing is
    // heard.
    user.Move(ScreenPoint(a).position + Vector2{9, 0});
    EXPECT_THAT(Heard(), ElementsAre());
    // The panel is the nearest object that handles drags. Once its drag begins, a gets its
    // PointerUp early and loses the click, and on release b hears Drop before the panel hears
    // EndDrag.
    user.Move(b);
    user.Release();
    EXPECT_THAT(Heard(), ElementsAre("panel BeginDrag", "a PointerUp", "panel Drag", "b Drop", "panel EndDrag"));
}

TEST_F(EventSystemTest, FingersPressIndependently) {
    Listen(a, {PointerClick});
    Listen(b, {PointerClick});
    user.Press(a, 0);
    user.Press(b, 1);
    // The third finger lands on an empty corner, so only its own id reports nothing underneath.
    user.Press({5, 5}, 2);
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(1));
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(2));
    // Released in the reverse order of the presses; the clicks follow the releases.
    user.Release(1);
    user.Release(0);
    EXPECT_THAT(Heard(), ElementsAre("b PointerClick", "a PointerClick"));
}

TEST_F(EventSystemTest, TheMouseHoversScrollsAndClicksWithEachButtonOnce) {
    Listen(a, {PointerEnter, PointerExit, PointerClick});
    Listen(panel, {Scroll});
    InputFeed::MouseMove(ScreenPoint(a).position);
    InputFeed::Wheel({0, 1});
    // Both buttons go down and up before a frame has run, and each must still give exactly one
    // click. The extra frames show that nothing is repeated, and no exit comes because the mouse
    // stays where it is.
    for (const int button : {0, 1}) {
        InputFeed::MouseDown(button);
        InputFeed::MouseUp(button);
    }
    RunFrames(5);
    EXPECT_THAT(Heard(), ElementsAre("a PointerEnter", "panel Scroll", "a PointerClick", "a PointerClick"));
}

TEST_F(EventSystemTest, SwitchingItOffOrLosingTheWindowEndsAPressWithoutAClick) {
    Listen(a, {PointerUp, PointerClick});
    user.Press(a);
    // Ends the press as a lost window does: a is told PointerUp, but no click follows.
    InputFeed::ReleaseAll();
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("a PointerUp"));

    user.Press(a);
    // Disabling the system in mid-press also sends PointerUp at once. The release and the tap
    // after it are not heard, so the list holds just that one entry.
    Part<EventSystem>(*canvas).SetEnabled(false);
    user.Release();
    user.Tap(a);
    EXPECT_THAT(Heard(), ElementsAre("a PointerUp"));
    EXPECT_FALSE(EventSystem::current());
}

TEST_F(EventSystemTest, HitsComeInTheReverseOfTheDrawOrder) {
    GameObject& above = Show(R"({"rect": {"sizeDelta": [900, 50]}, "components": [{"type": "Engine.Image"},
        {"type": "Engine.Canvas", "overrideSorting": true, "sortingOrder": 1}, {"type": "Engine.GraphicRaycaster"}]})");
    // As first sibling it would be drawn underneath, but its own canvas with sorting order 1 lifts
    // it above everything, and hits must follow that.
    above.transform().SetAsFirstSibling();
    const auto hits = [&] {
        std::vector<GameObject*> objects;
        for (const auto& hit : EventSystem::RaycastAll(ScreenPoint(a).position))
            objects.push_back(hit.gameObject.get());
        return objects;
    };
    EXPECT_THAT(hits(), ElementsAre(&above, &a, &panel));
    EXPECT_FALSE(SimulatedUser::CanReach(a));

    above.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    // Turned by 180 degrees, a shows its back to the screen and is no longer hit. With the strip
    // letting rays through, only the panel is left.
    a.transform().SetLocalEulerAngles({0, 180, 0});
    EXPECT_THAT(hits(), ElementsAre(&panel));
}

TEST_F(EventSystemTest, HandlersMayThrowOrDestroyEverything) {
    Listen(panel, {PointerExit, BeginDrag});
    // The first handler's exception is logged and must not keep the second from running. The
    // second destroys the canvas with a, b and the panel, so the rest of the swipe reaches nobody.
    On(a, PointerDown, [] { throw std::runtime_error("broken handler"); });
    On(a, PointerDown, [this] { DestroyImmediate(canvas); });
    Listen(a, {PointerUp, PointerClick});
    user.Swipe(a, b);
    ExpectError("broken handler");
    EXPECT_THAT(Heard(), ElementsAre());
}

TEST_F(EventSystemTest, ASelectionAskedForByAHandlerFollowsTheOneUnderWay) {
    Listen(a, {Select, Deselect});
    Listen(b, {Select, Deselect, Submit});
    // Asks for a new selection while that of a is still being announced. The request takes effect
    // afterwards, so a hears Select and then Deselect before b hears Select.
    On(a, Select, [this] { EventSystem::current()->SetSelectedGameObject(b); });
    EventSystem::current()->SetSelectedGameObject(a);
    user.PressKey(KeyCode::Return);
    user.Tap({5, 5});
    EXPECT_THAT(Heard(), ElementsAre("a Select", "a Deselect", "b Select", "b Submit", "b Deselect"));
}

TEST_F(EventSystemTest, APointerEventWithoutAPointerGetsABlankOne) {
    bool isPointer = false;
    a.AddComponent<EventTrigger>().AddListener(
        PointerDown, [&](BaseEventData& event) { isPointer = dynamic_cast<PointerEventData*>(&event); });
    // A plain record carries no pointer data, yet pointer handlers expect a PointerEventData, so
    // one is supplied. Execute returns false for b, which has no trigger.
    BaseEventData plain;
    EXPECT_TRUE(ExecuteEvents::Execute(a, PointerDown, plain));
    EXPECT_TRUE(isPointer);
    EXPECT_FALSE(ExecuteEvents::Execute(b, PointerDown, plain));
}

TEST_F(EventSystemTest, ScriptsHearEventsAndReadTheirRecords) {
    a.AddComponent<EventTrigger>();
    Lua(R"(local trigger = Engine.GameObject.Find("a"):GetComponent(Engine.EventTrigger)
           trigger:AddListener(Engine.EventTriggerType.PointerClick, function(event)
               seen = event.pointerPress.name .. event.position.x .. "/" .. event.clickCount .. "/" .. Engine.Input.touchCount
           end))");
    user.Tap(a);
    // The second tap overwrites `seen`: a at x 490, click count 2 because it follows the first at
    // once, and one touch still counted while the click is handled.
    user.Tap(a);
    EXPECT_EQ(Lua("return seen").text(), "a490/2/1");
}

}  // namespace
}  // namespace kavrix::test
