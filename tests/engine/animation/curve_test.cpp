/*
 * Checks the values of curves and gradients between, at and beyond their keys.
 */
#include <gtest/gtest.h>

#include "engine/animation/animation_curve.h"
#include "engine/animation/gradient.h"

namespace kavrix::test {
namespace {

// EaseInOut at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625. The step's keys are given out of
// order, and the infinite tangent holds 3 until the next key.
TEST(AnimationCurveTest, FollowsItsTangents) {
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    const AnimationCurve step({{1, 7}, {0, 3, 0, Mathf::Infinity}});
    EXPECT_EQ(step.Evaluate(0.99f), 3);
    EXPECT_EQ(step.Evaluate(1), 7);
}

TEST(AnimationCurveTest, WrapsOutsideItsKeys) {
    auto curve = AnimationCurve::Linear(0, 0, 1, 1);
    EXPECT_EQ(curve.Evaluate(1.25f), 1);
    // NaN gives 0, not NaN. Further down, 1.25 ping-pongs to 0.75 and -0.75 loops to 0.25.
    EXPECT_EQ(curve.Evaluate(NAN), 0);
    curve.postWrapMode = CurveWrap::PingPong;
    curve.preWrapMode = CurveWrap::Loop;
    EXPECT_FLOAT_EQ(curve.Evaluate(1.25f), 0.75f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-0.75f), 0.25f);
}

TEST(GradientTest, BlendsColourAndAlphaByTheirOwnKeys) {
    Gradient gradient;
    EXPECT_EQ(gradient.Evaluate(0.5f), Color::white());
    // Alpha keys are value, then time: 1 at 0.5 falls to 0 at 1, so 0.75 gives 0.5. Fixed mode
    // takes the colour of the next key, here blue.
    gradient.SetKeys({{Color::blue(), 1}, {Color::red(), 0}}, {{1, 0.5f}, {0, 1}});
    EXPECT_EQ(gradient.Evaluate(0.75f), (Color{0.25f, 0, 0.75f, 0.5f}));
    gradient.mode = GradientMode::Fixed;
    EXPECT_EQ(gradient.Evaluate(0.25f), Color::blue());
}

}  // namespace
}  // namespace kavrix::test
