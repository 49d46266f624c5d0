// The simulation of a particle system. Births are placed at their own moments within a step and motion is integrated in
// closed form, so that a few long steps come to the same picture as many short ones.
#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/wind_zone.h"

namespace kavrix {
namespace {

constexpr Vector3 kGravity{0, -9.81f, 0};
constexpr float kShortestCycle = 0.05f;
constexpr float kLongestCycle = 100'000;
constexpr float kShortestBurstInterval = 0.01f;
constexpr float kLongestPrewarm = 60;

// Some seconds of flight under a constant acceleration and a drag in proportion to the speed.
class Flight {
public:
    // Solves motion under drag exactly: speed decays by exp(-drag * t), and `_coast` is the time
    // that would cover the same distance at the undiminished starting speed. With drag 1 over 1
    // second, `_kept` is about 0.37, `_coast` 0.63 and `_drift` 0.37 times the acceleration. For a
    // tiny product the formulas without drag take over, which also keeps a drag of 0 out of the
    // divisions.
    Flight(Vector3 acceleration, float drag, float seconds) : _seconds(seconds) {
        const bool slowed = drag * seconds > 1e-3f;
        _kept = slowed ? std::exp(-drag * seconds) : 1;
        _coast = slowed ? (1 - _kept) / drag : seconds;
        _gain = acceleration * _coast;
        _drift = acceleration * (slowed ? (seconds - _coast) / drag : seconds * seconds / 2);
    }

