/*
 * Moves time along a list of keys and writes the blend to a target. Step spends `_duration` key by
 * key, then hands Apply two neighbouring keys and the share of the way between them; the derived
 * classes turn that into a colour, a fill or a pose. Step relies on its callers having asked
 * CanPlay, which guarantees a target and two keys. The progress animation can swap the usual
 * Update for a coroutine as its driver.
 */
#include "ui/animation/wnd_key_animations.h"

#include <algorithm>

#include "engine/base/frame_time.h"
#include "engine/canvas/image.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

// Being above zero, it also keeps the divisions by a key's duration and by a whole round in Step
// defined.
constexpr float kShortestKey = 0.01f;
constexpr float kLeastColorChange = 0.04f;

}  // namespace

template <class Key, class Target>
void WndKeyAnimation<Key, Target>::SetPathNodes(std::vector<Node> nodes) {
    _pathNodes = std::move(nodes);
    // Keys set from code get the same limits as loaded ones. The call is virtual, so a progress
    // animation clamps its fill amounts here as well.
    OnLoaded();
}

template <class Key, class Target>
void WndKeyAnimation<Key, Target>::OnLoaded() {
    WndAnimation::OnLoaded();
    for (Node& node : _pathNodes) node._duration = AtLeast(node._duration, kShortestKey);
}

template <class Key, class Target>
bool WndKeyAnimation<Key, Target>::Prepare() {
    _curFrame = 0;
    FindTarget(_target);
    // A missing target does not fail the preparation: the component stays, and CanPlay holds it
    // back until a target is set.
    return _pathNodes.size() >= 2;
}

template <class Key, class Target>
void WndKeyAnimation<Key, Target>::Step(float seconds) {
    const int count = static_cast<int>(_pathNodes.size());
    _duration += seconds;
    if (_loop) {
        // Whole rounds go at once: from a very long time a key's duration could be subtracted for ever.
        float round = 0;
        for (const Node& node : _pathNodes) round += node._duration;
        // A whole round leads from any key back to the same key, so `_curFrame` stays right. With
        // keys of 0.1, 0.2 and 0.3 s, 1.45 s become 0.25 s.
        _duration = std::fmod(_duration, round);
        // SetPathNodes may have shortened the list since the last step.
        _curFrame %= count;
    }
    // From key 0 of that example, 0.25 s use up the first key's 0.1 s and leave 0.15 s in the
    // second, so Apply gets t = 0.75.
    while (_curFrame < count && _duration >= _pathNodes[_curFrame]._duration) {
        _duration -= _pathNodes[_curFrame++]._duration;
        if (_loop) _curFrame %= count;
    }

    // Without a loop the last key has no successor, so reaching it is the end. `_curFrame` may
    // even equal `count` by now, and the return keeps it from being used as an index below.
    if (!_loop && _curFrame >= count - 1) {
        _isPlaying = false;
        return Apply(_pathNodes.back(), _pathNodes.back(), 0);
    }
    const Node& from = _pathNodes[_curFrame];
    Apply(from, _pathNodes[(_curFrame + 1) % count], _duration / from._duration);
}

// The header declares these three as extern, and the template's bodies are visible only here:
// another pair of key and target needs a line in both places.
template class WndKeyAnimation<WndColorKey, Graphic>;
template class WndKeyAnimation<WndProgressKey, Image>;
template class WndKeyAnimation<WndTransformKey, Transform>;

void WndColorAnimation::Apply(const Node& from, const Node& to, float t) {
    const Color color = Color::Lerp(from._color, to._color, t);
    const Color change = color - _target->color();
    // The comparison is with the colour the target has now, so small changes add up until they
    // count: in steps of 0.03, the first is skipped and the second, at 0.06, is written.
    if (std::max({std::abs(change.r), std::abs(change.g), std::abs(change.b), std::abs(change.a)}) >
        kLeastColorChange) {
        _target->SetColor(color);
    }
}

void WndColorAnimation::StopAnimation() {
    // A stop can come before Prepare has looked for the target.
    FindTarget(_target);
    _isPlaying = false;
    _curFrame = 0;
    _duration = 0;
    if (_target && !_pathNodes.empty()) _target->SetColor(_pathNodes.front()._color);
}

