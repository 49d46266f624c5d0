// The settings of a particle system, in groups. The system owns one of each and reads them anew in every step; they are
// objects so that a script's `ps.main.loop = false` reaches the system itself.
#pragma once

#include <vector>

#include "engine/animation/gradient.h"
#include "engine/particles/particle_values.h"
#include "engine/reflect/object.h"

namespace kavrix {

enum class ParticleSystemSimulationSpace { Local, World };
// What scales the particles: the world scale, the object's own scale, or nothing (the world scale sizes the shape
// only).
enum class ParticleSystemScalingMode { Hierarchy, Local, Shape };
// What happens to the object when the system and those below it have ended, and their last particle has died.
enum class ParticleSystemStopAction { None, Disable, Destroy };
enum class ParticleSystemShapeType { Cone, Sphere, Hemisphere, Circle, Box };

// Curves of the `start` values run over the duration.
struct ParticleMain : Object {
    float duration = 5;
    bool loop = true;
    bool prewarm = false;  // a looping system begins as if one cycle had passed
    bool playOnAwake = true;
    float startDelay = 0;
    MinMaxCurve startLifetime = 5;
    MinMaxCurve startSpeed = 5;
    bool startSize3D = false;
    MinMaxCurve startSize = 1;  // on X, with `startSize3D`
    MinMaxCurve startSizeY = 1;
    MinMaxCurve startSizeZ = 1;
    MinMaxCurve startRotation;  // degrees, clockwise
    ColorRange startColor;
    MinMaxCurve gravityModifier;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    ParticleSystemScalingMode scalingMode = ParticleSystemScalingMode::Local;
    float simulationSpeed = 1;
    int maxParticles = 1000;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;

    static void Describe(Type<ParticleMain>& type);
};

struct ParticleBurst {
    float time = 0;  // within each cycle of the system
    int minCount = 0;
    int maxCount = 0;    // one below `minCount` counts as that
    int cycleCount = 1;  // 0 repeats it to the end of the duration
    float repeatInterval = 0.01f;

    static void Describe(Type<ParticleBurst>& type);
};

struct ParticleEmission : Object {
    bool enabled = true;
    MinMaxCurve rateOverTime = 10;
    float rateOverDistance = 0;  // for each unit that the object moves
    std::vector<ParticleBurst> bursts;

    static void Describe(Type<ParticleEmission>& type);
};

// Where particles start and which way they fly. Cones, hemispheres and boxes emit along z; a circle lies in x and y.
struct ParticleShape : Object {
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1;
    float radiusThickness = 1;  // 0 is the rim only, 1 the whole inside
    float angle = 25;           // of a cone
    Vector3 box = Vector3::one();

    Ray Sample(ParticleRandom& random) const;

    static void Describe(Type<ParticleShape>& type);
};

// What happens to a particle between its birth and its death.
struct ParticleLifetime : Object {
    Gradient color;               // multiplies the start colour
    MinMaxCurve size = 1;         // multiplies the start size
    MinMaxCurve angularVelocity;  // degrees a second, drawn at birth
    Vector3 force;                // an acceleration, in the world
    float drag = 0;               // the speed falls to 1/e in 1/drag seconds
    float wind = 0;               // how strongly wind zones push

    static void Describe(Type<ParticleLifetime>& type);
};

}  // namespace kavrix
