/*
 * Opens windows whose layout lists binding steps and checks which members those steps fill. A step
 * sets a field unless it names another action; a get step moves into a value, so that the next
 * step works on that value. After a set, the pass returns to the window. Failing steps are
 * recognised by their warning and by a later step that no longer takes effect. Lua windows and
 * scripts get tests of their own.
 */
#include <map>

#include "engine/canvas/image.h"
#include "engine/reflect/type.h"
#include "support/game/ui_test.h"

namespace kavrix::test {
namespace {

using testing::ElementsAre;

// An element with a field inside, so that a step has something to move into.
struct Row {
    Handle<Image> icon;

    static void Describe(Type<Row>& type) { type.NativeOnly().Field("icon", &Row::icon, Native); }
};

// Holds one member of each shape a step can address: a plain handle, an array, a list behind a
// pointer, a map, an array of structures, and a property with getter and setter.
struct BoundWindow : WndForm {
    BoundWindow() : WndForm(false) {}

    static void Describe(Type<BoundWindow>& type) {
        type.Extends<WndForm>()
            .NativeOnly()
            .Field("icon", &BoundWindow::icon, Native)
            .Field("slots", &BoundWindow::slots, Native)
            .Field("absent", &BoundWindow::absent, Native)
            .Field("byId", &BoundWindow::byId, Native)
            .Field("rows", &BoundWindow::rows, Native)
            .Property(
                "panel", [](const BoundWindow& wnd) { return wnd.panel; },
                [](BoundWindow& wnd, Handle<GameObject> panel) { wnd.panel = panel; }, Native);
    }

    Handle<Image> icon;
    std::array<Handle<GameObject>, 2> slots;
    // Stays null throughout, for the case of a list that does not exist.
    std::shared_ptr<std::vector<Handle<GameObject>>> absent;
    std::map<int, Handle<GameObject>> byId;
    std::array<Row, 3> rows;
    Handle<GameObject> panel;
};

class PropertyBinding : public UiTest {
protected:
    // Both types must be known by name before a layout's steps can look up their fields.
    PropertyBinding() { TypeRegistry::Instance().Add<Row>("BoundRow").Add<BoundWindow>("BoundWindow"); }

