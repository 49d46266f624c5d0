/*
 * Describes the curve and gradient types to the reflection system. Each Describe fills the Type it
 * is handed with constructors, members and flags, and RegisterCurveTypes adds the types and their
 * enums under "Engine." names. The names are strings of their own, so renaming a C++ member does
 * not rename what is described here.
 */
#include "engine/animation/curve_types.h"

#include "engine/animation/animation_curve.h"
#include "engine/animation/gradient.h"
#include "engine/reflect/type.h"

namespace kavrix {

void Keyframe::Describe(Type<Keyframe>& type) {
    type.Constructor<float, float, float, float>()
        .Defaults(0.0f, 0.0f)
        .Field("time", &Keyframe::time, Stored | Script)
        .Field("value", &Keyframe::value, Stored | Script)
        .Field("inTangent", &Keyframe::inTangent, Stored | Script)
        .Field("outTangent", &Keyframe::outTangent, Stored | Script);
}

void AnimationCurve::Describe(Type<AnimationCurve>& type) {
    // Keys are set through SetKeys, while the wrap modes are written directly. The length has only
    // a getter and is not marked Stored.
    type.Constructor<>()
        .Constructor<std::vector<Keyframe>>()
        .Static("Linear", &Linear)
        .Static("EaseInOut", &EaseInOut)
        .Static("Constant", &Constant)
        .Property("keys", &AnimationCurve::keys, &AnimationCurve::SetKeys, Stored | Script)
        .Field("preWrapMode", &AnimationCurve::preWrapMode, Stored | Script)
        .Field("postWrapMode", &AnimationCurve::postWrapMode, Stored | Script)
        .Property("length", &AnimationCurve::length)
        .Method("AddKey", &AnimationCurve::AddKey)
        .Method("Evaluate", &AnimationCurve::Evaluate);
}

void GradientColorKey::Describe(Type<GradientColorKey>& type) {
    type.Constructor<Color, float>()
        .Field("color", &GradientColorKey::color, Stored | Script)
        .Field("time", &GradientColorKey::time, Stored | Script);
}

void GradientAlphaKey::Describe(Type<GradientAlphaKey>& type) {
    type.Constructor<float, float>()
        .Field("alpha", &GradientAlphaKey::alpha, Stored | Script)
        .Field("time", &GradientAlphaKey::time, Stored | Script);
}

void Gradient::Describe(Type<Gradient>& type) {
    // Both key lists go through their setters, which drop keys with non-finite times and sort the
    // rest. Evaluate searches by bisection and needs that order, so describing them as plain
    // fields would let unsorted keys in.
    type.Constructor<>()
        .Property("colorKeys", &Gradient::colorKeys, &Gradient::SetColorKeys, Stored | Script)
        .Property("alphaKeys", &Gradient::alphaKeys, &Gradient::SetAlphaKeys, Stored | Script)
        .Field("mode", &Gradient::mode, Stored | Script)
        .Method("SetKeys", &Gradient::SetKeys)
        .Method("Evaluate", &Gradient::Evaluate);
}

void RegisterCurveTypes(TypeRegistry& types) {
    types.Add<Keyframe>("Engine.Keyframe")
        .Add<AnimationCurve>("Engine.AnimationCurve")
        .Add<GradientColorKey>("Engine.GradientColorKey")
        .Add<GradientAlphaKey>("Engine.GradientAlphaKey")
        .Add<Gradient>("Engine.Gradient");
    // The pairs of name and value are written out by hand, so a new enumerator has to be listed
    // here too.
    types.AddEnum<CurveWrap>(
        "Engine.CurveWrap",
        {{"Clamp", CurveWrap::Clamp}, {"Loop", CurveWrap::Loop}, {"PingPong", CurveWrap::PingPong}});
    types.AddEnum<GradientMode>("Engine.GradientMode",
                                {{"Blend", GradientMode::Blend}, {"Fixed", GradientMode::Fixed}});
}

}  // namespace kavrix
