/*
 * Runs tweens over frames of fixed length and checks where delay, direction, style and curve leave
 * them.
 */
#include "engine/animation/tweener.h"
#include "engine/base/frame_time.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "support/engine_test.h"

namespace kavrix::test {
namespace {

using TweenTest = EngineTest;

TEST_F(TweenTest, WaitsPlaysFinishesAndComesBack) {
    GameObject& object = Spawn(R"({"rect": {}, "components": [
        {"type": "Engine.TweenPosition", "to": [100, 0, 0], "delay": 0.25, "duration": 1}]})");
    TweenPosition& tween = *object.GetComponent<TweenPosition>();
    const auto x = [&] { return RectTransform::Of(object)->anchoredPosition().x; };
    int finished = 0;
    tween.onFinished.AddListener([&] { ++finished; });
    // The tween must move even with the time scale at zero.
    Time::SetTimeScale(0);

    RunFrames(5, 0.1f);
    // 0.5 s less the 0.25 s delay is a quarter of the way. Reversing waits for no delay: another
    // 0.1 s gives 15.
    EXPECT_NEAR(x(), 25, 0.01f);
    tween.PlayReverse();
    RunFrames(1, 0.1f);
    EXPECT_NEAR(x(), 15, 0.01f);
    RunFrames(5, 0.1f);
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween.enabled());

    // The tween is still set to reverse, so its beginning is the far end.
    tween.ResetToBeginning();
    EXPECT_EQ(x(), 100);
}

TEST_F(TweenTest, EachStyleHasItsOwnEnd) {
    using enum Tweener::Style;
    // After 1.25 s, Loop is at 0.25 and PingPong at 0.75 on the way back. A PingPong of 0.1 s has
    // made 12.5 runs and stands midway, and a zero duration goes straight to the end.
    const struct {
        Tweener::Style style;
        float duration;
        float scale;
    } cases[] = {{Once, 1, 2}, {Loop, 1, 1.25f}, {PingPong, 1, 1.75f}, {PingPong, 0.1f, 1.5f}, {Loop, 0, 2}};
    for (const auto& [style, duration, scale] : cases) {
        TweenScale& tween = GameObject::Create().AddComponent<TweenScale>();
        tween.style = style;
        tween.duration = duration;
        tween.to = {2, 2, 2};
        RunFrames(5, 0.25f);
        EXPECT_NEAR(tween.value().x, scale, 0.001f) << duration;
    }
}

TEST_F(TweenTest, AlphaFollowsAStoredCurveOnTheGroupOrElseTheGraphic) {
    GameObject& object = Spawn(R"({"components": [{"type": "Engine.Image"},
        {"type": "Engine.TweenAlpha", "from": 0, "to": 1, "animationCurve": {"keys": [[0, 0, 0, 0], [1, 1, 0, 0]]}}]})");
    RunFrames(1, 0.25f);
    // Alpha goes to the image until a group appears; then the group takes it and the image keeps
    // its last value.
    const CanvasGroup& group = object.AddComponent<CanvasGroup>();
    RunFrames(1, 0.25f);
    EXPECT_NEAR(object.GetComponent<Image>()->color().a, 0.15625f, 0.001f);
    EXPECT_NEAR(group.alpha(), 0.5f, 0.001f);
}

}  // namespace
}  // namespace kavrix::test
