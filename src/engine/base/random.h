// The engine's random numbers: one generator for the run, seeded by the system unless a seed is given. Not for secrets.
#pragma once

#include "engine/base/math.h"

namespace kavrix {

class Random {
public:
    static void InitState(int seed);

    // From `min` up to but not including `max`; `min` when the two are equal.
    static int Range(int min, int max);
    // Between the bounds, which may come in either order.
    static float Range(float min, float max);
    // From 0 to 1.
    static float value();

    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
};

}  // namespace kavrix
