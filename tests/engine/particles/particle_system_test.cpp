/*
 * Particle systems are tested end to end: built from JSON, run for a counted number of frames,
 * then judged by their particle data or by the pixels of a shot. The fixture's Add spawns a system
 * with its renderer, and AddDot narrows that to a single still particle whose place and size are
 * known. Tests that read the first particle let time pass beforehand, since the burst fires as the
 * system runs and not on creation. Sixty frames count as one second, which the expected numbers
 * rely on.
 */
#include "engine/particles/particle_system.h"

#include "engine/base/frame_time.h"
#include "engine/canvas/canvas.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/particles/wind_zone.h"
#include "engine/render/stage.h"

namespace kavrix::test {
namespace {

using testing::FloatNear;

class ParticleTest : public Stage<ScreenTest> {
protected:
    ParticleSystem& Add(const std::string& settings, Vector3 position = {160, 90, 0}) {
        // The settings are pasted in after the type, so they must be at least one JSON member,
        // without enclosing braces.
        GameObject& object = Spawn(R"({"name": "Fx", "components": [{"type": "Engine.ParticleSystem", )" + settings +
                                   R"(}, {"type": "Engine.ParticleSystemRenderer"}]})");
        object.transform().SetPosition(position);
        // With a white material the particle's own start colour is what reaches the screen.
        RendererOf(object).SetSharedMaterial(Paint(Color::white(), Shader::kParticlesAlpha));
        return *object.GetComponent<ParticleSystem>();
    }

    static ParticleSystemRenderer& RendererOf(GameObject& object) {
        return *object.GetComponent<ParticleSystemRenderer>();
    }

    // One resting red particle of 20 pixels.
    ParticleSystem& AddDot() {
        return Add(R"("main": {"startSpeed": 0, "startSize": 20, "startLifetime": 2, "startColor": "#FF0000"},
                      "emission": {"rateOverTime": 0, "bursts": [[0, 1]]}, "shape": {"radius": 0})");
    }

    static constexpr Vector3 kOutOfView{5000, 0, 0};
};

TEST_F(ParticleTest, RateAndBurstsEmitOnTimeSeenOrNot) {
    for (const Vector3 place : {Vector3{160, 90, 0}, kOutOfView}) {
        auto& system = Add(R"("main": {"duration": 1, "startDelay": 0.5, "startLifetime": 100, "maxParticles": 70},
            "emission": {"rateOverTime": 10, "bursts": [[0, 5], [0.5, 3, 3, 4, 0.1]]})",
                           place);
        // 27 frames are 0.45 s, still within the start delay of 0.5 s.
        RunFrames(27);
        EXPECT_EQ(system.particleCount(), 0);
        // At 69 frames the system has emitted for 0.65 s: 6 by rate, 5 from the first burst, and
        // two of the second burst's four cycles, at 0.5 and 0.6 s.
        RunFrames(42);
        EXPECT_EQ(system.particleCount(), 6 + 5 + 2 * 3);
        // One loop later the rate has given 16, the first burst has fired twice, and the second
        // has finished its four cycles and begun two more: 16 + 10 + 18 = 44.
        RunFrames(60);
        EXPECT_EQ(system.particleCount(), 16 + 2 * 5 + 6 * 3);
        // No particle dies within its 100 s, so what holds the count at 70 is maxParticles.
        RunSeconds(3);
        EXPECT_EQ(system.particleCount(), 70);
    }
}

TEST_F(ParticleTest, AnUnseenSystemComesToTheSameParticles) {
    const std::string settings = R"("randomSeed": 7, "main": {"startSpeed": [2, 9], "gravityModifier": 1},
        "emission": {"rateOverTime": 21}, "overLifetime": {"drag": 2})";
    // A shared seed gives both systems the same random speeds, and positions local to each system
    // can be compared although the systems stand apart.
    auto& seen = Add(settings);
    auto& unseen = Add(settings, kOutOfView);
    // 21 per second over 70 frames makes 24.5, so a small timing error cannot tip the count to 23
    // or 25.
    RunFrames(70);
    ASSERT_EQ(seen.particleCount(), 24);
    ASSERT_EQ(unseen.particleCount(), 24);
    for (int i = 0; i < 24; ++i) {
        EXPECT_LT(Vector3::Distance(seen.particles()[i].position, unseen.particles()[i].position), 1e-3f);
    }
}

TEST_F(ParticleTest, GravityAndWindPullInTheWorldAndOnlyLocalParticlesFollow) {
    GameObject::Create().AddComponent<WindZone>().windMain = 4;
    auto& local = AddDot();
    auto& world = AddDot();
    world.main.simulationSpace = ParticleSystemSimulationSpace::World;
    for (ParticleSystem* system : {&local, &world}) {
        system->main.gravityModifier = 2;
        system->overLifetime.wind = 0.5f;
        // On a turned object, a pull applied along the object's own axes would go sideways instead
        // of down.
        system->transform().SetEulerAngles({0, 0, 90});
    }
    // In 1 s gravity moves a particle by 2 * 9.81 / 2 = 9.81 down, and wind by 4 * 0.5 / 2 = 1
    // along z.
    RunFrames(60);
    // Moving the objects after the flight separates the two spaces: the local particle comes along
    // to the origin, the world one stays near (160, 90).
    local.transform().SetPosition({});
    world.transform().SetPosition({});
    EXPECT_LT(Vector3::Distance(local.transform().TransformPoint(local.particles()[0].position), {0, -9.81f, 1}),
              0.01f);
    EXPECT_LT(Vector3::Distance(world.particles()[0].position, {160, 90 - 9.81f, 1}), 0.01f);
}

