/*
 * Applies the two animating events to the affected object. A pose timeline sorts its keys once on
 * loading, then turns each time it is given into a pose between two neighbouring keys; a clip
 * event hands its clip to an Animation once, on firing. Both do nothing without an affected
 * object.
 */
#include "engine/sequencer/timelines.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/reflect/type.h"

namespace kavrix {

void PoseTimeline::OnLoaded() {
    // The lookup in ProcessEvent needs this order. Being stable, it lets two keys at one time make
    // a jump: the pose moves towards the first and goes on from the second.
    std::ranges::stable_sort(_keys, {}, &Key::time);
    duration = _keys.empty() ? 0 : _keys.back().time;
}

void PoseTimeline::ProcessEvent(float time) {
    const Handle<GameObject> object = affectedObject();
    if (!object || _keys.empty()) return;
    const float first = _keys.front().time, last = _keys.back().time;
    // Eases over the whole timeline, not between keys: with keys from 0 to 10, time 2.5 becomes
    // about 1.56. From the last key on, its exact time is used, so no later key is found and its
    // pose holds.
    time = time >= last ? last : Mathf::SmoothStep(first, last, Mathf::InverseLerp(first, last, time));
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    const Key& from = next == _keys.begin() ? *next : *std::prev(next);
    const Key& to = next == _keys.end() ? from : *next;
    const float share = Mathf::InverseLerp(from.time, to.time, time);
    object->transform().SetLocalPosition(Vector3::Lerp(from.position, to.position, share));
    object->transform().SetLocalRotation(
        Quaternion::Slerp(Quaternion::Euler(from.eulerAngles), Quaternion::Euler(to.eulerAngles), share));
}

void PoseTimeline::Key::Describe(Type<Key>& type) {
    type.Field("time", &Key::time, Stored)
        .Field("position", &Key::position, Stored)
        .Field("eulerAngles", &Key::eulerAngles, Stored);
}

void PoseTimeline::Describe(Type<PoseTimeline>& type) {
    type.Extends<SequenceEvent>().Field("keys", &PoseTimeline::_keys, Stored);
}

void PlayClipEvent::FireEvent() {
    const Handle<GameObject> object = affectedObject();
    const Handle<Animation> player = object ? object->GetComponentInChildren<Animation>(true) : nullptr;
    if (player) player->CrossFade(_clip, _fadeLength);
}

void PlayClipEvent::Describe(Type<PlayClipEvent>& type) {
    type.Extends<SequenceEvent>()
        .Field("clip", &PlayClipEvent::_clip, Stored)
        .Field("fadeLength", &PlayClipEvent::_fadeLength, Stored);
}

}  // namespace kavrix
