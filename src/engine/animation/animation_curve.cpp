/*
 * Evaluates a curve made of cubic segments between sorted keys. Keys enter through AddKey, which
 * keeps times finite and distinct, so each segment has a span above 0. Evaluate first wraps the
 * time, then finds the two keys around it and blends them with Hermite.
 */
#include "engine/animation/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"

namespace kavrix {
namespace {

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    const float eased = t * t * (3 - 2 * t);
    // Eased is the blend with flat ends; the second term adds the tangents. From 0 to 1 over 2
    // units with slopes of 0.5, t = 0.25 gives 0.15625 + 0.09375 = 0.25, a straight line.
    return std::lerp(from.value, to.value, eased) + span * t * rest * (rest * from.outTangent - t * to.inTangent);
}

}  // namespace

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero; AddKey then drops the second key.
    const float slope = timeEnd == timeStart ? 0 : (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Tangents left at 0 make the curve flat at both ends.
    return AnimationCurve({{timeStart, valueStart}, {timeEnd, valueEnd}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    time = Wrap(time);
    // Negated so that a NaN arriving here gets the first value. Past this line a key precedes the
    // time, so next[-1] exists.
    if (!(time > _keys.front().time)) return _keys.front().value;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::time);
    return next == _keys.end() ? _keys.back().value : Hermite(next[-1], *next, time);
}

float AnimationCurve::Wrap(float time) const {
    const float start = _keys.front().time;
    const float end = _keys.back().time;
    // A single time has no period to wrap over. The end itself is not wrapped, so a loop still
    // reaches its last value there.
    if (start == end || (time >= start && time <= end)) return time;
    switch (time < start ? preWrapMode : postWrapMode) {
        case CurveWrap::Loop: return start + Mathf::Repeat(time - start, end - start);
        case CurveWrap::PingPong: return start + Mathf::PingPong(time - start, end - start);
        default: return time;
    }
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    _keys.clear();
    for (const Keyframe& key : keys) AddKey(key);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (!std::isfinite(key.time)) return -1;
    auto place = std::ranges::lower_bound(_keys, key.time, {}, &Keyframe::time);
    if (place != _keys.end() && place->time == key.time) return -1;
    place = _keys.insert(place, key);
    return static_cast<int>(place - _keys.begin());
}

}  // namespace kavrix
