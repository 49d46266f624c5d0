// A wind that blows everywhere along its object's z axis, and pushes the particles of systems that heed wind.
#pragma once

#include "engine/render/census.h"
#include "engine/scene/behaviour.h"

namespace kavrix {

class WindZone : public Behaviour {
public:
    float windMain = 1;

    // The acceleration of all enabled zones together.
    static Vector3 Total();

    static void Describe(Type<WindZone>& type);

private:
    void OnEnable() override { _enabled.Join(*this); }
    void OnDisable() override { _enabled.Leave(); }

    Census<WindZone> _enabled;
};

}  // namespace kavrix
