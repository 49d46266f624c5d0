/*
 * Holds keyed tracks and timed events, and computes what a track is worth at a given time. Tracks
 * enter through AddTrack, which checks them first, because Evaluate divides and indexes without
 * checks of its own. Both add methods extend the clip's length, and loading sends the stored lists
 * through them again. SampleAnimation wraps the time into that length and poses a tree through a
 * PoseMixer.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/animation/pose_mixer.h"
#include "engine/base/format.h"
#include "engine/reflect/type.h"
#include "engine/scene/game_object.h"

namespace kavrix {
namespace {

// Evaluate answers a Vector4, so a key's value can have no more than four numbers.
constexpr std::size_t kWidestValue = 4;

std::size_t GroupsPerKey(KeyInterpolation interpolation) { return interpolation == KeyInterpolation::Cubic ? 3 : 1; }

bool AllFinite(const std::vector<float>& numbers) {
    return std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); });
}

Vector4 Slerp(Vector4 from, Vector4 to, float t) {
    const Quaternion q = Quaternion::SlerpUnclamped({from.x, from.y, from.z, from.w}, {to.x, to.y, to.z, to.w}, t);
    return {q.x, q.y, q.z, q.w};
}

// Both slopes must already be scaled to the whole segment. The incoming slope is subtracted
// because its Hermite weight, t * t * (t - 1), is written here with rest = 1 - t. At t = 0.5 the
// weights are 0.5, 0.125, 0.5 and -0.125.
Vector4 Hermite(Vector4 from, Vector4 slopeOut, Vector4 slopeIn, Vector4 to, float t) {
    const float rest = 1 - t;
    return from * (rest * rest * (1 + 2 * t)) + slopeOut * (t * rest * rest) + to * (t * t * (3 - 2 * t)) -
           slopeIn * (t * t * rest);
}

}  // namespace

float WrapTime(double time, float length, WrapMode mode) {
    // The negated test also catches a NaN length. Without it, an empty clip would lead to a
    // division by zero below.
    if (!(length > 0) || !std::isfinite(time)) return 0;
    // Rounding down makes negative times wrap forwards: -0.5 in a period of 2 becomes 1.5.
    const auto repeat = [time](double period) { return time - std::floor(time / period) * period; };
    if (mode == WrapMode::Loop) time = repeat(length);
    // The time runs over a period of two lengths and is folded at the middle. With length 2, time
    // 3 gives 2 - |3 - 2| = 1, on the way back.
    if (mode == WrapMode::PingPong) time = length - std::abs(repeat(2.0 * length) - length);
    return static_cast<float>(std::clamp<double>(time, 0, length));
}

void AnimationTrack::Check() const {
    const auto require = [this](bool holds, const char* problem) {
        if (!holds) throw std::invalid_argument(Format("the track \"{0}\" of \"{1}\" {2}", property, path, problem));
    };
    // This must come first: without keys, groups would be 0 and the remainder below would divide
    // by zero.
    require(!times.empty(), "has no keys");
    // The sorting test alone would let a NaN pass, since every comparison with it is false.
    require(AllFinite(times) && AllFinite(values), "has a number that is not finite");
    require(std::ranges::is_sorted(times), "has times that do not rise");
    const std::size_t groups = times.size() * GroupsPerKey(interpolation);
    // Three cubic keys make 9 groups, so 36 numbers give a width of 4, while 37 are refused.
    require(!values.empty() && values.size() % groups == 0 && values.size() / groups <= kWidestValue,
            "has values that do not fit its times");
}

// Needs a track that has passed Check. Components beyond the track's width read as 0.
Vector4 AnimationTrack::Evaluate(float time, bool isRotation) const {
    const std::size_t groups = GroupsPerKey(interpolation);
    const std::size_t width = values.size() / (times.size() * groups);
    const auto group = [&](std::size_t index) {
        const float* v = values.data() + index * width;
        return Vector4{v[0], width > 1 ? v[1] : 0, width > 2 ? v[2] : 0, width > 3 ? v[3] : 0};
    };
    // Half the group count picks the value within a key: 0 for a single group, 1 for a cubic key,
    // whose group 0 is the slope in.
    const auto valueOf = [&](std::size_t key) { return group(key * groups + groups / 2); };

    // Finds the first key after the time, so times[key] <= time < times[next] and the span below
    // is above 0 even where neighbouring keys share a time.
    const std::size_t next = std::upper_bound(times.data(), times.data() + times.size(), time) - times.data();
    if (next == 0) return valueOf(0);
    const std::size_t key = next - 1;
    if (next == times.size() || interpolation == KeyInterpolation::Step) return valueOf(key);

    const float span = times[next] - times[key];
    const float t = (time - times[key]) / span;
    if (interpolation == KeyInterpolation::Cubic) {
        // Stored slopes are per unit of time; multiplying by the span fits them to t, which runs
        // from 0 to 1.
        return Hermite(valueOf(key), group(key * 3 + 2) * span, group(next * 3) * span, valueOf(next), t);
    }
    return isRotation ? Slerp(valueOf(key), valueOf(next), t) : Vector4::LerpUnclamped(valueOf(key), valueOf(next), t);
}

void AnimationTrack::Describe(Type<AnimationTrack>& type) {
    type.NativeOnly()
        .Field("path", &AnimationTrack::path, Stored)
        .Field("component", &AnimationTrack::component, Stored)
        .Field("property", &AnimationTrack::property, Stored)
        .Field("interpolation", &AnimationTrack::interpolation, Stored)
        .Field("times", &AnimationTrack::times, Stored)
        .Field("values", &AnimationTrack::values, Stored);
}

void AnimationEvent::Describe(Type<AnimationEvent>& type) {
    type.Constructor<>()
        .Field("time", &AnimationEvent::time, Script | Stored)
        .Field("functionName", &AnimationEvent::functionName, Script | Stored)
        .Field("stringParameter", &AnimationEvent::stringParameter, Script | Stored);
}

void AnimationClip::AddTrack(AnimationTrack track) {
    track.Check();
    _length = std::max(_length, track.times.back());
    _tracks.push_back(std::move(track));
}

void AnimationClip::AddEvent(AnimationEvent event) {
    if (!std::isfinite(event.time) || event.time < 0) throw std::invalid_argument("an event's time must be 0 or more");
    _length = std::max(_length, event.time);
    // Keeps events in order of time; those with equal times stay in the order they were added.
    _events.insert(std::ranges::upper_bound(_events, event.time, {}, &AnimationEvent::time), event);
}

void AnimationClip::SampleAnimation(GameObject& root, float time) const {
    PoseMixer mixer;
    mixer.Add(*this, mixer.Bind(*this, root), WrapTime(time, _length, wrapMode), 1);
    mixer.Apply();
}

// Stored fields are filled without the add methods, and the length is not stored. Moving the lists
// out and adding each entry again checks it, sorts the events and recomputes the length. A
// malformed entry throws.
void AnimationClip::OnLoaded() {
    _length = 0;
    for (AnimationTrack& track : std::exchange(_tracks, {})) AddTrack(std::move(track));
    for (AnimationEvent& event : std::exchange(_events, {})) AddEvent(std::move(event));
}

void AnimationClip::OnUnload() {
    _tracks = {};
    _events = {};
    _length = 0;
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Extends<DataAsset>()
        .Field("tracks", &AnimationClip::_tracks, Stored)
        .Field("events", &AnimationClip::_events, Stored)
        .Field("wrapMode", &AnimationClip::wrapMode, Script | Stored)
        .Property("length", &AnimationClip::length)
        .Method("AddEvent", &AnimationClip::AddEvent)
        .Method("SampleAnimation", &AnimationClip::SampleAnimation);
}

}  // namespace kavrix
