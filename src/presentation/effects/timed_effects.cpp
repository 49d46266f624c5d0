/*
 * Effects that wait share one counter: enabling restarts it, a repeating routine advances it, and
 * WaitIsOver, asked in every LateUpdate, compares it and stops the routine once the time is up. A
 * derived class with its own OnEnable must call the base's, or the count never starts. The loop
 * stands apart and counts down with the frame time.
 */
#include "presentation/effects/timed_effects.h"

#include "engine/base/frame_time.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/wind_zone.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

constexpr float kTick = 0.1f;

}  // namespace

void WaitingBehaviour::OnEnable() {
    timer = 0;
    // Stopped first, or a second enabling would leave two routines counting at double speed.
    _tick.Stop();
    _tick = InvokeRepeating([this] { timer += WaitingTime > 0 ? kTick : 0; }, kTick, kTick);
}

bool WaitingBehaviour::WaitIsOver() {
    // The time must be exceeded, in steps of a tenth: a wait of 0.25 is over at the third tick.
    // The timer then stands still, so the answer stays true until the next enabling.
    const bool over = timer > WaitingTime;
    if (over) _tick.Stop();
    return over;
}

void ParticleAttractTimed::LateUpdate() {
    if (!WaitIsOver() || !pSys) return;
    const Vector3 own = transform().position();
    // Particles outside world space lie relative to their system: with this object at x 5 and the
    // system at x 2, the target is x 3.
    const Vector3 target = worldSpaceParticles ? own : own - pSys->transform().position();
    const Vector3 killPoint = KillPoint ? KillPoint->position() : own;
    const float pull = Time::deltaTime() * attraction;
    for (Particle& particle : pSys->particles()) {
        particle.position = Vector3::MoveTowards(particle.position, target, pull);
        // Ending the lifetime, instead of erasing the particle, leaves the list unchanged while it
        // is walked.
        if (KillParticles && Vector3::Distance(particle.position, killPoint) <= 1) particle.remainingLifetime = 0;
    }
}

void ParticleAttractTimed::Describe(Type<ParticleAttractTimed>& type) {
    type.Extends<Behaviour>()
        .Field("pSys", &ParticleAttractTimed::pSys, Stored | Script)
        .Field("attraction", &ParticleAttractTimed::attraction, Stored | Script)
        .Field("worldSpaceParticles", &ParticleAttractTimed::worldSpaceParticles, Stored | Script)
        .Field("WaitingTime", &ParticleAttractTimed::WaitingTime, Stored | Script)
        .Field("KillParticles", &ParticleAttractTimed::KillParticles, Stored | Script)
        .Field("KillPoint", &ParticleAttractTimed::KillPoint, Stored | Script);
}

void WindZoneTimed::OnAttached() { WZ = GetComponent<WindZone>(); }

void WindZoneTimed::Awake() {
    // Must be read before OnEnable sets the wind to 0; read there, a second enabling could store 0
    // as the strength.
    if (WZ) WZ_main = WZ->windMain;
}

void WindZoneTimed::OnEnable() {
    WaitingBehaviour::OnEnable();
    _calm = true;
    if (WZ) WZ->windMain = 0;
}

void WindZoneTimed::LateUpdate() {
    // The wait is tested first, so _calm is cleared only once it is over. The strength is then
    // written once, and later changes by others stand.
    if (WaitIsOver() && std::exchange(_calm, false) && WZ) WZ->windMain = WZ_main;
}

void WindZoneTimed::Describe(Type<WindZoneTimed>& type) {
    type.Extends<Behaviour>()
        .Field("WZ", &WindZoneTimed::WZ, Stored | Script)
        .Field("WaitingTime", &WindZoneTimed::WaitingTime, Stored | Script);
}

void FX_Loop::Update() {
    Timer -= Time::deltaTime();
    if (Timer <= 0) {
        Show(false);
        Timer = RepeatTime;
    } else if (Timer >= RepeatTime - kTick) {
        // With a RepeatTime of 5 and frames of 0.02, the object goes off at 5 and on again at
        // 4.98. Until the timer falls below 4.9 the call merely repeats itself.
        Show(true);
    }
}

void FX_Loop::Show(bool shown) const {
    if (FXObject) FXObject->SetActive(shown);
}

void FX_Loop::Describe(Type<FX_Loop>& type) {
    type.Extends<Behaviour>()
        .Field("FXObject", &FX_Loop::FXObject, Stored | Script)
        .Field("RepeatTime", &FX_Loop::RepeatTime, Stored | Script)
        .Field("Timer", &FX_Loop::Timer, Stored | Script);
}

}  // namespace kavrix
