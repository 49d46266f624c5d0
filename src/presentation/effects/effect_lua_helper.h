// What the scripts change on an effect while they use it; its pool record changes it back. A missing or destroyed
// argument makes each of these do nothing.
#pragma once

#include "engine/reflect/object.h"

namespace kavrix {

class GameObject;
class LODGroup;
class ParticleSystem;
struct MinMaxCurve;

class EffectLuaHelper {
public:
    // Gives the group a single level, of all active renderers at and below the object.
    static void SetLODGroupLODs(LODGroup* lodGroup, GameObject* obj);
    // Divides the counts of the bursts; a level of 0 or less silences them.
    static void ParticleSystemReduceEmissionBursts(ParticleSystem* ps, int reduceLevel, bool atLeastOne);
    // With a positive `waitTime`, every live particle has exactly that long left.
    static void ParticleSystemStopEmission(ParticleSystem* ps, float waitTime);
    // With a positive `globalScale`, the sizes are left to the hierarchy.
    static void ParticleSystemScale(ParticleSystem* ps, float scale, float globalScale);

    static void Describe(Type<EffectLuaHelper>& type);

private:
    static void MinMaxCurveScale(MinMaxCurve& value, float scale);
};

}  // namespace kavrix
