/*
 * Drives a list that shows 50 entries with a few recycled items, once vertically and once
 * horizontally. Lua callbacks write each entry's index into its item and note the removed indices,
 * so the tests can read the state back from texts and positions. Scrolling moves the content
 * directly or by a simulated drag, and frames must run before the list has caught up.
 */
#include "ui/widgets/infinite_scroll.h"

#include "engine/base/text.h"
#include "engine/canvas/text.h"
#include "support/game/list_layout.h"
#include "support/game/widget_test.h"

namespace kavrix::test {
namespace {

class InfiniteScrollTest : public WidgetTest, public testing::WithParamInterface<bool> {
protected:
    InfiniteScrollTest() {
        list = PlaceLayout(ListLayout(GetParam())).GetComponent<InfiniteScroll>();
        list->gameObject().SetName("List");
        // The callbacks are set before MaxCount so that they are ready when entries are filled.
        // Fill stays global because a later test replaces OnUpdateData and still calls it.
        Lua(R"(list = Engine.GameObject.Find("List"):GetComponent(InfiniteScroll)
               removed = {}
               function Fill(index, item) item:GetComponent(Engine.Text).text = tostring(index) end
               list.OnUpdateData = Fill
               list.OnRemove = function(index) removed[#removed + 1] = index end
               list.MaxCount = 50)");
    }

    // The way that a finger moves to scroll on.
    Vector2 Onward(float distance) const { return GetParam() ? Vector2{0, distance} : Vector2{-distance, 0}; }
    // The position is read anew at each call, since the list itself shifts the content when it
    // recycles items.
    void ScrollBy(float distance) {
        list->content->SetAnchoredPosition(list->content->anchoredPosition() + Onward(distance));
        RunFrames();
    }

    std::vector<Handle<Text>> Items() const { return list->content->GetComponentsInChildren<Text>(); }
    std::string Entries() const {
        std::vector<std::string> texts;
        for (const auto item : Items()) texts.push_back(item->text());
        return Join(texts, " ");
    }
    std::string TakeRemoved() { return Lua("local all = table.concat(removed, ' ') removed = {} return all").text(); }

    // How far the list has scrolled from its first entry, by where its items stand; all of them must agree.
    float Scrolled() const {
        std::optional<float> scrolled;
        for (const auto item : Items()) {
            // Centre of entry 0 in an unscrolled list: the top left corner of the 400 by 400 view
            // plus half of a 90 unit item.
            const Vector2 corner = Vector2{-200, 200} + Vector2{45, -45};
            const Vector2 place = list->transform().InverseTransformPoint(item->transform().position()).xy() - corner;
            // Entries lie 100 apart. With the list scrolled by 1000, entry 8 stands 200 past the
            // corner on the way onward, giving 800 + 200 = 1000. The texts must be numbers, and at
            // least one item must exist.
            const float byItem = std::stof(item->text()) * 100 + Vector2::Dot(place, Onward(1));
            EXPECT_NEAR(scrolled.value_or(byItem), byItem, 0.1f);
            scrolled = byItem;
        }
        return std::round(*scrolled);
    }

    Handle<InfiniteScroll> list;
};

TEST_P(InfiniteScrollTest, FillsByAnItemAFrameAndRecyclesWithoutAJump) {
    RunFrames(2);
    // One item is added per frame, and filling stops at five, one more than the four that fit into
    // 400 units.
    EXPECT_EQ(Entries(), "0 1");
    RunFrames(10);
    EXPECT_EQ(Entries(), "0 1 2 3 4");

    for (int step = 0; step < 100; ++step) ScrollBy(10);
    EXPECT_EQ(Scrolled(), 1000);
    // Entries 10 to 13 fill the view at 1000. Two are kept before them and one after, so 0 to 7
    // have gone.
    EXPECT_EQ(Entries(), "8 9 10 11 12 13 14");
    EXPECT_EQ(TakeRemoved(), "0 1 2 3 4 5 6 7");
    for (int step = 0; step < 100; ++step) ScrollBy(-10);
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_THAT(Entries(), testing::StartsWith("0 1 2 3 4"));
    EXPECT_THAT(TakeRemoved(), testing::StartsWith("14 13 12"));
    EXPECT_LE(list->content->childCount(), 9);
}

TEST_P(InfiniteScrollTest, ADragGoesOnAcrossTheShiftsOfTheContent) {
    RunFrames(10);
    // Starts 190 before the centre, just inside the 400 unit view, to leave room for a long drag.
    const Vector2 from = Vector2{640, 360} - Onward(190);
    user.Drag(from, from + Onward(500), 100);
    EXPECT_NEAR(Scrolled(), 480, 20);
    // A removed entry proves that the content was recycled while the finger was down, which is the
    // case under test.
    EXPECT_NE(TakeRemoved(), "");
}

TEST_P(InfiniteScrollTest, SeveralItemsLeavingAtOnceDoNotTakeTheLastOnesAlong) {
    list->rectTransform().SetSizeDelta({1200, 1200});
    RunFrames(20);
    // The smaller view and the jump of 500 take effect together, so items become surplus at both
    // ends within one frame. What stays is again the visible 5 to 8, two before and one after.
    list->rectTransform().SetSizeDelta({400, 400});
    ScrollBy(500);
    EXPECT_EQ(Entries(), "3 4 5 6 7 8 9");
    EXPECT_EQ(Scrolled(), 500);
}

TEST_P(InfiniteScrollTest, ResetsKeepTheItemsThatAreStillNeeded) {
    RunFrames(10);
    Lua("list:ResetByIndex(20)");
    RunFrames();
    // One frame is enough here because the reset refills the existing items instead of adding one
    // per frame.
    EXPECT_EQ(Entries(), "20 21 22 23 24");
    RunFrames(10);
    EXPECT_EQ(Scrolled(), 2000);
    // Entry 19 is put in front later, and the scroll position must not move for it.
    EXPECT_THAT(Entries(), testing::StartsWith("19 20"));

    Lua("list.MaxCount = 3");
    RunFrames(10);
    EXPECT_EQ(Entries(), "0 1 2");
    // Surplus items report -1 instead of an entry. The entries replaced by the earlier reset were
    // not reported at all.
    EXPECT_EQ(TakeRemoved(), "-1 -1");
}

TEST_P(InfiniteScrollTest, AResetNearOrPastTheEndBringsTheEarlierEntries) {
    // There is too little after entry 49 to fill the view, so the list fills backwards to 45. The
    // huge index is brought down to the last entry.
    for (const char* index : {"49", "2000000000"}) {
        Lua(Format("list:ResetByIndex({0})", index));
        RunFrames(30);
        EXPECT_EQ(Entries(), "45 46 47 48 49");
    }
}

TEST_P(InfiniteScrollTest, CallbacksMayFailResetOrDestroy) {
    RunFrames(10);
    // Filling entry 1 restarts the list from inside its own callback. Entry 31 gets its text
    // before the error is raised, and the error must not keep 32 to 34 from being filled.
    Lua(R"(list.OnUpdateData = function(index, item)
               Fill(index, item)
               if index == 1 then list:ResetByIndex(30) end
               if index == 31 then error("no such entry") end
           end
           list:Reset())");
    RunFrames(2);
    ExpectError("no such entry");
    EXPECT_EQ(Entries(), "30 31 32 33 34");

    Lua("list.OnUpdateData = function() Engine.Object.DestroyImmediate(list.gameObject) end list:Reset()");
    RunFrames();
    // The handle turns false once its object is destroyed, even from within the list's own
    // callback.
    EXPECT_FALSE(list);
}

INSTANTIATE_TEST_SUITE_P(BothWays, InfiniteScrollTest, testing::Bool(),
                         [](const auto& way) { return way.param ? "Vertical" : "Horizontal"; });

}  // namespace
}  // namespace kavrix::test