    static std::string Layout(const std::string& steps) {
        // The two children differ in their image type on purpose: A's can be bound to an icon, B's
        // cannot.
        return LayoutJson(R"({"type": "WndProperty", "_properties": [)" + steps + "]}",
                          R"({"name": "A", "rect": {}, "components": [{"type": "Engine.Image"}]},
                             {"name": "B", "rect": {}, "components": [{"type": "ZVK_Image"}]})");
    }
};

TEST_F(PropertyBinding, FillsMembersOfEveryShapeAndEmptiesThemAgain) {
    const auto wnd = OpenNative<BoundWindow>(Layout(R"(
        {"_act": "Field_Get", "_name": "rows", "_index": 2}, {"_name": ""}, {"_name": "icon", "_object": "@A:Engine.Image"},
        {"_name": "slots", "_index": 1, "_object": "@B"}, {"_name": "byId", "_index": 7, "_object": "@A"},
        {"_act": "Property_Set", "_name": "panel", "_object": "@B"})"));
    // The get step moved into rows[2], so this icon was set there and not in the window, whose own
    // icon stays empty.
    EXPECT_EQ(wnd->rows[2].icon->name(), "A");
    EXPECT_FALSE(wnd->icon);
    // The later steps work on the window again. The index is a position for the array but a key
    // for the map, and the panel goes through its setter.
    EXPECT_EQ(wnd->slots[1]->name() + wnd->byId.at(7)->name() + wnd->panel->name(), "BAB");

    wnd->Destroy();  // the objects last until the end of the frame
    // Destroying the window must clear the members itself, as the handles would still find their
    // objects alive.
    EXPECT_FALSE(wnd->rows[2].icon || wnd->slots[1] || wnd->byId.at(7) || wnd->panel);
    EXPECT_THAT(Logged(LogType::Warning), testing::IsEmpty());
}

TEST_F(PropertyBinding, AFailedStepWarnsAndEndsThePass) {
    // The cases cover a wrong kind of member, an empty value, an index past the end or below zero,
    // a missing key, an object of the wrong type, a null list and a key used twice. In the last
    // one both steps leave the index out and so share a key.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"_name": "panel"})", "Can't Find Field panel"},
        {R"({"_act": "Property_Get", "_name": "icon"})", "Can't Find Property icon"},
        {R"({"_act": "Field_Get", "_name": "icon"})", "Can't Get Field Value icon"},
        {R"({"_act": "Property_Get", "_name": "panel"})", "Can't Get Property Value panel"},
        {R"({"_act": "Field_Get", "_name": "rows", "_index": 3})", "Can't Get Array Value rows, index 3"},
        {R"({"_act": "Field_Get", "_name": "byId", "_index": 4})", "Can't Get Dictionary Value byId, key 4"},
        {R"({"_name": "icon", "_object": "@B:ZVK_Image"})", "Can't Set Field icon"},
        {R"({"_name": "slots", "_index": -1, "_object": "@A"})", "Can't Set Array Field slots,"},
        {R"({"_name": "slots", "_object": "@A:Engine.Image"})", "Can't Set Array Field slots,"},
        {R"({"_name": "absent", "_object": "@A"})", "Can't Array Field absent is NULL"},
        {R"({"_name": "byId", "_object": "@A"}, {"_name": "byId", "_object": "@B"})",
         "Can't Set Dictionary Field byId,"},
    };
    for (const auto& [steps, warning] : cases) {
        // A step that would succeed follows the failing one. If the icon were filled, the pass
        // would have gone on.
        const auto wnd =
            OpenNative<BoundWindow>(Layout(steps + R"(, {"_name": "icon", "_object": "@A:Engine.Image"})"));
        ASSERT_FALSE(wnd->icon) << steps;
        // The warning under test is the last one logged; the type named is the one the step worked
        // on.
        EXPECT_EQ(Logged(LogType::Warning).back(), warning + " in Type: BoundWindow");
    }
}

TEST_F(PropertyBinding, ALuaWindowGetsOnlySetStepsUntilItSaysNo) {
    DefineLuaWindow(10, "Bag", Layout(R"({"_act": "Field_Get", "_name": "skipped"}, {"_name": "first", "_object": "@A"},
                                         {"_name": "last"}, {"_name": "never"})"));
    // The window's handler is asked by name for each set step, and its answer decides whether the
    // pass continues: false at `last` keeps `never` from being asked. The get step is logged and
    // passed over.
    Lua("names = {}; function WndForm:WndPropertyData(name) names[#names + 1] = name; return name ~= 'last' end");
    layer().CreateWndForm(10);
    EXPECT_THAT(Lua("return names").As<std::vector<std::string>>(), ElementsAre("first", "last"));
    EXPECT_THAT(Logged(), testing::Contains("WndForm_Lua:WndProperty Only Support WndProperty.EAct.Field_Set"));
}

TEST_F(PropertyBinding, ScriptsReadAndBuildSubProperties) {
    Spawn(
        R"({"name": "Entry", "components": [{"type": "WndSubProperty", "_properties": [{"_name": "self", "_object": "@."}]}]})");
    // The list counts from 0 when read, while the table assigned to it is an ordinary Lua one.
    // Reading both entries back shows that an existing entry and a new one survive the assignment.
    EXPECT_EQ(Lua(R"(local list = Engine.GameObject.Find('Entry'):GetComponent(WndSubProperty)
                     local added = WndSubProperty.PropertyDecl.New()
                     added._name = ' and more'
                     list._properties = {list._properties[0], added}
                     return list._properties[0]._object.name .. list._properties[1]._name)")
                  .ToString(),
              "Entry and more");
}

}  // namespace
}  // namespace kavrix::test
