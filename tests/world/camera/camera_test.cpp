/*
 * Checks the third-person camera, which is scripted through Lua, and the component that fits the
 * viewport. The fixture tags a camera, places a player and defines Lua helpers: start() builds a
 * controller in a given mode, and step() runs fixed updates of 0.025 seconds. Rotation, zoom and
 * mode calls alter the controller's state, and the tests read the result from the camera's
 * transform after a step.
 */
#include "engine/render/camera.h"

#include "engine/audio/audio_listener.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/scene/layers.h"
#include "support/game/game_test.h"
#include "world/camera/camera_rect.h"
#include "world/world_hooks.h"

namespace kavrix::test {
namespace {

// The player stands at (100, 0, 200), so the camera looks at a point 16 above its origin.
constexpr Vector3 kLookTarget{100, 16, 200};

MATCHER_P(IsNear, expected, "is near " + expected.ToString()) {
    *result_listener << arg.ToString();
    // Also compares orbits, where the three parts are two angles and a distance. Angles are not
    // wrapped, so 359.99 and 0 count as far apart.
    return Vector3::Distance(arg, expected) < 0.02f;
}

class FollowCamera : public GameTest {
protected:
    FollowCamera() {
        camera.gameObject().SetTag("MainCamera");
        Lua(R"(
            V, Q = Engine.Vector3.New, Engine.Quaternion.Euler
            player = Engine.GameObject.New("Player").transform
            player.position = V(100, 0, 200)
            function start(mode, yaw)
                player.rotation = Q(0, yaw, 0)
                c = ThirdPersonCamera.New()
                c:Start()
                c:ResetCameraTransform(player.rotation, 0, mode)
            end
            function step(count) for _ = 1, count or 1 do c:FixedUpdate(0.025, V(0, 0, 0), player) end end
        )");
    }

    // The camera as seen from the look target: pitch, yaw and distance.
    Vector3 Orbit() const {
        // The direction runs from target to camera: a pitch of 340, or -20, means the camera is
        // above, and a yaw 180 away from the player's means it is behind.
        const Vector3 offset = camera.transform().position() - kLookTarget;
        const Vector3 angles = Quaternion::LookRotation(offset).eulerAngles();
        return {angles.x, angles.y, offset.magnitude()};
    }