void WndColorAnimation::Describe(Type<WndColorAnimation>& type) {
    type.Extends<WndAnimation>()
        .NativeOnly()
        .Field("_uiWidget", &WndColorAnimation::_target, Stored)
        .Field("_pathNodes", &WndColorAnimation::_pathNodes, Stored);
}

void WndColorAnimation::DescribeNode(Type<Node>& type) {
    type.NativeOnly().Field("_color", &Node::_color, Stored).Field("_duration", &Node::_duration, Stored);
}

void WndProgressAnimation::Apply(const Node& from, const Node& to, float t) {
    _target->SetFillAmount(Mathf::Lerp(from._fillAmount, to._fillAmount, t));
}

void WndProgressAnimation::StopAnimation() {
    // The flag is cleared first, so a second stop leaves the fill alone. CanPlay ensures that
    // there is a target and a last key.
    if (std::exchange(_isPlaying, false) && CanPlay()) _target->SetFillAmount(_pathNodes.back()._fillAmount);
}

void WndProgressAnimation::Start() {
    WndAnimation::Start();
    if (_usedCoroutine) StartCoroutine(RunUnscaled());
}

void WndProgressAnimation::Update() {
    // Only one driver may call Step, or time would run twice in a frame.
    if (!_usedCoroutine) WndAnimation::Update();
}

Routine WndProgressAnimation::RunUnscaled() {
    while (true) {
        // The routine outlasts each run and idles in between, so a later PlayAnimation needs no
        // new one.
        if (_isPlaying && CanPlay()) Step(Time::unscaledDeltaTime());
        co_await NextFrame();
    }
}

void WndProgressAnimation::OnLoaded() {
    WndKeyAnimation::OnLoaded();
    for (Node& node : _pathNodes) node._fillAmount = Mathf::Clamp01(node._fillAmount);
}

void WndProgressAnimation::Describe(Type<WndProgressAnimation>& type) {
    type.Extends<WndAnimation>()
        .NativeOnly()
        .Field("_uiSprite", &WndProgressAnimation::_target, Stored)
        .Field("_pathNodes", &WndProgressAnimation::_pathNodes, Stored);
}

void WndProgressAnimation::DescribeNode(Type<Node>& type) {
    type.NativeOnly().Field("_fillAmount", &Node::_fillAmount, Stored).Field("_duration", &Node::_duration, Stored);
}

void WndTransformAnimation::Apply(const Node& from, const Node& to, float t) {
    // The choice covers scale as well as position; rotations have their own pair of functions.
    const auto blend = _spherical ? Vector3::Slerp : Vector3::Lerp;
    const auto turn = _spherical ? Quaternion::Slerp : Quaternion::Lerp;
    if (appliedPosition()) _target->SetLocalPosition(blend(from._position, to._position, t));
    if (appliedRotate()) _target->SetLocalRotation(turn(from._rotation, to._rotation, t));
    if (appliedScale()) _target->SetLocalScale(blend(from._scale, to._scale, t));
}

void WndTransformAnimation::StopAnimation() {
    if (!std::exchange(_isPlaying, false) || !CanPlay()) return;
    const Node& last = _pathNodes.back();
    _target->SetLocalPose(last._position, last._rotation, last._scale);
}

void WndTransformAnimation::Describe(Type<WndTransformAnimation>& type) {
    type.Extends<WndAnimation>()
        .NativeOnly()
        .Field("_applyTrans", &WndTransformAnimation::_target, Stored)
        .Field("_spherical", &WndTransformAnimation::_spherical, Stored)
        .Field("_pathNodes", &WndTransformAnimation::_pathNodes, Stored)
        .Field("_state", &WndTransformAnimation::_state, Stored);
}

void WndTransformAnimation::DescribeNode(Type<Node>& type) {
    // `eulerAngles` holds nothing of its own: reading converts `_rotation`, and writing replaces
    // it.
    type.NativeOnly()
        .Field("_position", &Node::_position, Stored)
        .Field("_scale", &Node::_scale, Stored)
        .Field("_rotation", &Node::_rotation, Stored)
        .Field("_duration", &Node::_duration, Stored)
        .Property(
            "eulerAngles", [](const Node& node) { return node._rotation.eulerAngles(); },
            [](Node& node, Vector3 angles) { node._rotation = Quaternion::Euler(angles); }, Authored);
}

}  // namespace kavrix
