#include "engine/canvas/controls/scroll_rect.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/scrollbar.h"
#include "engine/device/input.h"
#include "engine/render/camera.h"
#include "interaction_test.h"

namespace kavrix::test {
namespace {

// A view of 400 onto content of 2000, at its top.
class ScrollRectTest : public InteractionTest {
protected:
    float Scrolled() const { return list.content->anchoredPosition().y; }
    static Vector2 Up(float distance) { return kMiddle + Vector2{0, distance}; }

    GameObject& object = Show(R"({"rect": {"sizeDelta": [300, 400]}, "components": [{"type": "Engine.Image"},
        {"type": "Engine.ScrollRect", "content": "@content", "horizontal": false, "verticalScrollbar": "@bar",
         "verticalScrollbarVisibility": "AutoHide"}], "children": [
        {"name": "content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 2000]}},
        {"name": "bar", "rect": {}, "components": [{"type": "Engine.Scrollbar", "direction": "BottomToTop"}]}]})");
    ScrollRect& list = Part<ScrollRect>(object);
    Scrollbar& bar = Part<Scrollbar>(object, "bar");
};

TEST_F(ScrollRectTest, FollowsADragOnItsAxisAndStaysWhereItRested) {
    user.Drag(kMiddle, Up(200) + Vector2{50, 0}, 10);
    RunSeconds(1);
    // The first tenth of the way began the drag.
    EXPECT_NEAR(Scrolled(), 180, 0.1f);
    EXPECT_EQ(list.content->anchoredPosition().x, 0);
}

TEST_F(ScrollRectTest, OnAScaledCameraCanvasADragCountsInUnitsOfTheCanvas) {
    Canvas& root = Part<Canvas>(*canvas);
    root.SetRenderMode(RenderMode::ScreenSpaceCamera);
    root.SetWorldCamera(GameObject::Create().AddComponent<Camera>());
    root.SetScaleFactor(2);
    RunFrames();
    user.Drag(Up(-300), Up(-100), 10);
    EXPECT_NEAR(Scrolled(), 90, 0.1f);
}

TEST_F(ScrollRectTest, ASwipeCoastsUntilItIsCaught) {
    user.Swipe(kMiddle, Up(120));
    const float released = Scrolled();
    RunSeconds(0.2f);
    EXPECT_GT(Scrolled(), released + 50);

    user.Press(kMiddle);
    const float caught = Scrolled();
    RunSeconds(0.2f);
    EXPECT_EQ(Scrolled(), caught);
}

TEST_F(ScrollRectTest, StretchesPastItsEndAndSpringsBackUnlessClamped) {
    user.Press(kMiddle);
    user.Move(Up(-200), 10);
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-40), testing::Gt(-90)));
    user.Release();
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
    EXPECT_EQ(list.velocity, Vector2{});

    list.movementType = ScrollRect::MovementType::Clamped;
    list.velocity = {0, 1e5f};
    RunFrames(3);
    EXPECT_NEAR(Scrolled(), 1600, 0.01f);
}

TEST_F(ScrollRectTest, TheBarAndTheWheelMoveItAndOnlyChangesAreReported) {
    std::vector<float> positions;
    list.onValueChanged.AddListener([&](Vector2 position) { positions.push_back(position.y); });
    EXPECT_FLOAT_EQ(bar.size(), 0.2f);

    bar.SetValue(0.5f);
    RunFrames(3);
    Part(object).SetAnchoredPosition({0.37f, 0.41f});
    object.transform().SetLocalScale({});
    RunFrames();
    object.transform().SetLocalScale(Vector3::one());
    list.scrollSensitivity = 400;
    InputFeed::MouseMove(Up(100));
    InputFeed::Wheel({0, -1});
    RunFrames(3);
    EXPECT_THAT(positions, testing::Pointwise(testing::FloatNear(1e-4f), {0.5f, 0.25f}));
    EXPECT_NEAR(bar.value(), 0.25f, 1e-4f);
}

TEST_F(ScrollRectTest, ContentThatShrinksReturnsToTheTopAndHidesTheBar) {
    list.SetVerticalNormalizedPosition(0);
    list.content->SetSizeDelta({0, 100});
    RunSeconds(2);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
    EXPECT_FALSE(bar.gameObject().activeSelf());
}

}  // namespace
}  // namespace kavrix::test
