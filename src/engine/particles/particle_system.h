// Emits and moves particles; a `ParticleSystemRenderer` on the same object draws them. It steps after the late updates.
// A system that no camera sees steps only four times a second and makes up the rest when it is seen or asked, which is
// why reading its state is not const. One that is inactive or has ended costs nothing.
#pragma once

#include <span>

#include "engine/particles/particle_modules.h"
#include "engine/render/census.h"
#include "engine/scene/behaviour.h"

namespace kavrix {

class Renderer;

// Position and velocity are in the system's simulation space. One that is made by hand lives until it is replaced.
struct Particle {
    static constexpr float kEndless = 1e9f;

    Vector3 position;
    Vector3 velocity;
    Vector3 startSize3D = Vector3::one();
    Vector3 rotation3D;  // Euler angles; a billboard uses z only
    float angularVelocity = 0;
    Color startColor;
    float startLifetime = kEndless;
    float remainingLifetime = kEndless;
    std::uint32_t randomSeed = 0;

    float age() const { return startLifetime - remainingLifetime; }
};

class ParticleSystem : public Behaviour {
public:
    static constexpr int kMostParticles = 100'000;

    ParticleMain main;
    ParticleEmission emission;
    ParticleShape shape;
    ParticleLifetime overLifetime;
    // With 0, each playing of a run takes the next of a fixed series of seeds.
    int randomSeed = 0;

    // Goes on after a pause and starts anew after a stop. An inactive system does not play.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Ends the emission; the particles live on.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);

    bool isPlaying() { return CatchUp(), _emitting && !_paused; }
    bool isPaused() const { return _paused; }
    // Whether it still emits or has particles.
    bool IsAlive(bool withChildren = true);
    // Within the current cycle.
    float time() { return CatchUp(), _time; }
    void SetTime(float time);

    // The live particles, to be changed in place until the next call on the system. Those that are left without
    // lifetime are neither drawn nor counted again.
    std::span<Particle> particles();
    int particleCount() { return static_cast<int>(particles().size()); }
    // Keeps as many as `main.maxParticles` allows.
    void SetParticles(std::span<const Particle> particles);

    static void Describe(Type<ParticleSystem>& type);

private:
    friend class ParticleSystemRenderer;
    class Stepper;
    struct Step;

    void OnEnable() override;
    void OnDisable() override;

    template <class Visit>
    void ForEach(bool withChildren, Visit visit);
    void Begin();
    void Wake();
    // False once there is nothing left to do.
    bool Tick(float seconds);
    void CatchUp();
    void RunStopAction();

    // The simulation itself, in particle_simulation.cpp.
    Step MakeStep(float seconds) const;
    void Simulate(float seconds);
    void RunEmission(const Step& step);
    void EmitSpan(const Step& step, float length, float secondsAfter);
    void EmitBurst(const Step& step, const ParticleBurst& burst, float length, float secondsAfter);
    void Spawn(const Step& step, float age);
    void DropDead();
    void Measure();
    int room() const;
    float cycleLength() const;
    Vector3 particleScale() const;
    Matrix4x4 emitterMatrix() const;
    bool inWorldSpace() const { return main.simulationSpace == ParticleSystemSimulationSpace::World; }

    // Of the live particles, in simulation space.
    struct Extent {
        Bounds centers;
        float largestSize = 0;
        float topSpeed = 0;
    };

    std::vector<Particle> _particles;
    Extent _extent;
    bool _edited = false;  // the particles may have been changed from outside since they were measured
    ParticleRandom _random;
    bool _emitting = false;
    bool _paused = false;
    bool _fresh = false;  // begun, and not stepped yet
    float _delay = 0;
    float _time = 0;
    float _owedSeconds = 0;
    float _partParticle = 0;  // what the rates have earned beyond whole particles
    Vector3 _lastPosition;
    Handle<Renderer> _renderer;
    Census<ParticleSystem> _busy;
};

}  // namespace kavrix
