// A value over time, as cubic segments between keys. A plain value: components store it and copy it.
#pragma once

#include <vector>

namespace kavrix {

template <class T>
class Type;

// Tangents are slopes (value per unit of time). An infinite one holds the earlier key's value up to the later key.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    static void Describe(Type<Keyframe>& type);
};

// What a curve answers before its first key and after its last.
enum class CurveWrap { Clamp, Loop, PingPong };

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    // In the order of their times. Keys whose time is not finite, or repeats an earlier key's, are left out.
    const std::vector<Keyframe>& keys() const { return _keys; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(_keys.size()); }
    // Answers the new key's index, or -1 when it was left out.
    int AddKey(const Keyframe& key);

    CurveWrap preWrapMode = CurveWrap::Clamp;
    CurveWrap postWrapMode = CurveWrap::Clamp;

    static void Describe(Type<AnimationCurve>& type);

private:
    float Wrap(float time) const;

    std::vector<Keyframe> _keys;
};

}  // namespace kavrix
