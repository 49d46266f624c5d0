// Spring smoothing that does not depend on the frame rate: it runs in steps of a millisecond, a second's worth at most.
#pragma once

#include <algorithm>

#include "engine/base/math.h"
#include "engine/base/numbers.h"

namespace kavrix {

struct WndFormMath {
    static float SpringLerp(float from, float to, float strength, float deltaTime) {
        const int steps = RoundToInt(std::min(deltaTime, 1.0f) * 1000);
        for (int step = 0; step < steps; ++step) from = Mathf::Lerp(from, to, strength * 0.001f);
        return from;
    }
    // The share of the way that is covered in that time.
    static float SpringLerp(float strength, float deltaTime) { return SpringLerp(0, 1, strength, deltaTime); }

    static Vector2 SpringLerp(Vector2 from, Vector2 to, float strength, float deltaTime) {
        return Vector2::Lerp(from, to, SpringLerp(strength, deltaTime));
    }
    static Vector3 SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime) {
        return Vector3::Lerp(from, to, SpringLerp(strength, deltaTime));
    }
    static Quaternion SpringLerp(Quaternion from, Quaternion to, float strength, float deltaTime) {
        return Quaternion::Slerp(from, to, SpringLerp(strength, deltaTime));
    }
};

}  // namespace kavrix
