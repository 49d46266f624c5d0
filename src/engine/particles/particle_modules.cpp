/*
 * Picks a start point and heading for each new particle, and binds the settings to the names that
 * scripts and stored data use. Sample builds on the unit-sized helpers above it and scales their
 * points by the radius. Its random numbers come from the caller's generator, so the number and
 * order of its draws shape everything drawn afterwards from the same seed.
 */
#include "engine/particles/particle_modules.h"

#include "engine/reflect/type.h"

namespace kavrix {
namespace {

constexpr Use kSetting = Stored | Script;

Vector3 OnCircle(ParticleRandom& random) {
    const float turn = random.Unit() * 2 * Mathf::PI;
    return {std::cos(turn), std::sin(turn), 0};
}

// An even draw of z spreads points evenly over the surface, because bands of equal height on a
// sphere have equal area. A `lowestZ` of -1 covers the whole sphere, 0 only the half towards +z.
Vector3 OnSphere(ParticleRandom& random, float lowestZ) {
    const float z = Mathf::Lerp(lowestZ, 1, random.Unit());
    return OnCircle(random) * std::sqrt(1 - z * z) + Vector3{0, 0, z};
}

// A share of the radius, such that the points lie evenly in a shell of that many dimensions.
float Reach(ParticleRandom& random, float thickness, float dimensions) {
    // The draw is made in the radius's square or cube, as area and volume grow, and the root is
    // taken afterwards. With thickness 0.5 in two dimensions `hollow` is 0.25, and a draw of 0.5
    // gives sqrt(0.625), about 0.79. Thickness 0 makes `hollow` 1, which keeps the points on the
    // rim.
    const float hollow = std::pow(1 - Mathf::Clamp01(thickness), dimensions);
    return std::pow(Mathf::Lerp(hollow, 1, random.Unit()), 1 / dimensions);
}

}  // namespace

Ray ParticleShape::Sample(ParticleRandom& random) const {
    using enum ParticleSystemShapeType;
    if (shapeType == Box) {
        // The shares run from -0.5 to 0.5, so the box is centred on the emitter and `box` holds
        // full side lengths.
        const Vector3 share{random.Unit() - 0.5f, random.Unit() - 0.5f, random.Unit() - 0.5f};
        return {Vector3::Scale(share, box), Vector3::forward()};
    }
    if (shapeType == Sphere || shapeType == Hemisphere) {
        const Vector3 out = OnSphere(random, shapeType == Sphere ? -1 : 0);
        return {out * (radius * Reach(random, radiusThickness, 3)), out};
    }
    const Vector3 out = OnCircle(random);
    const float reach = Reach(random, radiusThickness, 2);
    if (shapeType == Circle) return {out * (radius * reach), out};
    // The heading leans out in proportion to the distance from the axis. With an angle of 25, a
    // start at the centre flies straight along z, one at half the radius leans 12.5 degrees, and
    // one at the rim the full 25.
    const float tilt = angle * Mathf::Deg2Rad * reach;
    return {out * (radius * reach), out * std::sin(tilt) + Vector3{0, 0, std::cos(tilt)}};
}

// `startSize` and `startSizeX` are bound to the same member, so setting one changes the other.
void ParticleMain::Describe(Type<ParticleMain>& type) {
    type.Extends<Object>()
        .Field("duration", &ParticleMain::duration, kSetting)
        .Field("loop", &ParticleMain::loop, kSetting)
        .Field("prewarm", &ParticleMain::prewarm, kSetting)
        .Field("playOnAwake", &ParticleMain::playOnAwake, kSetting)
        .Field("startDelay", &ParticleMain::startDelay, kSetting)
        .Field("startLifetime", &ParticleMain::startLifetime, kSetting)
        .Field("startSpeed", &ParticleMain::startSpeed, kSetting)
        .Field("startSize3D", &ParticleMain::startSize3D, kSetting)
        .Field("startSize", &ParticleMain::startSize, kSetting)
        .Field("startSizeX", &ParticleMain::startSize, Authored | Script)
        .Field("startSizeY", &ParticleMain::startSizeY, kSetting)
        .Field("startSizeZ", &ParticleMain::startSizeZ, kSetting)
        .Field("startRotation", &ParticleMain::startRotation, kSetting)
        .Field("startColor", &ParticleMain::startColor, kSetting)
        .Field("gravityModifier", &ParticleMain::gravityModifier, kSetting)
        .Field("simulationSpace", &ParticleMain::simulationSpace, kSetting)
        .Field("scalingMode", &ParticleMain::scalingMode, kSetting)
        .Field("simulationSpeed", &ParticleMain::simulationSpeed, kSetting)
        .Field("maxParticles", &ParticleMain::maxParticles, kSetting)
        .Field("stopAction", &ParticleMain::stopAction, kSetting);
}

// A burst does not extend Object as the groups do. Its constructor takes the time and the two
// counts, which leaves one cycle and an interval of 0.01.
void ParticleBurst::Describe(Type<ParticleBurst>& type) {
    type.Constructor<float, int, int>()
        .Field("time", &ParticleBurst::time, kSetting)
        .Field("minCount", &ParticleBurst::minCount, kSetting)
        .Field("maxCount", &ParticleBurst::maxCount, kSetting)
        .Field("cycleCount", &ParticleBurst::cycleCount, kSetting)
        .Field("repeatInterval", &ParticleBurst::repeatInterval, kSetting);
}

void ParticleEmission::Describe(Type<ParticleEmission>& type) {
    type.Extends<Object>()
        .Field("enabled", &ParticleEmission::enabled, kSetting)
        .Field("rateOverTime", &ParticleEmission::rateOverTime, kSetting)
        .Field("rateOverDistance", &ParticleEmission::rateOverDistance, kSetting)
        .Field("bursts", &ParticleEmission::bursts, kSetting);
}

void ParticleShape::Describe(Type<ParticleShape>& type) {
    type.Extends<Object>()
        .Field("shapeType", &ParticleShape::shapeType, kSetting)
        .Field("radius", &ParticleShape::radius, kSetting)
        .Field("radiusThickness", &ParticleShape::radiusThickness, kSetting)
        .Field("angle", &ParticleShape::angle, kSetting)
        .Field("box", &ParticleShape::box, kSetting);
}

void ParticleLifetime::Describe(Type<ParticleLifetime>& type) {
    type.Extends<Object>()
        .Field("color", &ParticleLifetime::color, kSetting)
        .Field("size", &ParticleLifetime::size, kSetting)
        .Field("angularVelocity", &ParticleLifetime::angularVelocity, kSetting)
        .Field("force", &ParticleLifetime::force, kSetting)
        .Field("drag", &ParticleLifetime::drag, kSetting)
        .Field("wind", &ParticleLifetime::wind, kSetting);
}

}  // namespace kavrix
