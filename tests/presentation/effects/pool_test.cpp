#include "content/resources/pool_mgr.h"
#include "content/resources/res_mgr.h"
#include "engine/animation/animator.h"
#include "engine/animation/lod_group.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "presentation/effects/effect_lua_helper.h"
#include "support/game/content_test.h"

namespace kavrix::test {
namespace {

constexpr const char* kSparks = R"({"name": "Sparks", "components": [
    {"type": "Engine.ParticleSystem", "main": {"startSize": [1, 2], "startLifetime": [0.1, 3], "gravityModifier": 1,
        "startSpeed": {"curve": {"keys": [[0, 4]]}}}, "emission": {"rateOverTime": 0, "bursts": [[0, 2, 7]]}},
    {"type": "Engine.ParticleSystemRenderer", "renderMode": "Stretch"}, {"type": "Engine.Animator"}],
    "children": [{"name": "Hidden", "active": false, "components": [{"type": "Engine.MeshRenderer"}]}]})";

class PoolTest : public ContentTest {
protected:
    PoolTest() { model.SetActive(false); }

    GameObject& Take(const std::string& name = "sparks") {
        GameObject& effect = *pool.GetEffectFromPool(name, model);
        effect.SetActive(true);
        return effect;
    }

    void SweepFor(int seconds) {
        for (int frame = 0; frame < seconds * 4; ++frame) {
            RunFrames(1, 0.25f);
            pool.Update();
        }
    }

    PoolMgr& pool = PoolMgr::Instance();
    GameObject& model = Spawn(kSparks);
};

TEST_F(PoolTest, AScriptGetsItsEffectBackAsTheTemplateMadeIt) {
    Serve({{"bundles/fx/fx_hit.bundle/hit_sparks.prefab.json", kSparks}});
    ASSERT_TRUE(RunUntil([] { return ResMgr::Instance().IsEffectReady("hit_sparks"); }));
    Lua(R"(pool = PoolMgr.Instance
        fx = pool:GetEffectFromPool("hit_sparks", ResMgr.Instance:GetEffect("hit_sparks"))
        ps, renderer = fx:GetComponent(Engine.ParticleSystem), fx:GetComponent(Engine.ParticleSystemRenderer)
        EffectLuaHelper.ParticleSystemScale(ps, 3, 0)
        EffectLuaHelper.ParticleSystemScale(ps, 2, 1)
        assert(ps.main.startSize.constantMin == 3 and ps.main.startSize.constantMax == 6 and renderer.lengthScale == 12)
        assert(ps.main.startSpeed.curveMultiplier == 6 and ps.main.gravityModifier.constant == 6)
        EffectLuaHelper.ParticleSystemReduceEmissionBursts(ps, 0, false)
        EffectLuaHelper.ParticleSystemStopEmission(ps, 0)
        ps.main.simulationSpeed, fx:GetComponent(Engine.Animator).speed = 5, 5)");
    ResMgr::Instance().UnloadAssetAfterChangeMap();
    RunFrames(3);
    Lua(R"(assert(pool:ReturnToPool(fx, false) and not fx.activeSelf and fx.transform.parent.name == "PoolRoot")
        assert(pool:GetEffectFromPool("hit_sparks", nil) == fx and fx.activeSelf and fx.name:sub(1, 2) == "_S")
        assert(ps.main.startSize.constantMax == 2 and ps.main.startSpeed.curveMultiplier == 1 and renderer.lengthScale == 2)
        assert(ps.main.scalingMode == Engine.ParticleSystemScalingMode.Local and ps.main.simulationSpeed == 1)
        assert(fx:GetComponent(Engine.Animator).speed == 1 and ps.particleCount == 0))");
    RunFrames();
    Lua("assert(ps.particleCount >= 2)");
}

TEST_F(PoolTest, AnObjectReturnedTwiceIsGivenOutOnce) {
    GameObject& effect = Take();
    EXPECT_TRUE(pool.ReturnToPool(effect, false));
    EXPECT_TRUE(pool.ReturnToPool(effect, true));
    EXPECT_EQ(&Take(), &effect);
    EXPECT_NE(&Take(), &effect);

    pool.ReturnToPool(effect, false);
    DestroyImmediate(effect);
    EXPECT_FALSE(pool.GetEffectFromPool("sparks", model));
    EXPECT_THROW(pool.GetEffectFromPool("sparks", nullptr), std::invalid_argument);
}

