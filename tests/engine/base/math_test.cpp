/*
 * Checks rotations, matrices, rays, interpolation and colour parsing against values worked out by
 * hand, and against each other where no single value is known. Results of floating-point chains go
 * through Near, which accepts a distance of 0.001, while results that must be exact use plain
 * equality. Degenerate input, such as a zero vector or a singular matrix, is expected to give a
 * defined value and not NaN.
 */
#include "engine/base/math.h"

#include <gmock/gmock.h>

#include "engine/base/random.h"

namespace kavrix {
namespace {

testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    if (Vector3::Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.ToString() << " is not " << expected.ToString();
}

TEST(Math, RotationsAreLeftHandedAndApplyZThenXThenY) {
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right()));
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down()));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up()));
    // Right turns to up about Z, up turns to forward about X, and forward turns back to right
    // about Y. Another order of the three turns would end elsewhere.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 90) * Vector3::right(), Vector3::right()));
}

TEST(Math, EulerAnglesReadBackWithinOneTurn) {
    // Angles come back from 0 up to 360. With X at 90 or -90 the other two turns share one axis,
    // so Z reads 0 and Y takes up the rest: 40 - 10 = 30 in the first case, 40 + 10 = 50 in the
    // second.
    const std::pair<Vector3, Vector3> cases[] = {{{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}},
                                                 {{0, 360, 0}, {0, 0, 0}},     {{0, 180, 0}, {0, 180, 0}},
                                                 {{90, 40, 10}, {90, 30, 0}},  {{-90, 40, 10}, {270, 50, 0}},
                                                 {{120, 0, 0}, {60, 180, 180}}};
    for (const auto& [given, read] : cases) EXPECT_TRUE(Near(Quaternion::Euler(given).eulerAngles(), read));
}

TEST(Math, EveryRotationSurvivesItsOtherForms) {
    // A fixed seed gives the same 500 rotations on each run, so a failure can be repeated.
    Random::InitState(1);
    for (int round = 0; round < 500; ++round) {
        const Quaternion q = Quaternion::AngleAxis(Random::Range(0.f, 360.f), Random::onUnitSphere());
        EXPECT_LT(Quaternion::Angle(q, Quaternion::Euler(q.eulerAngles())), 0.01f);
        EXPECT_LT(Quaternion::Angle(q, Quaternion::LookRotation(q * Vector3::forward(), q * Vector3::up())), 0.01f);
        // One negative scale mirrors the matrix, and the rotation must still be told apart from
        // the mirroring.
        EXPECT_LT(Quaternion::Angle(q, Matrix4x4::TRS({1, 2, 3}, q, {-2, 3, 4}).rotation()), 0.01f);
        EXPECT_TRUE(
            Near(Quaternion::FromToRotation(Vector3::up(), q * Vector3::up()) * Vector3::up(), q * Vector3::up()));
    }
}

TEST(Math, DegenerateInputGivesUsableResults) {
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    EXPECT_EQ((Quaternion{0, 0, 0, 0}.normalized()), Quaternion::identity());
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero());
    // NaN and -1 become 0, 2 is cut to 255, and 0.5 gives 127.5, which rounds to 128.
    EXPECT_EQ(ToColor32({NAN, 2, -1, 0.5f}), (Color32{0, 255, 0, 128}));
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up()));
    // Opposite directions have no single turning axis, so one must be picked; their cross product
    // is zero and cannot supply it.
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::up(), Vector3::down()) * Vector3::up(), Vector3::down()));
}

TEST(Math, InterpolationTakesTheShortWayAndStopsAtTheTarget) {
    // The short way from 350 to 70 is 80 degrees through zero. A quarter of it is 20, which gives
    // 10; a step of 30 gives 20; a step of 100 would pass the target and returns it exactly.
    const Quaternion from = Quaternion::Euler(0, 350, 0), to = Quaternion::Euler(0, 70, 0);
    EXPECT_TRUE(Near(Quaternion::Slerp(from, to, 0.25f).eulerAngles(), {0, 10, 0}));
    EXPECT_TRUE(Near(Quaternion::RotateTowards(from, to, 30).eulerAngles(), {0, 20, 0}));
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 100), to);
    // The result is not wrapped: half of the 20 degrees is added to 350.
    EXPECT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    // Direction and length are blended apart, so the length is halfway between 1 and 3.
    EXPECT_TRUE(Near(Vector3::Slerp({1, 0, 0}, {0, 3, 0}, 0.5f), Vector3{1, 1, 0}.normalized() * 2));

    // The large starting speed would carry the value past 1 if the overshoot were not stopped.
    float value = 0, velocity = 100;
    for (int frame = 0; frame < 200; ++frame) {
        value = Mathf::SmoothDamp(value, 1, velocity, 0.2f, Mathf::Infinity, 0.02f);
        ASSERT_LE(value, 1);
    }
    EXPECT_NEAR(value, 1, 1e-4);
}

TEST(Math, MatricesComposeInvertAndProject) {
    const Matrix4x4 parent = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    const Matrix4x4 world = parent * Matrix4x4::Translate({0, 0, 1});
    // The shift gives (0, 1, 1), the scale (0, 2, 2), the turn (2, 2, 0) and the parent's position
    // (3, 4, 3).
    EXPECT_TRUE(Near(world.MultiplyPoint3x4({0, 1, 0}), {3, 4, 3}));
    EXPECT_TRUE(Near(world.inverse().MultiplyPoint({3, 4, 3}), {0, 1, 0}));
    // Doubling gives (2, 4, 6), and the quarter turn swaps X and Z.
    EXPECT_TRUE(Near(world.MultiplyBounds({{}, {1, 2, 3}}).extents, {6, 4, 2}));
    // View space looks along -Z. At the far distance of 10 a 90 degree view reaches 10 up and, at
    // aspect 2, 20 sideways, so this is the far corner; depth runs from -1 to 1.
    EXPECT_TRUE(Near(Matrix4x4::Perspective(90, 2, 1, 10).MultiplyPoint({20, 10, -10}), {1, 1, 1}));
    EXPECT_TRUE(Near(Matrix4x4::Ortho(0, 4, 0, 2, 1, 10).MultiplyPoint({0, 2, -1}), {-1, 1, -1}));
}

TEST(Math, RaysMeetOnlyWhatLiesAhead) {
    const Bounds box = Bounds::FromSize({0, 0, 5}, {2, 2, 2});
    EXPECT_EQ(box.IntersectRay({{}, Vector3::forward()}), 4);
    EXPECT_EQ(box.IntersectRay({{}, Vector3::back()}), std::nullopt);
    EXPECT_EQ(box.IntersectRay({{3, 0, 0}, Vector3::forward()}), std::nullopt);
    const Plane ground = Plane::FromPoint(Vector3::up(), {0, 1, 0});
    EXPECT_EQ(ground.Raycast({{0, 4, 0}, Vector3::down()}), 3);
    EXPECT_EQ(ground.Raycast({{0, 4, 0}, Vector3::right()}), std::nullopt);
}

TEST(Math, ColoursAreReadFromHtml) {
    // Each digit of the short form is doubled, so 8 becomes 0x88 and not 0x80.
    EXPECT_EQ(Color::ParseHtml("#F008"), ToColor({255, 0, 0, 0x88}));
    EXPECT_EQ(Color::ParseHtml("Orange"), ToColor({255, 0xA5, 0, 255}));
    for (const char* bad : {"", "#", "#12345", "#gg0000", "ff0000"}) EXPECT_EQ(Color::ParseHtml(bad), std::nullopt);
}

}  // namespace
}  // namespace kavrix
