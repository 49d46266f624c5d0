/*
 * Measures what pooling effect objects saves over cloning and destroying them, and what fifty
 * particle effects cost out of the camera's view against in view. Both cases build a Stage, which
 * holds the engine, its virtual clock, a three-layer effect prefab and a camera, and move the run
 * on through Stage::Frame. The pool case also plays ten effects a frame over many frames, to see
 * whether resident memory keeps growing.
 */
#include <nlohmann/json.hpp>

#include "app/shell/game_types.h"
#include "content/resources/pool_mgr.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/reflect/serializer.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/scene/prefab.h"
#include "support/bench.h"

namespace kavrix {
namespace {

// Three layers of particles, as a skill's hit has them.
std::shared_ptr<Prefab> MakeEffect() {
    const auto prefab = Prefab::Create("hit");
    prefab->root().transform().SetLocalPosition({0, 0, 30});
    const auto material = Material::Create(Shader::kParticlesAdditive);
    for (int layer = 0; layer < 3; ++layer) {
        GameObject& object = GameObject::Create("Layer", &prefab->root().transform());
        LoadMembers(object.AddComponent<ParticleSystem>(), Json::parse(R"({
            "main": {"duration": 0.5, "startLifetime": [0.3, 0.6], "startSpeed": [2, 6], "gravityModifier": 1},
            "emission": {"bursts": [[0, 20]]}, "overLifetime": {"color": {"alphaKeys": [[1, 0], [0, 1]]}}})"),
                    {});
        object.AddComponent<ParticleSystemRenderer>().SetSharedMaterial(material);
    }
    return prefab;
}

struct Stage {
    Stage() { RegisterGameTypes(TypeRegistry::Instance()); }

    GameObject& Take() const { return *PoolMgr::Instance().GetEffectFromPool("hit", effect); }

    void Frame() {
        // The step comes before the tick, so that each frame simulates 1/60 s however long it
        // takes to compute.
        clock->Advance(1.0 / 60);
        engine.Tick();
    }

    // Members are built in this order: the engine takes the clock, and the prefab and the camera
    // are made once the engine exists. The constructor's body runs after them all.
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    Engine engine{{}, clock};
    std::shared_ptr<Prefab> effect = MakeEffect();
    Camera& camera = GameObject::Create().AddComponent<Camera>();
};

const bench::Case kPool("presentation/effect pool", [](bench::Report& report) {
    Stage stage;
    PoolMgr& pool = PoolMgr::Instance();
    // Both sides pay for the frame, because only a frame frees what was destroyed.
    const auto batch = [&](const auto& use) {
        // The work is captured by copy, since the returned closure outlives the parameter.
        return [&, use] {
            for (int i = 0; i < 100; ++i) use();
            stage.Frame();
        };
    };
    const auto pooled = [&] {
        GameObject& effect = stage.Take();
        effect.SetName("hit");
        pool.ReturnToPool(effect, false);
    };
    report.Ratio("pooled effect, against a new clone", 0.5, batch(pooled),
                 batch([&] { DestroyImmediate(Instantiate(*stage.effect)); }));

    const auto play = [&](int count) {
        std::array<GameObject*, 10> effects;
        for (int played = 0; played < count; played += std::ssize(effects)) {
            // All ten are taken before one goes back, so that ten are in use at once. A count is
            // played in tens: 1,000 effects make 100 frames.
            for (GameObject*& effect : effects) effect = &stage.Take();
            stage.Frame();
            for (GameObject* effect : effects) pool.ReturnToPool(*effect, false);
            pool.Update();
        }
    };
    // The pool and the heap reach their working size here, so that the measured 10,000 show only
    // what keeps growing.
    play(1000);
    report.Figure("growth over 10,000 effects", bench::PeakGrowthMegabytes([&] { play(10'000); }), 1, "MB");
});

const bench::Case kParticles("presentation/particles", [](bench::Report& report) {
    Stage stage;
    // Three layers each make 150 particle systems, which is where the least number of draw calls
    // below comes from.
    for (int i = 0; i < 50; ++i) stage.Take();
    const auto frames = [&] {
        for (int i = 0; i < 15; ++i) stage.Frame();
    };
    // Eight times 15 frames at 1/60 s let two simulated seconds pass before anything is measured.
    for (int i = 0; i < 8; ++i) frames();
    // The counters start again, so that they hold the draw calls of a single frame.
    RenderDevice::Current().ResetStats();
    stage.Frame();
    if (RenderDevice::Current().stats().drawCalls < 150) report.Fail("particles", "the effects were not drawn");
    // Both sides run the same frames; only the camera's turn differs. The prefab sits at z = 30,
    // so half a turn puts the effects behind the camera.
    report.Ratio("50 effects out of view, against in view", 0.25, frames, frames,
                 {.beforeOurs =
                      [&] {
                          stage.camera.transform().SetEulerAngles({0, 180, 0});
                      },
                  .beforeReference = [&] { stage.camera.transform().SetEulerAngles({}); }});
});

}  // namespace
}  // namespace kavrix