    // Members are initialised before the constructor body, so the camera exists when the body tags
    // it.
    Camera& camera = GameObject::Create().AddComponent<Camera>();
};

TEST_F(FollowCamera, OrbitsAsItsModeAndTheInputSay) {
    // In mode 1 pitch stays within 320 to 1: 340 + 19.5 + 2 stops at 1, and 340 - 21 at 320.
    // Auto-follow takes back half a degree and one unit of distance a step, so a yaw offset of
    // 20.2 needs 41 steps, the last one shortened. Vehicle mode adds 30 to the distance once,
    // however often it is switched on.
    const std::pair<const char*, Vector3> cases[] = {
        {"start(7, 30)", {340, 210, 80}},
        {"start(2, 90)", {326, 270, 95}},
        {"start(3, 200)", {344, 20, 70}},
        {"start(1, 0) c:ResetCameraTransform(Q(30, 40, 0), 50, 4) c.bFixCamera = true c:CameraZoom(9)", {330, 140, 50}},
        {"start(1, 0) c:CameraRotator(V(19.5, 10, 45)) c:CameraRotator(V(2, 0, 0))", {1, 190, 80}},
        {"start(1, 0) c:CameraRotator(V(-21, 0, 0))", {320, 180, 80}},
        {"start(1, 0) c:CameraZoom(-500)", {340, 180, 60}},
        {"start(1, 0) c:SwitchUnlockCameraDistance() c:CameraZoom(500)", {340, 180, 580}},
        // Auto-follow goes the short way, across 0, and stops on its goal.
        {"start(1, 170) c:CameraZoom(4.5) c:CameraRotator(V(5, 20, 0)) c.bFixCamera = true step()", {344, 9, 82.5f}},
        {"start(1, 170) c:CameraZoom(4.5) c:CameraRotator(V(5, 20.2, 0)) c.bFixCamera = true step(40)", {340, 350, 80}},
        {"start(1, 0) c.bFixCamera = true c:CameraZoom(9) c:SetAutoRotate(true, V(0, 3, 0)) step()", {340, 186, 87}},
        {"start(2, 0) c.bFixCamera = true c:SetVehicleMode(true) step(5)", {326, 180, 125}},
        {"start(2, 0) c:SetVehicleMode(true) c:CameraZoom(-5) c:SetVehicleMode(true)", {326, 180, 120}},
        {"start(2, 0) c.bFixCamera = true c:SetVehicleMode(true) c:SetVehicleMode(false)", {326, 180, 124}},
    };
    for (const auto& [script, orbit] : cases) {
        // Adds one step to each script, so a case ending in step() has run two and step(40) makes
        // 41.
        Lua(script + std::string(" step()"));
        EXPECT_THAT(Orbit(), IsNear(orbit)) << script;
        EXPECT_THAT(camera.transform().forward(), IsNear((kLookTarget - camera.transform().position()).normalized()));
    }
    EXPECT_EQ(camera.farClipPlane(), 4000);
    Lua("c:ShowCameraDistance()");
    EXPECT_EQ(Logged().back(), "ThirdPersonCamera:ShowCameraDistance 124");
}

TEST_F(FollowCamera, KeepsOutOfTheGroundAndNothingElse) {
    LayerMask::Define(8, "LandScape");
    auto& cliff = GameObject::Create().AddComponent<BoxCollider>();
    // The box reaches from 15 to 5 in front of the target along z, between it and the camera at
    // 50. On the default layer it is ignored; on LandScape the camera moves to the near face at 5
    // and rises by 1.
    cliff.center = kLookTarget - Vector3{0, 0, 10};
    cliff.size = {100, 100, 10};
    Lua("start(4, 0) c:ResetCameraTransform(Q(0, 0, 0), 50, 4) step()");
    EXPECT_THAT(camera.transform().position(), IsNear(kLookTarget + Vector3{0, 0, -50}));
    cliff.gameObject().SetLayer(8);
    Lua("step()");
    EXPECT_THAT(camera.transform().position(), IsNear(kLookTarget + Vector3{0, 1, -5}));
    EXPECT_THAT(camera.transform().forward(), IsNear(Vector3{0, -1, 5}.normalized()));
}

TEST_F(FollowCamera, AFixedViewOverrulesEverything) {
    Lua(R"(start(1, 0)
           function fix(on, zoom) c:SetCameraFixedView(on, V(1, 2, 3), V(4, 5, 6), Q(0, 0, 0), Q(0, 90, 0), 50, 30, zoom) end
           fix(true, 0) c:CameraRotator(V(0, 50, 0)) c:CameraZoom(0) step())");
    EXPECT_EQ(camera.transform().position(), (Vector3{1, 2, 3}));
    // Zooming switches to the second pose, and setting the view again does not return to the
    // first.
    Lua("c:CameraZoom(-3) step() fix(true, 0.5) step()");
    EXPECT_EQ(camera.transform().position(), (Vector3{4, 5, 6}));
    EXPECT_THAT(camera.transform().forward(), IsNear(Vector3::right()));
    EXPECT_EQ(camera.fieldOfView(), 30);
    Lua("fix(false, 0) step()");
    // The turn of 50 and the zoom of -3 made during the fixed view leave no trace in the orbit.
    EXPECT_THAT(Orbit(), IsNear(Vector3{340, 180, 80}));
    EXPECT_EQ(camera.fieldOfView(), 60);
}

TEST_F(FollowCamera, AShakeFadesInCameraSpaceAndWaitsForATarget) {
    Lua("start(1, 70) step()");
    const Vector3 rest = camera.transform().position(), right = camera.transform().right();
    // The comma runs the script first, then measures the camera's shift from rest.
    const auto offsetAfter = [&](const char* script) { return Lua(script), camera.transform().position() - rest; };
    EXPECT_THAT(offsetAfter("c:SetShake(2, V(10, 0, 0), V(0, 0, 0), 10, 0.4) step()"), IsNear(right * 9));
    // Without a target the camera rests and the shake's clock stands still. The amplitude of 10
    // loses 1 a step, so three counted steps leave 7; counting this call would leave 6.
    EXPECT_THAT(offsetAfter("c:FixedUpdate(0.025, player.position, nil)"), IsNear(Vector3::zero()));
    EXPECT_THAT(offsetAfter("step(2)"), IsNear(right * -7));
    EXPECT_THAT(offsetAfter("step(8)"), IsNear(Vector3::zero()));
}

TEST_F(FollowCamera, DoesNothingWithoutItsCamera) {
    auto& ears = camera.gameObject().AddComponent<AudioListener>();
    Lua("start(1, 0) c:enableAudioListener(false)");
    EXPECT_FALSE(ears.enabled());
    DestroyImmediate(camera.gameObject());
    EXPECT_TRUE(Lua("step() start(1, 0) step() c:enableAudioListener(true) return c:GetMainCamera()").IsNil());
}

TEST_F(FollowCamera, TheViewportIsFittedOnceTheScreenIsKnown) {
    camera.gameObject().AddComponent<CameraRect>();
    RunFrames();
    WorldHooks::Instance().screenRect = [] { return Rect{0.1f, 0, 0.8f, 1}; };
    RunFrames();
    EXPECT_EQ(camera.rect().x, 0.1f);
    // The fit happens once, so a viewport set afterwards is left as it is.
    camera.SetRect({0, 0, 1, 1});
    RunFrames();
    EXPECT_EQ(camera.rect().x, 0);
}

}  // namespace
}  // namespace kavrix::test