    void Move(Particle& particle) const {
        // The position needs the velocity from the start of the flight, so it is moved before the
        // velocity changes.
        particle.position += particle.velocity * _coast + _drift;
        particle.velocity = particle.velocity * _kept + _gain;
        particle.rotation3D.z += particle.angularVelocity * _seconds;
        particle.remainingLifetime -= _seconds;
    }

private:
    float _seconds, _kept, _coast;
    Vector3 _gain, _drift;
};

}  // namespace

// What holds for all particles during one step.
struct ParticleSystem::Step {
    float seconds = 0;
    Vector3 acceleration;      // in simulation space
    Matrix4x4 shapeToSpace;    // at the end of the step
    Matrix4x4 headingToSpace;  // the same for velocities
    Vector3 travel;            // of the emitter, in the world
};

float ParticleSystem::cycleLength() const {
    // Callers divide by the result, so it is never 0. A duration that is not a number fails the
    // comparison and gets the shortest cycle too.
    return main.duration > kShortestCycle ? std::min(main.duration, kLongestCycle) : kShortestCycle;
}

int ParticleSystem::room() const {
    // Lowering `maxParticles` below the living count gives 0 here, not a negative room: the
    // surplus lives on, but nothing is added.
    return std::max(std::clamp(main.maxParticles, 0, kMostParticles) - static_cast<int>(_particles.size()), 0);
}

Vector3 ParticleSystem::particleScale() const {
    if (main.scalingMode == ParticleSystemScalingMode::Hierarchy) return transform().lossyScale();
    return main.scalingMode == ParticleSystemScalingMode::Local ? transform().localScale() : Vector3::one();
}

Matrix4x4 ParticleSystem::emitterMatrix() const {
    if (main.scalingMode == ParticleSystemScalingMode::Hierarchy) return transform().localToWorldMatrix();
    return Matrix4x4::TRS(transform().position(), transform().rotation(), particleScale());
}

ParticleSystem::Step ParticleSystem::MakeStep(float seconds) const {
    // `_lastPosition` is where the previous step left the emitter, so it must not be updated
    // before this is read.
    Step step{.seconds = seconds, .travel = transform().position() - _lastPosition};
    step.acceleration = kGravity * main.gravityModifier.Evaluate(_time / cycleLength(), 0.5f) + overLifetime.force;
    if (overLifetime.wind != 0) step.acceleration += WindZone::Total() * overLifetime.wind;
    if (inWorldSpace()) {
        step.headingToSpace = step.shapeToSpace = emitterMatrix();
    } else {
        // Gravity, force and wind are summed in world axes. Local particles move in the emitter's
        // axes, so the sum is turned into those, and both matrices keep their defaults.
        step.acceleration = transform().InverseTransformDirection(step.acceleration);
    }
    if (main.scalingMode == ParticleSystemScalingMode::Shape) {
        // In this mode the emitter matrix carries no scale in world space. The world scale is
        // applied to start points only, leaving `headingToSpace` and so the speeds unscaled.
        step.shapeToSpace = step.shapeToSpace * Matrix4x4::Scale(transform().lossyScale());
    }
    return step;
}

void ParticleSystem::Simulate(float seconds) {
    // Whoever starts an effect places it afterwards: that is no travel.
    if (std::exchange(_fresh, false)) {
        _lastPosition = transform().position();
        // Prewarming simply lengthens the first step and skips the delay. A cycle of 5 turns a
        // step of 0.02 seconds into 5.02, while a cycle of 100 adds only 60.
        if (main.loop && main.prewarm) {
            _delay = 0;
            seconds += std::min(cycleLength(), kLongestPrewarm);
        }
    }
    const Step step = MakeStep(seconds);
    const Flight flight(step.acceleration, overLifetime.drag, seconds);
    // Older particles fly and die before emission, which frees room for births. Spawn moves each
    // newborn through its own age, so emitting first would move newborns twice.
    for (Particle& particle : _particles) flight.Move(particle);
    DropDead();
    if (_emitting) RunEmission(step);
    _lastPosition += step.travel;
    Measure();
}

void ParticleSystem::RunEmission(const Step& step) {
    const float waited = std::min(_delay, step.seconds);
    _delay -= waited;
    const float cycle = cycleLength();
    // Cuts the step into spans that end where a cycle ends. With a cycle of 5, a time of 4.5 and a
    // step of 1.25, the first span lasts 0.5 with 0.75 left after it, then a looping system spends
    // that 0.75 from time 0.
    for (float left = step.seconds - waited; left > 0 && _emitting;) {
        // The duration may have been shortened below `_time`. The span is then empty and the cycle
        // ends at once.
        const float rest = std::max(cycle - _time, 0.f);
        const float length = std::min(left, rest);
        left -= length;
        if (emission.enabled) EmitSpan(step, length, left);
        _time += length;
        if (length < rest && _time < cycle) break;
        _emitting = main.loop;
        _time = main.loop ? 0 : cycle;
    }
}

// Emits for the part of the cycle that begins at `_time`, and ends `secondsAfter` before the step does.
void ParticleSystem::EmitSpan(const Step& step, float length, float secondsAfter) {
    for (const ParticleBurst& burst : emission.bursts) EmitBurst(step, burst, length, secondsAfter);

    // The distance rate becomes a rate per second: 2 per unit over 3 units in 0.5 seconds adds 12.
    // The division is sound because RunEmission only comes here with time left in the step.
    const float rate = emission.rateOverTime.Evaluate(_time / cycleLength(), 0.5f) +
                       emission.rateOverDistance * step.travel.magnitude() / step.seconds;
    if (!(rate > 0)) return;
    // The fraction of a particle is carried into the next span. At rate 10 over 0.25 seconds with
    // 0.2 carried in, 2.7 are earned: two are born, at ages 0.17 and 0.07 when the span ends the
    // step, and 0.7 is carried on. The oldest is spawned first, so a lack of room drops the latest
    // births.
    const float earned = std::min(_partParticle + rate * length, static_cast<float>(kMostParticles));
    const int count = FloorToInt(earned);
    _partParticle = earned - static_cast<float>(count);
    for (int later = count - 1; later >= 0 && room() > 0; --later) {
        Spawn(step, secondsAfter + (_partParticle + static_cast<float>(later)) / rate);
    }
}

void ParticleSystem::EmitBurst(const Step& step, const ParticleBurst& burst, float length, float secondsAfter) {
    const float interval = burst.repeatInterval > kShortestBurstInterval ? std::min(burst.repeatInterval, kLongestCycle)
                                                                         : kShortestBurstInterval;
    const float begin = burst.time > 0 ? burst.time : 0;
    const float end = _time + length;
    // Counts the repeats that lie strictly before a time, so one that falls exactly on the border
    // of two spans belongs to the later span and fires once. With begin 0.5 and interval 0.25, a
    // span from 0.4 to 1 fires at 0.5 and 0.75 and leaves the one at 1.
    const auto repeatsBefore = [&](float time) { return std::max(CeilToInt((time - begin) / interval), 0); };
    const int last = burst.cycleCount > 0 ? std::min(repeatsBefore(end), burst.cycleCount) : repeatsBefore(end);
    const int least = std::clamp(burst.minCount, 0, kMostParticles);
    const int most = std::clamp(burst.maxCount, least, kMostParticles);
    for (int repeat = repeatsBefore(_time); repeat < last; ++repeat) {
        // Both ends are included: counts of 3 and 5 give 3, 4 or 5. As `most` is at least `least`,
        // the divisor is never 0.
        const int count = least + static_cast<int>(_random.Next() % static_cast<unsigned>(most - least + 1));
        const float age = secondsAfter + end - (begin + interval * static_cast<float>(repeat));
        for (int left = std::min(count, room()); left > 0; --left) Spawn(step, age);
    }
}

// `age` is the time from the birth to the end of the step. The draws below share one random
// series, so adding or reordering any changes what a given `randomSeed` produces.
void ParticleSystem::Spawn(const Step& step, float age) {
    const auto draw = [&, phase = _time / cycleLength()](const MinMaxCurve& value) {
        return value.Evaluate(phase, _random.Unit());
    };
    const Ray start = shape.Sample(_random);
    Particle particle;
    particle.randomSeed = _random.Next();
    particle.remainingLifetime = particle.startLifetime = draw(main.startLifetime);
    particle.position = step.shapeToSpace.MultiplyPoint3x4(start.origin);
    // The matrix stands for the end of the step, so an earlier birth is set back along the
    // emitter's path: with a travel of 2 in 0.2 seconds, an age of 0.05 sets it back 0.5. The
    // check on `age` also avoids dividing by the zero seconds of an Emit step.
    if (inWorldSpace() && age > 0) particle.position -= step.travel * Mathf::Clamp01(age / step.seconds);
    particle.velocity = step.headingToSpace.MultiplyVector(start.direction * draw(main.startSpeed));
    const float size = draw(main.startSize);
    particle.startSize3D =
        main.startSize3D ? Vector3{size, draw(main.startSizeY), draw(main.startSizeZ)} : Vector3::one() * size;
    particle.rotation3D.z = draw(main.startRotation);
    particle.angularVelocity = draw(overLifetime.angularVelocity);
    particle.startColor = Color::Lerp(main.startColor.min, main.startColor.max, _random.Unit());
    Flight(step.acceleration, overLifetime.drag, age).Move(particle);
    // In a long step, such as a prewarm, a particle can be born and die before the step ends. It
    // then takes up no room.
    if (particle.remainingLifetime > 0) _particles.push_back(particle);
}

void ParticleSystem::Emit(int count) {
    if (!isActiveAndEnabled()) return;
    // The owed time must pass before the new particles exist, or the next step would move them
    // through it as well.
    CatchUp();
    const Step step = MakeStep(0);
    for (int left = std::min(count, room()); left > 0; --left) Spawn(step, 0);
    Measure();
    Wake();
}

void ParticleSystem::DropDead() {
    std::erase_if(_particles, [](const Particle& each) { return !(each.remainingLifetime > 0); });
}

void ParticleSystem::Measure() {
    // Whoever held the span from `particles()` may have ended some lifetimes through it, so the
    // dead go before the bounds are taken.
    if (std::exchange(_edited, false)) DropDead();
    if (_particles.empty()) return;
    Vector3 low = _particles.front().position, high = low;
    float size = 0, speed = 0;
    for (const Particle& particle : _particles) {
        low = Vector3::Min(low, particle.position);
        high = Vector3::Max(high, particle.position);
        size = std::max(size, particle.startSize3D.sqrMagnitude());
        speed = std::max(speed, particle.velocity.sqrMagnitude());
    }
    // Squares are compared in the loop and the roots taken once here. The size is the length of
    // the size vector, so a particle of size 1 on each axis counts as about 1.73.
    _extent = {Bounds::FromMinMax(low, high), std::sqrt(size), std::sqrt(speed)};
}

}  // namespace kavrix