TEST_F(ParticleTest, EndsItselfAndStartsAnewWhenActivated) {
    auto& system = AddDot();
    system.main.loop = false;
    system.main.duration = 0.1f;
    system.main.stopAction = ParticleSystemStopAction::Disable;
    RunSeconds(1);
    system.Pause();
    RunSeconds(5);
    // Play resumes after a pause: the particle still has 1 of its 2 s left, so the paused 5 s did
    // not age it.
    system.Play();
    EXPECT_THAT(system.particles()[0].remainingLifetime, FloatNear(1, 0.05f));
    RunSeconds(1.1f);
    EXPECT_FALSE(system.gameObject().activeSelf());

    system.main.stopAction = ParticleSystemStopAction::Destroy;
    // The handle tells whether the object still exists; the reference `system` must not be used
    // once the object is destroyed.
    const Handle object(system.gameObject());
    object->SetActive(true);
    RunFrames();
    EXPECT_EQ(system.particleCount(), 1);
    auto& child = AddDot();
    child.main.loop = false;
    child.transform().SetParent(object->transform());
    // The object's own particle is gone after 2 s, yet the object has to stay while the child
    // system is still running.
    RunSeconds(4);
    EXPECT_TRUE(object);
    RunSeconds(1.3f);
    EXPECT_FALSE(object);
}

TEST_F(ParticleTest, DrawsWithTheSizeColourAndTurnOfItsAge) {
    auto& system = AddDot();
    EXPECT_EQ(Shoot().Count(IsColor(Color::red())), 400);

    system.overLifetime.size.mode = ParticleSystemCurveMode::Curve;
    system.overLifetime.size.curveMax = AnimationCurve::Linear(0, 1, 1, 3);
    system.overLifetime.color.SetAlphaKeys({{1, 0}, {0, 1}});
    system.particles()[0].angularVelocity = 45;
    // About half the particle's life passes: its size doubles to 40, its alpha falls to 0.5, and
    // it turns by 45 degrees. A corner then points right, reaching 28 pixels, so 25 is covered,
    // while (17, 17) would lie inside an unturned square but is now outside.
    RunFrames(58);
    const Picture picture = Shoot("particle-aged");
    EXPECT_THAT(picture.At(160 + 25, 90), IsColor({0.5f, 0, 0, 1}));
    EXPECT_THAT(picture.At(160 + 17, 90 + 17), IsColor(Color::black()));
}

TEST_F(ParticleTest, StreaksTrailAndMeshesTurn) {
    auto& system = AddDot();
    auto& renderer = RendererOf(system.gameObject());
    RunFrames();
    // The tiny speed gives the streak a direction without moving the particle visibly. The streak
    // is 20 wide and 3 * 20 long, from 10 above the centre at y = 90 down to 40.
    system.particles()[0].velocity = {0, 0.01f, 0};
    renderer.renderMode = ParticleSystemRenderMode::Stretch;
    renderer.lengthScale = 3;
    EXPECT_EQ(Shoot().Count(IsColor(Color::red()), PixelRect{150, 40, 20, 60}), 1200);

    renderer.renderMode = ParticleSystemRenderMode::Mesh;
    renderer.mesh = PrimitiveMesh(PrimitiveType::Quad);
    // Turned by 60 degrees about y, the quad looks 20 * cos 60 = 10 wide, so 10 * 20 pixels
    // remain.
    system.particles()[0].rotation3D = {0, 60, 0};
    EXPECT_EQ(Shoot().Count(IsColor(Color::red())), 200);
}

TEST_F(ParticleTest, SortingOrderPlacesItAmongCanvases) {
    auto& renderer = RendererOf(AddDot().gameObject());
    Spawn(R"({"name": "Panel", "rect": {}, "components": [
        {"type": "Engine.Canvas", "renderMode": "ScreenSpaceCamera", "sortingOrder": 5},
        {"type": "Engine.Image", "color": "#0000FF"}]})")
        .GetComponent<Canvas>()
        ->SetWorldCamera(&camera);
    renderer.SetSortingOrder(4);
    EXPECT_THAT(Shoot().At(160, 90), IsColor(Color::blue()));
    renderer.SetSortingOrder(6);
    EXPECT_THAT(Shoot().At(160, 90), IsColor(Color::red()));
}

TEST_F(ParticleTest, ScriptsReachTheSettingsAndCannotBreakIt) {
    auto& system = AddDot();
    Lua(R"(ps = Engine.GameObject.Find("Fx"):GetComponent(Engine.ParticleSystem)
           ps.main.startSizeX = Engine.MinMaxCurve.New(3, 4)
           ps:Emit(2))");
    // Setting startSizeX from a script writes the same curve as startSize in C++.
    EXPECT_EQ(system.main.startSize.constantMax, 4);
    // No frame has run yet, so the burst adds nothing to the two emitted particles.
    EXPECT_EQ(system.particleCount(), 2);
    // NaN, both infinities, zero and a huge number go into times, rates and bursts; the system has
    // to survive the frames and keep its count bounded.
    for (const std::string value : {"0 / 0", "1 / 0", "-1 / 0", "0", "1e30"}) {
        Lua("local v = " + value + R"(
            local curve = Engine.MinMaxCurve.New(v)
            ps.main.duration, ps.main.startDelay, ps.time, ps.main.prewarm = v, v, v, true
            ps.emission.rateOverTime, ps.main.startSpeed, ps.overLifetime.drag = curve, curve, v
            ps.emission.bursts = {Engine.ParticleBurst.New(v, 2e9, -5)}
            ps:Stop() ps:Clear() ps:Play() ps:Emit(2e9))");
        RunFrames(3);
        EXPECT_LE(system.particleCount(), 1000);
    }
}

}  // namespace
}  // namespace kavrix::test
