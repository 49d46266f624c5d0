/*
 * Plays tweens, a thrown object and curtains through simulated time, with some steps given from
 * Lua as a game script would, and checks where they end. The last test needs no scene and checks
 * the spring arithmetic alone.
 */
#include "ui/animation/motion_effects.h"

#include "engine/animation/animator.h"
#include "support/game/widget_test.h"
#include "ui/animation/wnd_form_math.h"

namespace kavrix::test {
namespace {

using MotionEffectsTest = WidgetTest;

TEST_F(MotionEffectsTest, TweensReplayAtEachShowingFromTheEarliestOnesBeginning) {
    GameObject& pop = Place(R"({"type": "Engine.TweenScale", "from": [0, 0, 0], "to": [2, 2, 2], "duration": 0.2},
        {"type": "Engine.TweenScale", "from": [2, 2, 2], "to": [3, 3, 3], "duration": 0.2, "delay": 0.5},
        {"type": "Game.Common.TweenReplayer"})");
    const auto replayer = pop.GetComponent<TweenReplayer>();
    EXPECT_FALSE(replayer->enabled());
    replayer->Reset();
    for (int showing = 0; showing < 2; ++showing) {
        replayer->SetEnabled(true);
        // No frame has run yet, so enabling must itself set the first tween's beginning; otherwise
        // the end size of 3 from the last showing would flash up.
        EXPECT_EQ(pop.transform().localScale().x, 0);
        // One second outlasts the later tween, which ends at 0.5 + 0.2.
        RunSeconds(1);
        EXPECT_EQ(pop.transform().localScale().x, 3);
        replayer->SetEnabled(false);
    }
}

TEST_F(MotionEffectsTest, AThrowAcceleratesUntilItsTimeIsUp) {
    // A handle, because the test ends by asking whether the object is gone. Equal minimum and
    // maximum velocities leave nothing to chance.
    const Handle<GameObject> coin = Place(R"({"type": "ItemAnimation"}, {"type": "UIMove", "PlayTime": 0.5,
        "InitVelocityMin": [8, 0], "InitVelocityMax": [8, 0], "Acceleration": [0, -16]})");
    coin->SetName("Coin");
    for (int round = 0; round < 2; ++round) {
        RunFrames(5, 0.25f);
        // Only two of the five steps fall within the play time. Speed changes before position: y
        // goes to -1 at speed -4, then to -3 at speed -8, while x gains 2 twice.
        EXPECT_EQ(coin->transform().localPosition(), (Vector3{4, -3, 0}));
        Lua("Engine.GameObject.Find('Coin'):GetComponent(UIMove):Reset()");
    }
    Lua("Engine.GameObject.Find('Coin'):GetComponent(ItemAnimation):OnAnimationEnd()");
    RunFrames();
    EXPECT_FALSE(coin);
}

TEST_F(MotionEffectsTest, CurtainsFollowTheFlagWithinTheFrame) {
    AddResources({{"drapes.asset.json",
                   R"({"type": "Engine.AnimatorController", "states": [{"name": "close"}, {"name": "open"}]})"}});
    GameObject& stage =
        Place(R"({"type": "CurtainController", "curtain": ["@Left", null]})",
              R"({"name": "Left", "components": [{"type": "Engine.Animator", "controller": "drapes.asset.json"}]})");
    stage.SetName("Stage");
    const auto left = stage.GetComponentInChildren<Animator>();
    // Nothing has set the flag yet, and the null entry among the curtains must not stop the
    // others.
    EXPECT_EQ(left->GetCurrentAnimatorStateInfo().name, "open");
    Lua("Engine.GameObject.Find('Stage'):GetComponent(CurtainController).open = false");
    RunFrames();
    EXPECT_EQ(left->GetCurrentAnimatorStateInfo().name, "close");
}

TEST(SpringLerp, DependsOnlyOnTheWholeTime) {
    const float once = WndFormMath::SpringLerp(2, 10, 8, 0.032f);
    // Time is cut into steps of 1 ms, each leaving 1 - 8 * 0.001 = 0.992 of the distance. After 32
    // steps about 6.19 of the 8 remain.
    EXPECT_NEAR(once, 10 - 8 * std::pow(0.992f, 32), 1e-4);
    EXPECT_FLOAT_EQ(WndFormMath::SpringLerp(WndFormMath::SpringLerp(2, 10, 8, 0.016f), 10, 8, 0.016f), once);
    EXPECT_NEAR(WndFormMath::SpringLerp(Vector3{2, 0, 0}, Vector3{10, 0, 0}, 8, 0.032f).x, once, 1e-4);
    // Less than half a millisecond makes no step.
    EXPECT_EQ(WndFormMath::SpringLerp(8, 0.0004f), 0);
    // Time beyond one second counts as one second.
    EXPECT_EQ(WndFormMath::SpringLerp(1, 2), WndFormMath::SpringLerp(1, 1));
    // A step's share of 5000 * 0.001 = 5 is held to 1, so the value cannot overshoot.
    EXPECT_EQ(WndFormMath::SpringLerp(5000, 0.001f), 1);
}

}  // namespace
}  // namespace kavrix::test
