/*
 * Checks where layout groups place their children and how large fitted parents become. Tests build
 * a tree from JSON, and Cells turns the settled positions into short strings that can be compared
 * at once. Several tests then change a size, an order or a setting and read the cells again, which
 * shows that the change triggered a new layout.
 */
#include "engine/canvas/layout/grid_layout_group.h"
#include "engine/canvas/layout/linear_layout_group.h"
#include "engine/canvas/text.h"
#include "interaction_test.h"

namespace kavrix::test {
namespace {

using testing::ElementsAre;

class LayoutTest : public InteractionTest {
protected:
    // "left,top widthxheight" of each active child, from the parent's upper left corner.
    std::vector<std::string> Cells(const GameObject& parent) {
        // Changes to the tree only show in the rects after a layout pass, so frames run before
        // anything is read.
        RunFrames();
        std::vector<std::string> cells;
        for (const auto& child : parent.children()) {
            if (!child->activeSelf()) continue;
            const RectTransform& rect = Part(*child);
            const auto whole = [](float length) { return std::to_string(std::lround(length)); };
            // The offsets are relative to the anchors, so they give the distance from the upper
            // left corner only for children anchored there. y grows upward, hence the minus sign
            // for the top.
            cells.push_back(whole(rect.offsetMin().x) + "," + whole(-rect.offsetMax().y) + " " +
                            whole(rect.rect().width) + "x" + whole(rect.rect().height));
        }
        return cells;
    }
};

TEST_F(LayoutTest, ARowSharesItsRoomByMinimumPreferredAndWeight) {
    GameObject& row = Show(R"({"rect": {"sizeDelta": [330, 60]}, "components": [{"type": "Engine.HorizontalLayoutGroup",
        "padding": [10, 10, 5, 5], "spacing": 10, "childAlignment": "LowerLeft", "childForceExpandWidth": false,
        "childForceExpandHeight": false}], "children": [
        {"components": [{"type": "Engine.LayoutElement", "minWidth": 20, "preferredWidth": 100, "minHeight": 20}]},
        {"components": [{"type": "Engine.LayoutElement", "minWidth": 50, "flexibleWidth": 1, "flexibleHeight": 1}]}]})");
    // Padding and spacing leave 300 of 330. The first child gets its preferred 100, and the
    // second, the only flexible one, takes the other 200. The first is 20 high in a room of 50 and
    // aligned to the bottom, so its top is at 5 + 30 = 35.
    EXPECT_THAT(Cells(row), ElementsAre("10,35 100x20", "120,5 200x50"));
    Part(row).SetSizeDelta({140, 60});
    // Now 110 are left for minimums of 20 + 50 and preferred widths of 100 + 50. That is halfway
    // between 70 and 150, so the first child gets 20 + 80 / 2 = 60 and the second stays at 50.
    EXPECT_THAT(Cells(row), ElementsAre("10,35 60x20", "80,5 50x50"));
}

TEST_F(LayoutTest, AFittedColumnFollowsItsChildrenEvenBareOnes) {
    GameObject& column = Show(R"({"rect": {}, "components": [
        {"type": "Engine.VerticalLayoutGroup", "spacing": 10, "childControlHeight": false},
        {"type": "Engine.ContentSizeFitter", "verticalFit": "PreferredSize"}], "children": [
        {"name": "a", "rect": {"sizeDelta": [0, 30]}}, {"name": "b", "rect": {"sizeDelta": [0, 50]}},
        {"rect": {"anchorMin": [0, 1], "anchorMax": [0, 1]},
         "components": [{"type": "Engine.LayoutElement", "ignoreLayout": true}]}]})");
    // 30 + 10 + 50. The children have no layout components, so their own heights count, and the
    // third child is ignored.
    EXPECT_EQ(Part(column).rect().height, 90);
    Part(column, "b").SetAsFirstSibling();
    // The ignored child keeps its own place: 100 x 100 centred on the parent's upper left corner.
    EXPECT_THAT(Cells(column), ElementsAre("0,0 100x50", "0,60 100x30", "-50,-50 100x100"));
    Part(column, "b").gameObject().SetActive(false);
    RunFrames();
    // A hidden child takes its spacing with it, so only the 30 of a remain.
    EXPECT_EQ(Part(column).rect().height, 30);
}

TEST_F(LayoutTest, AWrappedTextInNestedGroupsSettlesInOneFrame) {
    GameObject& page = Show(R"({"rect": {"sizeDelta": [101, 0]}, "components": [
        {"type": "Engine.VerticalLayoutGroup", "childControlHeight": false},
        {"type": "Engine.ContentSizeFitter", "verticalFit": "PreferredSize"}], "children": [
        {"name": "box", "components": [{"type": "Engine.VerticalLayoutGroup"},
                                       {"type": "Engine.ContentSizeFitter", "verticalFit": "PreferredSize"}],
         "children": [{"name": "text", "components": [{"type": "Engine.Text", "fontSize": 20, "text": "一"}]}]}]})");
    const float oneLine = Part(page).rect().height;
    ASSERT_GT(oneLine, 15);
    // Five characters of 20 fit into 101 pixels, so eleven need three lines. The new height has to
    // pass from the text through the box to the page in the same layout pass.
    Part<Text>(page, "box/text").SetText("一二三四五六七八九十百");
    RunFrames();
    EXPECT_NEAR(Part(page).rect().height, 3 * oneLine, 2);
}

TEST_F(LayoutTest, AGridFillsFromItsCornerAlongItsAxis) {
    GameObject& object = Show(R"({"rect": {"sizeDelta": [100, 100]}, "components": [
        {"type": "Engine.GridLayoutGroup", "cellSize": [40, 20], "spacing": [10, 5]}],
        "children": [{"rect": {}}, {"rect": {}}, {"rect": {}}]})");
    GridLayoutGroup& grid = Part<GridLayoutGroup>(object);
    // Two cells and their spacing need 90 of 100, so the third wraps to the next row at 20 + 5 =
    // 25.
    EXPECT_THAT(Cells(object), ElementsAre("0,0 40x20", "50,0 40x20", "0,25 40x20"));
    EXPECT_EQ(grid.preferredHeight(), 45);

    grid.SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
    grid.SetStartAxis(RectTransform::Axis::Vertical);
    grid.SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    grid.SetChildAlignment(TextAnchor::LowerRight);
    // The cells fill the right column downward and then the left one. The block of 90 x 45 sits at
    // the lower right, which shifts it by 10 and 55.
    EXPECT_THAT(Cells(object), ElementsAre("60,55 40x20", "60,80 40x20", "10,55 40x20"));

    grid.SetConstraint(GridLayoutGroup::Constraint::Flexible);
    // Cell and spacing now add up to zero on both axes, so counting how many cells fit would
    // divide by zero. The layout must still finish and keep all three children.
    grid.SetCellSize({-10, -5});
    EXPECT_EQ(Cells(object).size(), 3u);
}

}  // namespace
}  // namespace kavrix::test
