#include "engine/canvas/image.h"
#include "engine/device/input.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/particles/wind_zone.h"
#include "presentation/effects/effect_stage.h"
#include "presentation/effects/particle_system_mesh_camera_facing.h"
#include "presentation/effects/scene_look.h"
#include "presentation/effects/screen_effect.h"
#include "presentation/effects/set_particles_render.h"
#include "presentation/effects/timed_effects.h"
#include "ui/components/wnd_particle.h"

namespace kavrix::test {
namespace {

class EffectComponentTest : public EffectStage {
protected:
    ParticleSystem& AddSystem(Particle particle) {
        auto& system = GameObject::Create().AddComponent<ParticleSystem>();
        system.transform().SetPosition({160, 90, 0});
        system.emission.enabled = false;
        system.SetParticles({&particle, 1});
        return system;
    }
};

TEST_F(EffectComponentTest, AttractionWaitsOnceHoweverOftenItIsEnabled) {
    auto& system = AddSystem({.position = {3, 0, 0}});
    system.main.simulationSpace = ParticleSystemSimulationSpace::World;
    auto& attract = GameObject::Create().AddComponent<ParticleAttractTimed>();
    attract.pSys = system;
    for (const bool enabled : {false, true, false, true}) attract.SetEnabled(enabled);
    RunSeconds(0.9f);
    EXPECT_EQ(system.particles()[0].position.x, 3);
    RunSeconds(0.6f);
    EXPECT_NEAR(system.particles()[0].position.x, 2, 0.15f);
    RunSeconds(0.7f);
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(EffectComponentTest, TheWindReturnsEvenAfterSlowFrames) {
    GameObject& zone = Spawn(R"({"components": [{"type": "Engine.WindZone", "windMain": 3},
                                                {"type": "WindZoneTimed", "WaitingTime": 0.45}]})");
    const float& wind = zone.GetComponent<WindZone>()->windMain;
    for (int turn = 0; turn < 2; ++turn) {
        RunFrames(1, 0.3f);
        EXPECT_EQ(wind, 0);
        RunFrames(6, 0.3f);
        EXPECT_EQ(wind, 3);
        zone.SetActive(false);
        zone.SetActive(true);
    }
}

TEST_F(EffectComponentTest, ALoopIsOffForOneFrameInEachTurn) {
    const auto loop = Spawn(R"({"components": [{"type": "FX_Loop", "FXObject": "@Fx", "RepeatTime": 0.99}],
                                "children": [{"name": "Fx"}]})")
                          .GetComponent<FX_Loop>();
    std::vector<int> off;
    for (int frame = 0; frame < 130; ++frame) {
        RunFrames();
        if (!loop->FXObject->activeSelf()) off.push_back(frame);
    }
    EXPECT_THAT(off, testing::ElementsAre(0, 60, 120));
}

TEST_F(EffectComponentTest, MeshParticlesFaceTheCameraOrTheirFlight) {
    auto& system = AddSystem({.startSize3D = {20, 20, 20}});
    system.transform().SetEulerAngles({0, 90, 0});
    auto& renderer = system.gameObject().AddComponent<ParticleSystemRenderer>();
    renderer.renderMode = ParticleSystemRenderMode::Mesh;
    renderer.mesh = PrimitiveMesh(PrimitiveType::Quad);
    renderer.SetSharedMaterial(Paint(Color::red(), Shader::kParticlesAlpha));
    EXPECT_EQ(Shoot().Count(IsColor(Color::red())), 0);
    auto& facing = system.gameObject().AddComponent<ParticleSystemMeshCameraFacing>();
    EXPECT_EQ(Shoot().Count(IsColor(Color::red())), 400);

    facing.lookat = ParticleSystemMeshCameraFacing::LookAt::velocity;
    system.particles()[0].velocity = {0.1f, 0, 0};
    RunFrames();
    EXPECT_LT(
        Vector3::Distance(Quaternion::Euler(system.particles()[0].rotation3D) * Vector3::forward(), Vector3::right()),
        1e-3f);
}

