/*
 * Checks a scroll view that comes to rest on pages, turned by drags, buttons or scripts, and its
 * variant that moves three data objects between page sockets. A test builds the view from JSON,
 * acts on it, lets it settle, and compares the page numbers heard by Lua with the row's position.
 * Since settling empties the list of heard events, its result covers what happened after the last
 * time.
 */
#include "engine/base/format.h"
#include "engine/canvas/controls/scroll_rect.h"
#include "support/game/widget_test.h"
#include "ui/widgets/vq_scroll_rect_snap_with_socket.h"

namespace kavrix::test {
namespace {

class PagedViewTest : public WidgetTest {
protected:
    // 600 units wide, with one page in its row. The scripts know it as `view`, and note its page events.
    void Build(std::string_view snapFields, float pageWidth) {
        // Doubled braces stand for single ones in the result, while {0} and {1} take the snap
        // component's fields and the page width. The row is anchored and pivoted at its left edge,
        // so page 0 has x = 0 and page 2 has x = -1200.
        root = PlaceLayout(Format(R"({{"rect": {{"sizeDelta": [600, 300]}},
            "components": [{{"type": "Engine.Image"}}, {{"type": "Engine.ScrollRect", "content": "@Row", "vertical": false}},
                           {{"prevBtn": "@Prev", "nextBtn": "@Next", {0}}}],
            "children": [
                {{"name": "Row", "rect": {{"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5]}},
                  "components": [{{"type": "Engine.HorizontalLayoutGroup"}},
                                 {{"type": "Engine.ContentSizeFitter", "horizontalFit": "MinSize"}}],
                  "children": [{{"name": "Page", "components": [{{"type": "Engine.LayoutElement", "minWidth": {1}}}]}}]}},
                {{"name": "Rest", "rect": {{}}, "children": [{{"name": "Data", "rect": {{}}}}]}},
                {{"name": "Prev", "rect": {{"anchoredPosition": [-100, -250]}}, "components": [{{"type": "Engine.Image"}}, {{"type": "Engine.Button"}}]}},
                {{"name": "Next", "rect": {{"anchoredPosition": [100, -250]}}, "components": [{{"type": "Engine.Image"}}, {{"type": "Engine.Button"}}]}}]}})",
                                  snapFields, pageWidth));
        root->SetName("View");
        Lua(R"(view = Engine.GameObject.Find("View"):GetComponent(VQScrollRectSnap)
               heard = {}
               view.onSnapFinished:AddListener(function(page) heard[#heard + 1] = page end))");
        RunFrames(2);
    }
    void BuildPlain(int maxPage) {
        // One wide child stands in for all pages. Pages count from 0, so a last page of 4 needs 5
        // * 600 = 3000 units.
        Build(Format(R"("type": "VQScrollRectSnap", "_maxPage": {0})", maxPage),
              600.0f * static_cast<float>(maxPage + 1));
    }
    // The page is one view wide here because it serves as the template that is copied for further
    // sockets.
    void BuildSockets() {
        Build(R"("type": "VQScrollRectSnapWithSocket", "_maxPage": 4, "speed": 2, "Socket": "@Page", "Data": "@Data")",
              600);
        Lua("view.UpdateDataCallback = function(data, page) heard[#heard + 1] = data .. '>' .. page end");
    }

    // What the scripts have heard once the view is at rest.
    std::string Settle() {
        // Has to outlast the longest snap in these tests, or late events would show up in the next
        // result.
        RunSeconds(1.5f);
        return Lua("local all = table.concat(heard, ' ') heard = {} return all").text();
    }
    void DragBy(float distance) {
        // The press begins near the edge from which the drag leads away. The first 20 units only
        // start the drag, so that the distance is counted from there.
        const Vector2 from{distance < 0 ? 900.0f : 360.0f, 360};
        const Vector2 begun = from + Vector2{distance < 0 ? -20.0f : 20.0f, 0};
        user.Press(from);
        user.Move(begun);
        user.Move(begun + Vector2{distance, 0}, 4);
        user.Release();
    }
    RectTransform& row() const { return *root->GetComponent<ScrollRect>()->content; }
    // Rounds away fractions of a unit but not of a page, so a view resting between two pages gives
    // no whole number.
    float ShownPage() const { return std::round(-row().anchoredPosition().x) / 600; }

    // For each socket, the index of the data object in it or a dot.
    std::string Sockets() const {
        const auto& datas = root->GetComponent<VQScrollRectSnapWithSocket>()->Datas();
        std::string look;
        for (const auto& socket : row().gameObject().children()) {
            // Searches for the data object whose parent is this socket; one parked elsewhere
            // appears nowhere in the result.
            const auto held = std::ranges::find(datas, socket.get(), [](auto data) { return data->parent(); });
            look += held == datas.end() ? "." : std::to_string(held - datas.begin());
        }
        return look;
    }

    Handle<GameObject> root;
};

TEST_F(PagedViewTest, TheLengthOfADragDecidesHowManyPagesTurn) {
    BuildPlain(4);
    struct Case {
        float drag, page;
        const char* heard;
    };
    // The cases build on each other, starting at page 0. A turn needs more than 80 and at most 91
    // units, and 650 turns two pages: from 1 to 3, passing 2. From page 3 the same drag ends at 4,
    // the last page. Pulling outward at either end reports nothing.
    const Case cases[] = {{200, 0, ""},  {-80, 0, "0"}, {-91, 1, "1"},   {-650, 3, "2 3"}, {-650, 4, "4"},
                          {-300, 4, ""}, {300, 3, "3"}, {650, 1, "2 1"}, {650, 0, "0"}};
    for (const auto& [drag, page, heard] : cases) {
        DragBy(drag);
        EXPECT_EQ(Settle(), heard) << drag << " to " << page;
        EXPECT_EQ(ShownPage(), page);
    }
}

TEST_F(PagedViewTest, ButtonsAndScriptsTurnPages) {
    BuildPlain(4);
    // The first Prev has no effect on page 0, so the taps lead through 1, 2 and 3 back to 2.
    for (const char* button : {"Prev", "Next", "Next", "Next", "Prev"}) user.Tap(root->transform().Find(button));
    Settle();
    EXPECT_EQ(ShownPage(), 2);

    // Pages 5 and -1 are out of range and ignored. The position is checked without a frame in
    // between, as an instant snap must already be there.
    Lua("view.OnSnapFinished = error view:SnapToPage(4, true) view:SnapToPage(5, true) view:SnapToPage(-1, false)");
    EXPECT_EQ(ShownPage(), 4);
    Lua("view:Snap(true) view:ForceSnapToPage(1)");
    // Page 4 is heard a single time, and ForceSnapToPage moves the view to 1 without a report.
    EXPECT_EQ(Settle(), "4");
    EXPECT_EQ(ShownPage(), 1);
    // Even with no speed the snap has to arrive instead of waiting forever.
    Lua("view.speed = 0 view:SnapToPage(2, false)");
    EXPECT_EQ(Settle(), "2");
}

TEST_F(PagedViewTest, NoPageBeyondTheTargetIsReported) {
    BuildPlain(11);
    // Steps back once from each page, since overshooting the target even slightly could add a
    // second number to the report.
    for (int page = 10; page >= 0; --page) {
        Lua(Format("view:ForceSnapToPage({0}) view:Snap(false)", page + 1));
        EXPECT_EQ(Settle(), std::to_string(page));
    }
    Lua("view:SnapToPage(3, false)");
    EXPECT_EQ(Settle(), "1 2 3");
}

TEST_F(PagedViewTest, AListenerMaySnapElsewhereOrDestroyTheView) {
    BuildPlain(4);
    // On the way from 4 to 0 the view passes 3, where the listener sends it back to 4, so the old
    // snap must end there. The listener from Build was added first and therefore notes page 1
    // before the view is destroyed.
    Lua(R"(view.onSnapFinished:AddListener(function(page)
               if page == 3 then view:ForceSnapToPage(4) end
               if page == 1 then Engine.Object.DestroyImmediate(view.gameObject) end
           end)
           view:ForceSnapToPage(4)
           view:SnapToPage(0, false))");
    EXPECT_EQ(Settle(), "3");
    EXPECT_EQ(ShownPage(), 4);
    Lua("view:ForceSnapToPage(2) view:SnapToPage(0, false)");
    EXPECT_EQ(Settle(), "1");
    EXPECT_FALSE(root);
}

TEST_F(PagedViewTest, WithoutPagesItIsDisabledAndWithoutAViewItFails) {
    BuildPlain(0);
    EXPECT_THAT(Logged(LogType::Warning), testing::Contains("請設定 Scroll Rect Snap 的 Max Page！"));
    // Raising the page count from zero enables the view again without a further call.
    Lua("assert(not view.enabled) view.maxPage = 3 assert(view.enabled)");
    DestroyImmediate(root->GetComponent<ScrollRect>());
    Lua("view:Snap(true)");
    ExpectError("Scroll Rect can not be null");
}

TEST_F(PagedViewTest, AViewCannotBeItsOwnTemplate) {
    // Here the template is the view's own object, so a copy of it would contain another view to be
    // filled.
    Build(R"("type": "VQScrollRectSnapWithSocket", "_maxPage": 4, "Socket": "@.")", 600);
    ExpectError("inside its own template");
}

TEST_F(PagedViewTest, ThreeDataObjectsFollowTheView) {
    BuildSockets();
    // Data objects 0, 1 and 2 serve the previous, current and next page. Page 0 has none before
    // it, so object 0 waits inactive under Rest.
    EXPECT_EQ(Sockets(), "12...");
    EXPECT_TRUE(Lua("return not view.Datas[0].activeSelf and view.Datas[0].transform.parent.name == 'Rest'").ToBool());
    DragBy(-300);
    // "0>2" means that object 0 was filled for page 2, and the lone 1 is the finished page.
    // Objects 1 and 2 keep their sockets, and 0 moves from the front to the end.
    EXPECT_EQ(Settle(), "1>0 0>2 1");
    EXPECT_EQ(Sockets(), "120..");

    Lua("view:SnapToPage(4, true) view:SnapToPage(9, true) view:ForceSnapToPage(0)");
    // A jump deals the objects out afresh: 0 on page 3, 1 on page 4, and 2 without a page. The
    // forced move to page 0 has not moved them by now.
    EXPECT_EQ(Sockets(), "...01");
}

TEST_F(PagedViewTest, SocketsFollowTheNumberOfPages) {
    BuildSockets();
    // The speed of 2 is divided by the last page's number, 6.
    Lua("view.maxPage = 6 view:SnapToPage(6, true) assert(math.abs(view.speed - 2 / 6) < 1e-6)");
    EXPECT_EQ(Sockets(), ".....01");
    EXPECT_EQ(ShownPage(), 6);
    Lua("view.maxPage = 2 view:SnapToPage(1, true)");
    EXPECT_EQ(ShownPage(), 1);
    // The surplus sockets are gone only after a frame, though the page is already right before it.
    RunFrames();
    EXPECT_EQ(Sockets(), "012");

    Lua("view.maxPage = -3");
    RunFrames(2);
    // A negative count still leaves one socket.
    EXPECT_EQ(Sockets(), "0");
    Lua("view.maxPage = 2 view.UpdateDataCallback = function() Engine.Object.DestroyImmediate(view.gameObject) end");
    RunFrames();
    // The callback destroys the view while its data is being handed out, and no copy may be left
    // behind in the scene.
    EXPECT_FALSE(GameObject::Find("Data(Clone)"));
}

}  // namespace
}  // namespace kavrix::test
