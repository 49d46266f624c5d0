/*
 * Runs the life of a particle system from its start to its stop action. Begin sets up a run and
 * joins the busy systems, which the Stepper ticks once a frame until they have ended. Tick mostly
 * just adds to `_owedSeconds`, and CatchUp turns that debt into one simulated step when the system
 * is fresh, seen or far enough behind. Calls that change the emission or the particles therefore
 * catch up first, so that owed time is spent under the old state.
 */
#include "engine/particles/particle_system.h"

#include "engine/base/engine_log.h"
#include "engine/base/frame_hook.h"
#include "engine/base/frame_time.h"
#include "engine/reflect/type.h"
#include "engine/render/renderer.h"

namespace kavrix {
namespace {

// At 60 frames a second and normal speed, an unseen system is simulated about every 15th frame.
constexpr float kUnseenStep = 0.25f;
constexpr float kLongestStep = 60;

}  // namespace

class ParticleSystem::Stepper {
public:
    std::uint32_t NextSeed() { return _seeds.Next(); }

private:
    void StepAll() {
        const float seconds = Time::deltaTime();
        _ended.clear();
        // Tick only reports the end. Systems leave `_busy` after this walk, so the census is not
        // changed while it is being read.
        for (ParticleSystem* system : Census<ParticleSystem>::All()) {
            if (!system->Tick(seconds)) _ended.emplace_back(system);
        }
        // A stop action runs other components' hooks, which may start and end systems.
        for (const auto& system : _ended) system->_busy.Leave();
        // All ended systems have left by now, so one that an action starts again stays joined. The
        // handle is tested because an earlier action may have destroyed the system.
        for (const auto& system : _ended) {
            if (system) Guarded("ParticleSystem", [&] { system->RunStopAction(); });
        }
    }

    ParticleRandom _seeds;
    std::vector<Handle<ParticleSystem>> _ended;
    FrameHook _hook{FramePhase::Effects, "Particles", [this] { StepAll(); }};
};

template <class Visit>
void ParticleSystem::ForEach(bool withChildren, Visit visit) {
    if (!withChildren) return visit(*this);
    for (const auto& system : GetComponentsInChildren<ParticleSystem>()) visit(*system);
}

void ParticleSystem::OnEnable() {
    // Particles given by SetParticles while the system was disabled could not wake it then, so
    // they do it here.
    if (!_particles.empty()) Wake();
    if (main.playOnAwake) Begin();
}

void ParticleSystem::OnDisable() {
    _particles.clear();
    _emitting = _paused = _fresh = false;
    _time = _owedSeconds = 0;
    _busy.Leave();
}

void ParticleSystem::Begin() {
    if (!isActiveAndEnabled()) return;
    // Time still owed belongs to the particles of the previous run, and must be spent before
    // `_fresh` and `_time` are set for the new one.
    CatchUp();
    // Resuming keeps the time, the seed and the particles. If nothing was left to resume, a new
    // run begins below.
    if (std::exchange(_paused, false) && (_emitting || !_particles.empty())) return Wake();
    if (_emitting) return;
    _random = ParticleRandom(randomSeed != 0 ? randomSeed : PerRun<Stepper>().NextSeed());
    _emitting = _fresh = true;
    _delay = main.startDelay > 0 ? main.startDelay : 0;
    _time = _partParticle = 0;
    Wake();
}

void ParticleSystem::Wake() {
    if (!isActiveAndEnabled()) return;
    PerRun<Stepper>();
    _busy.Join(*this);
}

// Returns whether the system stays among the busy ones. Paused time is never owed, and a
// simulation speed of 0 or less adds nothing.
bool ParticleSystem::Tick(float seconds) {
    if (_paused) return true;
    const float scaled = seconds * main.simulationSpeed;
    if (scaled > 0) _owedSeconds += std::min(scaled, kLongestStep);
    if (_fresh || _owedSeconds >= kUnseenStep || (_renderer && _renderer->isVisible())) CatchUp();
    if (_emitting || !_particles.empty()) return true;
    // A stop action would cut the systems below short.
    return main.stopAction != ParticleSystemStopAction::None && IsAlive();
}

void ParticleSystem::CatchUp() {
    // The debt is cleared before Simulate runs. Simulate ends with Measure, which resets
    // `_edited`, so the next line matters only when nothing was owed.
    if (_owedSeconds > 0) Simulate(std::exchange(_owedSeconds, 0));
    if (_edited) Measure();
}

void ParticleSystem::RunStopAction() {
    // The action of another system in the same frame may have disabled this one or started it
    // again.
    if (!isActiveAndEnabled() || _emitting) return;
    if (main.stopAction == ParticleSystemStopAction::Disable) gameObject().SetActive(false);
    if (main.stopAction == ParticleSystemStopAction::Destroy) Destroy(gameObject());
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Pause(bool withChildren) {
    // A system with nothing emitting or living is left unpaused, as a paused one would stay busy
    // without ever ending.
    ForEach(withChildren, [](ParticleSystem& system) { system._paused = system.IsAlive(false); });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        // Births due up to now still happen. Afterwards the living particles fly on until they
        // die, even if the system was paused.
        system.CatchUp();
        system._emitting = system._paused = false;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system.SetParticles({}); });
}

bool ParticleSystem::IsAlive(bool withChildren) {
    bool alive = false;
    ForEach(withChildren, [&](ParticleSystem& system) { alive |= system.particleCount() > 0 || system._emitting; });
    return alive;
}

void ParticleSystem::SetTime(float time) {
    CatchUp();
    // A time beyond the cycle is held at its end: 7 in a cycle of 5 gives 5. Nothing is emitted
    // for the part skipped.
    _time = Mathf::Clamp01(time / cycleLength()) * cycleLength();
}

std::span<Particle> ParticleSystem::particles() {
    CatchUp();
    // The caller writes through the span after this returns, so measuring waits for the next
    // catch-up. The span holds only until particles are added or removed.
    _edited = true;
    return _particles;
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    // Copied first, because they may be this system's own.
    std::vector<Particle> given(particles.begin(), particles.end());
    CatchUp();
    // Emptying the list first makes room() the whole limit: of 1500 given with a maximum of 1000,
    // the first 1000 are kept.
    _particles.clear();
    _particles.assign(given.begin(), given.begin() + std::min<std::ptrdiff_t>(std::ssize(given), room()));
    DropDead();
    Measure();
    if (!_particles.empty()) Wake();
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Extends<Behaviour>()
        .Field("main", &ParticleSystem::main, Stored | Script)
        .Field("emission", &ParticleSystem::emission, Stored | Script)
        .Field("shape", &ParticleSystem::shape, Stored | Script)
        .Field("overLifetime", &ParticleSystem::overLifetime, Stored | Script)
        .Field("randomSeed", &ParticleSystem::randomSeed, Stored | Script)
        .Property("isPlaying", &ParticleSystem::isPlaying)
        .Property("isPaused", &ParticleSystem::isPaused)
        .Property("time", &ParticleSystem::time, &ParticleSystem::SetTime)
        .Property("particleCount", &ParticleSystem::particleCount)
        .Method("Emit", &ParticleSystem::Emit);
    // A script that calls these without an argument reaches the child systems too.
    type.Method("Play", &ParticleSystem::Play).Defaults(true);
    type.Method("Pause", &ParticleSystem::Pause).Defaults(true);
    type.Method("Stop", &ParticleSystem::Stop).Defaults(true);
    type.Method("Clear", &ParticleSystem::Clear).Defaults(true);
    type.Method("IsAlive", &ParticleSystem::IsAlive).Defaults(true);
}

}  // namespace kavrix