TEST_F(EffectComponentTest, AnInterfaceEffectTakesOrderAndVariantFromItsHost) {
    for (const int variant : {2, 3}) {
        auto& host = GameObject::Create().AddComponent<WndParticle>();
        host.iChoose = variant;
        const auto effect = Spawn(R"({"components": [{"type": "Engine.ParticleSystemRenderer"},
            {"type": "SetParticlesRender", "Ps_r": ["@."], "choose": ["@A", "@B"], "RendererSortingOrder": "@A"}], "children": [
            {"name": "A", "components": [{"type": "Engine.MeshRenderer"}]}, {"name": "B", "active": false}]})",
                                  &host.transform())
                                .GetComponent<SetParticlesRender>();
        RunFrames(3);
        host.iStartLayer = 1004;
        RunFrames();
        host.iStartLayer = 7;
        RunFrames();
        EXPECT_EQ(effect->Ps_r[0]->sortingOrder(), 1004);
        EXPECT_EQ(effect->choose[0]->GetComponent<Renderer>()->sortingOrder(), 1004);
        EXPECT_FALSE(effect->choose[0]->activeSelf());
        EXPECT_EQ(effect->choose[1]->activeSelf(), variant == 2);
    }
}

TEST_F(EffectComponentTest, ARisingMaterialValueStirsTheParticles) {
    GameObject& object = Spawn(R"({"rect": {}, "components": [{"type": "Engine.Image"},
        {"type": "FXUI_Harem", "propertyName": "_To", "m_propertyName": "_Now", "ps": "@A", "ps2": "@B"}], "children": [
        {"name": "A", "components": [{"type": "Engine.ParticleSystem"}]},
        {"name": "B", "components": [{"type": "Engine.ParticleSystem"}]}]})");
    const auto material = Paint(Color::white(), Shader::kUi);
    object.GetComponent<Image>()->SetMaterial(material);
    const auto systems = object.GetComponentsInChildren<ParticleSystem>();
    for (const auto& [target, duration] : {std::pair{0.2f, 4}, {0.5f, 2}, {0.9f, 1}, {0.2f, 2}, {0.f, 4}}) {
        material->SetFloat("_To", target);
        RunSeconds(1);
        EXPECT_EQ(systems[0]->main.duration, duration) << target;
        EXPECT_EQ(systems[0]->emission.enabled, duration < 4);
        EXPECT_EQ(systems[1]->emission.enabled, duration == 1);
    }
}

TEST_F(EffectComponentTest, LightMapsJoinTheRunsListOnce) {
    const auto known = std::make_shared<Texture2D>(1, 1), fresh = std::make_shared<Texture2D>(1, 1);
    auto& lightmaps = LightmapSettings::Current().lightmaps;
    lightmaps = {{}, {}, {known}};
    GameObject& town = Spawn(R"({"active": false, "components": [
        {"type": "SceneLightMapData", "m_RendererInfo": [["@A", 1, [2, 2, 0, 0]], [null, 9]],
         "m_TerrainInfo": [{"terrain": "@B", "lightmapIndex": 0}]}, {"type": "RenderSetting", "fog": true}], "children": [
        {"name": "A", "components": [{"type": "Engine.MeshRenderer"}]},
        {"name": "B", "components": [{"type": "Engine.MeshRenderer"}, {"type": "Engine.Terrain"}]}]})");
    auto& data = *town.GetComponent<SceneLightMapData>();
    data.m_Lightmaps = {known, fresh};
    town.SetActive(true);
    const auto renderers = town.GetComponentsInChildren<Renderer>();
    EXPECT_EQ(lightmaps.size(), 4u);
    EXPECT_EQ(renderers[0]->lightmapIndex(), 3);
    EXPECT_EQ(renderers[0]->lightmapScaleOffset().x, 2);
    EXPECT_EQ(renderers[1]->lightmapIndex(), 2);
    EXPECT_TRUE(RenderSettings::Current().fog);

    data.SaveLightmap();
    data.LoadLightmap();
    EXPECT_THAT(data.m_Lightmaps, testing::ElementsAre(fresh, known));
    EXPECT_THAT(data.m_TerrainInfo,
                testing::ElementsAre(testing::Field(&SceneLightMapData::RendererInfo::lightmapIndex, 1)));
    EXPECT_EQ(renderers[0]->lightmapIndex(), 0);
    EXPECT_EQ(renderers[1]->lightmapIndex(), 2);
}