TEST_F(PoolTest, AReturnedHierarchyComesApart) {
    GameObject& holder = GameObject::Create();
    GameObject& root = *pool.GetEffectRootFromPool();
    GameObject& effect = Take();
    root.transform().SetParent(holder.transform());
    effect.transform().SetParent(root.transform());
    auto& group = root.AddComponent<LODGroup>();
    EffectLuaHelper::SetLODGroupLODs(&group, &effect);
    ASSERT_EQ(group.lodCount(), 1);
    EXPECT_EQ(group.GetLODs()[0].renderers.size(), 1u);
    group.SetLODs({{0.5f, {}, 0.3f}});

    EXPECT_FALSE(pool.ReturnToPool(holder, false));
    EXPECT_TRUE(root.activeSelf());
    EXPECT_FALSE(pool.ReturnToPool(holder, true));
    EXPECT_EQ(effect.parent(), root.parent());
    EXPECT_EQ(group.GetLODs()[0].fadeTransitionWidth, 0);
    EXPECT_EQ(group.GetLODs()[0].screenRelativeTransitionHeight, 0.5f);
    EXPECT_NE(pool.GetEffectBulletRootFromPool(), &root);
    EXPECT_EQ(pool.GetEffectRootFromPool(), &root);
}

TEST_F(PoolTest, IdleObjectsAreSweptFiveAtATime) {
    std::vector<Handle<GameObject>> objects;
    for (int i = 0; i < 9; ++i) objects.emplace_back(Take(i < 7 ? "a" : "b"));
    for (int i = 0; i < 7; ++i) objects.push_back(pool.GetEffectTraceRootFromPool());
    for (const auto& object : objects) pool.ReturnToPool(*object, false);
    SweepFor(60);
    EXPECT_EQ(pool.effectPoolsNum(), 9);
    SweepFor(2);
    EXPECT_EQ(pool.effectPoolsNum(), 4);
    EXPECT_EQ(pool.effectTraceRootPoolsNum(), 2);
    SweepFor(2);
    for (const auto& object : objects) EXPECT_FALSE(object);
}

TEST_F(PoolTest, AChangedInstanceIsWarnedOfAndTheRestRestored) {
    GameObject& effect = Take();
    DestroyImmediate(effect.GetComponent<ParticleSystem>());
    effect.GetComponent<Animator>()->SetSpeed(3);
    pool.ReturnToPool(effect, false);
    EXPECT_THAT(Logged(LogType::Warning), testing::Contains("EffectPoolInfo::Reset ParticleSystem Length fail sparks"));
    EXPECT_EQ(effect.GetComponent<Animator>()->speed(), 1);
}

TEST_F(PoolTest, HelpersThinBurstsAndEndParticles) {
    const struct {
        int level;
        bool atLeastOne;
        int min, max;
    } cases[] = {{3, false, 0, 2}, {3, true, 1, 2},      {0, false, 0, 0},
                 {-1, true, 1, 1}, {65536, false, 0, 0}, {65537, true, 1, 1}};
    for (const auto& each : cases) {
        ParticleSystem& system = *Take().GetComponent<ParticleSystem>();
        EffectLuaHelper::ParticleSystemReduceEmissionBursts(&system, each.level, each.atLeastOne);
        EXPECT_EQ(system.emission.bursts[0].minCount, each.min) << each.level;
        EXPECT_EQ(system.emission.bursts[0].maxCount, each.max) << each.level;
    }

    ParticleSystem& system = *Take().GetComponent<ParticleSystem>();
    system.Emit(50);
    EffectLuaHelper::ParticleSystemStopEmission(&system, 0.5f);
    RunFrames(28);
    EXPECT_EQ(system.particleCount(), 50);
    RunFrames(4);
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(PoolTest, HelpersPassOverAnEffectThatIsGone) {
    Lua(R"(local effect = Engine.GameObject.New("Gone")
        local ps, group = effect:AddComponent(Engine.ParticleSystem), effect:AddComponent(Engine.LODGroup)
        Engine.Object.DestroyImmediate(effect)
        EffectLuaHelper.SetLODGroupLODs(group, effect)
        EffectLuaHelper.ParticleSystemReduceEmissionBursts(ps, 2, true)
        EffectLuaHelper.ParticleSystemStopEmission(ps, 1)
        EffectLuaHelper.ParticleSystemScale(ps, 2, 0)
        EffectLuaHelper.ParticleSystemScale(nil, 2, 0))");
    EXPECT_THAT(LuaError("EffectLuaHelper.ParticleSystemScale(Engine.GameObject.New(), 2, 0)"),
                testing::HasSubstr("is no Engine.ParticleSystem"));
}

}  // namespace
}  // namespace kavrix::test
