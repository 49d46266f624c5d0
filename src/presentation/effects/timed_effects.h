// Components of effects that act by the clock: a delayed pull on particles, a delayed wind, and a replay.
#pragma once

#include "engine/scene/behaviour.h"

namespace kavrix {

class ParticleSystem;
class WindZone;

// Counts tenths of a second from each enabling. With a `WaitingTime` of 0 the wait never ends, and with a negative one
// it is over at once.
class WaitingBehaviour : public Behaviour {
public:
    float WaitingTime = 1;

protected:
    void OnEnable() override;
    bool WaitIsOver();

private:
    float timer = 0;
    RoutineHandle _tick;
};

// Pulls the particles of a system towards its own object.
class ParticleAttractTimed : public WaitingBehaviour {
public:
    Handle<ParticleSystem> pSys;
    float attraction = 2;  // units a second
    bool worldSpaceParticles = true;
    bool KillParticles = true;  // within one unit of the kill point
    Handle<Transform> KillPoint;

    static void Describe(Type<ParticleAttractTimed>& type);

private:
    void LateUpdate() override;
};

// Keeps a wind zone calm during the wait.
class WindZoneTimed : public WaitingBehaviour {
public:
    Handle<WindZone> WZ;

    static void Describe(Type<WindZoneTimed>& type);

private:
    void OnAttached() override;
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    float WZ_main = 0;
    bool _calm = false;
};

// Replays an effect by switching its object off for one frame in every `RepeatTime`.
class FX_Loop : public Behaviour {
public:
    Handle<GameObject> FXObject;
    float RepeatTime = 5;
    float Timer = 0;

    static void Describe(Type<FX_Loop>& type);

private:
    void Start() override { Show(false); }
    void Update() override;
    void Show(bool shown) const;
};

}  // namespace kavrix