// A scene's sky is drawn while its scene stands: when the scene goes, the sky of the one that came before it is drawn
// again, and after the last one the camera's own colour.
TEST_F(EffectComponentTest, ASkyGoesWithItsScene) {
    camera.SetClearFlags(CameraClearFlags::Skybox);
    const auto sceneWithSky = [&](Color color) -> GameObject& {
        auto sky = Material::Create("Kavrix/Sky/Gradient");
        for (const char* band : {"_SkyColor", "_HorizonColor", "_GroundColor"}) sky->SetColor(band, color);
        GameObject& scene = Spawn(R"({"active": false, "components": [{"type": "RenderSetting"}]})");
        scene.GetComponent<RenderSetting>()->skybox = sky;
        scene.SetActive(true);
        return scene;
    };
    const auto sky = [&] { return Shoot().At(160, 90); };

    GameObject& first = sceneWithSky(Color::green());
    GameObject& second = sceneWithSky(Color::red());
    EXPECT_THAT(sky(), IsColor(Color::red()));
    DestroyImmediate(second);
    EXPECT_THAT(sky(), IsColor(Color::green())) << "the sky of the scene before does not come back";
    GameObject& third = sceneWithSky(Color::blue());
    DestroyImmediate(first);
    EXPECT_THAT(sky(), IsColor(Color::blue())) << "a scene that went took the sky of one that stands";
    DestroyImmediate(third);
    EXPECT_THAT(sky(), IsColor(Color::black())) << "the sky outlives its scenes";
}

TEST_F(EffectComponentTest, AQuadIsSizedInReferencePixels) {
    GameObject& quad =
        Spawn(R"({"components": [{"type": "quadSize", "width": 360, "height": 72, "screenHeight": 725}]})");
    auto& filter = quad.AddComponent<MeshFilter>();
    filter.SetSharedMesh(PrimitiveMesh(PrimitiveType::Quad));
    RunFrames();
    EXPECT_EQ(filter.sharedMesh()->vertices()[2], (Vector3{2.5f, -0.5f, 0}));
    EXPECT_EQ(PrimitiveMesh(PrimitiveType::Quad)->vertices()[2].x, 0.5f);
}

TEST_F(EffectComponentTest, FourFingersGetEffects) {
    temp.Write("app/Resources/NotInBundle/fx/fx_scene/fx_finger2.prefab.json", R"({"name": "Swipe"})");
    temp.Write("app/Resources/NotInBundle/fx/fx_scene/fx_fingerPoint.prefab.json", R"({"name": "Point"})");
    camera.gameObject().AddComponent<screenEffect>();
    for (int finger = 0; finger < 5; ++finger) InputFeed::TouchDown(finger, {10.f * finger, 50});
    RunFrames(3);
    ASSERT_EQ(camera.transform().childCount(), 4);
    EXPECT_LT(Vector3::Distance(camera.transform().GetChild(3).position(), {30, 50, 0}), 0.01f);
    InputFeed::TouchMove(1, {100, 100});
    RunFrames(3);
    ASSERT_EQ(camera.transform().childCount(), 5);
    EXPECT_EQ(camera.transform().GetChild(4).name(), "Swipe(Clone)");
}

}  // namespace
}  // namespace kavrix::test
