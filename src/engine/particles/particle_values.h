// The values that particle settings are made of: each may differ from particle to particle.
#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/base/math.h"

namespace kavrix {

enum class ParticleSystemCurveMode { Constant, Curve, TwoCurves, TwoConstants };

// A number that is constant or follows a curve, and may be drawn between two of either. The single forms use the
// `Max` fields.
struct MinMaxCurve {
    MinMaxCurve(float constant = 0) : constantMax(constant) {}
    MinMaxCurve(float min, float max)
        : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}

    // `time` and `draw` both run from 0 to 1.
    float Evaluate(float time, float draw) const;

    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constantMin = 0;
    float constantMax = 0;
    AnimationCurve curveMin;
    AnimationCurve curveMax;
    float curveMultiplier = 1;

    static void Describe(Type<MinMaxCurve>& type);
};

// A colour that is drawn between two.
struct ColorRange {
    Color min;
    Color max;

    static void Describe(Type<ColorRange>& type);
};

// A generator of a system's own, so that an effect looks the same whatever else draws random numbers.
class ParticleRandom {
public:
    explicit ParticleRandom(std::uint32_t seed = 0) : _state(seed) {}

    std::uint32_t Next();
    // From 0 up to but not including 1.
    float Unit() { return static_cast<float>(Next() >> 8) / (1 << 24); }

private:
    std::uint32_t _state;
};

}  // namespace kavrix
