/*
 * Works out the values of particle settings, describes them for storage and scripts, and supplies
 * the random numbers. `Evaluate` draws nothing itself: the caller passes the draw, which
 * `ParticleRandom::Unit` can give, so the same seed leads to the same value.
 */
#include "engine/particles/particle_values.h"

#include "engine/reflect/type.h"

namespace kavrix {
namespace {

using Mode = ParticleSystemCurveMode;

// A stored field that tells the mode by being there.
template <auto field, Mode mode, class T>
void AddTelling(Type<MinMaxCurve>& type, const char* name, Use use) {
    type.Property(
        name, [](const MinMaxCurve& value) { return value.*field; },
        [](MinMaxCurve& value, const T& given) {
            // Setting the value also switches the mode. Data with only `max` stays a constant,
            // while `min` makes it two constants.
            value.*field = given;
            value.mode = mode;
        },
        use);
}

}  // namespace

// Constants 2 and 6 with a draw of 0.25 give 3. The multiplier applies to curves only.
float MinMaxCurve::Evaluate(float time, float draw) const {
    switch (mode) {
        // Leaves the switch for the return below it, which also answers for a mode outside the
        // enum.
        case Mode::Constant: break;
        case Mode::Curve: return curveMax.Evaluate(time) * curveMultiplier;
        case Mode::TwoCurves:
            return Mathf::Lerp(curveMin.Evaluate(time), curveMax.Evaluate(time), draw) * curveMultiplier;
        case Mode::TwoConstants: return Mathf::Lerp(constantMin, constantMax, draw);
    }
    return constantMax;
}

void MinMaxCurve::Describe(Type<MinMaxCurve>& type) {
    // Each telling setter overwrites the mode, so the last one applied decides: `curve` followed
    // by `lowerCurve` ends as two curves.
    AddTelling<&MinMaxCurve::constantMin, Mode::TwoConstants, float>(type, "min", Stored);
    type.Field("max", &MinMaxCurve::constantMax, Stored);
    AddTelling<&MinMaxCurve::curveMax, Mode::Curve, AnimationCurve>(type, "curve", Stored);
    AddTelling<&MinMaxCurve::curveMin, Mode::TwoCurves, AnimationCurve>(type, "lowerCurve", Stored);
    // Script access goes straight to the fields and leaves the mode alone; `constant` and
    // `constantMax` are the same field.
    type.Field("curveMultiplier", &MinMaxCurve::curveMultiplier, Stored | Script)
        .Field("mode", &MinMaxCurve::mode, Stored | Script)
        .Field("constant", &MinMaxCurve::constantMax, Script)
        .Field("constantMin", &MinMaxCurve::constantMin, Script)
        .Field("constantMax", &MinMaxCurve::constantMax, Script)
        .Field("curveMin", &MinMaxCurve::curveMin, Script)
        .Field("curveMax", &MinMaxCurve::curveMax, Script)
        .Constructor<float>()
        .Constructor<float, float>()
        .Static(
            "Parse", [](float constant) { return MinMaxCurve(constant); }, Native)
        .Method("Evaluate", &MinMaxCurve::Evaluate);
}

void ColorRange::Describe(Type<ColorRange>& type) {
    const auto parse = [](std::string_view text) {
        const auto color = Color::ParseHtml(text);
        // Text that is no colour throws instead of passing as some default. A good one fills both
        // ends, so every draw gives that colour.
        if (!color) throw std::invalid_argument("expected a colour");
        return ColorRange{*color, *color};
    };
    type.Constructor<Color, Color>()
        .Static("New",
                [](Color color) {
                    return ColorRange{color, color};
                })
        .Static("Parse", parse, Native)
        .Field("min", &ColorRange::min, Stored | Script)
        .Field("max", &ColorRange::max, Stored | Script);
}

// A Weyl sequence through an integer hash: neighbouring seeds give unrelated numbers.
std::uint32_t ParticleRandom::Next() {
    // The sum wraps at 32 bits, and as the step is odd it passes through every state before one
    // repeats.
    std::uint32_t bits = _state += 0x9E3779B9u;
    bits = (bits ^ bits >> 16) * 0x21F0AAADu;
    bits = (bits ^ bits >> 15) * 0x735A2D97u;
    return bits ^ bits >> 15;
}

}  // namespace kavrix
