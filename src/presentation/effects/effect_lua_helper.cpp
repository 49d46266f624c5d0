/*
 * Gives scripts static functions that adjust an effect's level-of-detail group and particle
 * systems. Describe registers a wrapper for each; the wrapper turns untyped references into typed
 * pointers through UnlessGone and passes them on. The functions write straight into the
 * component's settings and keep no record of the old values.
 */
#include "presentation/effects/effect_lua_helper.h"

#include "engine/animation/lod_group.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

// An effect may be destroyed before the script that times it is done, so here that is no error.
template <class T>
T* UnlessGone(const Ref& argument) {
    T* object = argument.As<T>();
    // A reference that is still set but of another type is a script's mistake and throws; an unset
    // one passes on as null.
    if (argument && !object) throw std::invalid_argument(argument.get()->ToString() + " is no " + ClassOf<T>().name());
    return object;
}

}  // namespace

void EffectLuaHelper::SetLODGroupLODs(LODGroup* lodGroup, GameObject* obj) {
    if (!lodGroup || !obj) return;
    lodGroup->fadeMode = LODFadeMode::CrossFade;
    lodGroup->SetLODs({LOD{.renderers = obj->GetComponentsInChildren<Renderer>()}});
}

void EffectLuaHelper::ParticleSystemReduceEmissionBursts(ParticleSystem* ps, int reduceLevel, bool atLeastOne) {
    if (!ps || !ps->emission.enabled) return;
    const auto reduced = [&](int count) {
        // With level 2, a count of 7 becomes 3 and a count of 1 becomes 0, or 1 under
        // `atLeastOne`. A burst that was empty stays empty even then. A level of 0 or less skips
        // the division.
        return count < 1 ? 0 : std::max(reduceLevel > 0 ? count / reduceLevel : 0, atLeastOne ? 1 : 0);
    };
    for (ParticleBurst& burst : ps->emission.bursts) {
        burst.maxCount = reduced(burst.maxCount);
        burst.minCount = reduced(burst.minCount);
    }
}

void EffectLuaHelper::ParticleSystemStopEmission(ParticleSystem* ps, float waitTime) {
    if (!ps) return;
    const auto particles = ps->particles();
    ps->emission.enabled = false;
    if (!(waitTime > 0)) return;
    for (Particle& particle : particles) particle.remainingLifetime = waitTime;
}

void EffectLuaHelper::ParticleSystemScale(ParticleSystem* ps, float scale, float globalScale) {
    if (!ps) return;
    ParticleMain& main = ps->main;
    if (globalScale > 0) {
        main.scalingMode = ParticleSystemScalingMode::Hierarchy;
    } else {
        MinMaxCurveScale(main.startSize, scale);
        // The other two axes are scaled just when the system sizes them separately.
        if (main.startSize3D) {
            MinMaxCurveScale(main.startSizeY, scale);
            MinMaxCurveScale(main.startSizeZ, scale);
        }
    }
    // Speed and gravity are scaled whichever way the sizes are handled. The factors multiply what
    // is there, so two calls with 2 scale by 4.
    MinMaxCurveScale(main.gravityModifier, scale);
    MinMaxCurveScale(main.startSpeed, scale);
    const auto renderer = ps->GetComponent<ParticleSystemRenderer>();
    if (renderer && renderer->renderMode == ParticleSystemRenderMode::Stretch) renderer->lengthScale *= scale;
}

void EffectLuaHelper::MinMaxCurveScale(MinMaxCurve& value, float scale) {
    switch (value.mode) {
        // A range of 1 to 3 scaled by 2 gets its lower end 2 here and its upper end 6 in the
        // shared case below.
        case ParticleSystemCurveMode::TwoConstants: value.constantMin *= scale; [[fallthrough]];
        case ParticleSystemCurveMode::Constant: value.constantMax *= scale; break;
        case ParticleSystemCurveMode::Curve:
        // The multiplier carries the factor, so the keys of the curves stay as they are.
        case ParticleSystemCurveMode::TwoCurves: value.curveMultiplier *= scale; break;
    }
}

void EffectLuaHelper::Describe(Type<EffectLuaHelper>& type) {
    type.Static("SetLODGroupLODs", [](Ref lodGroup, Ref obj) {
        SetLODGroupLODs(UnlessGone<LODGroup>(lodGroup), UnlessGone<GameObject>(obj));
    });
    type.Static("ParticleSystemReduceEmissionBursts", [](Ref ps, int reduceLevel, bool atLeastOne) {
        ParticleSystemReduceEmissionBursts(UnlessGone<ParticleSystem>(ps), reduceLevel, atLeastOne);
    });
    type.Static("ParticleSystemStopEmission",
                [](Ref ps, float waitTime) { ParticleSystemStopEmission(UnlessGone<ParticleSystem>(ps), waitTime); });
    type.Static("ParticleSystemScale", [](Ref ps, float scale, float globalScale) {
        ParticleSystemScale(UnlessGone<ParticleSystem>(ps), scale, globalScale);
    });
}

}  // namespace kavrix
