/*
 * Moves a factor between 0 and 1 and hands it, shaped by the curve, to `Apply`. `Update` first
 * uses up the delay and gives the rest of the frame to `Advance`, which decides by the style what
 * happens at an end. Being enabled is what keeps a tween running: `Play` turns it on, and arriving
 * without a repeat turns it off.
 */
#include "engine/animation/tweener.h"

#include "engine/base/frame_time.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

template <class Tween>
void DescribeValueTween(Type<Tween>& type) {
    type.template Extends<Tweener>()
        .Field("from", &Tween::from, Stored | Script)
        .Field("to", &Tween::to, Stored | Script)
        .Property("value", &Tween::value, &Tween::SetValue);
}

}  // namespace

// The factor and the time already waited are left as they are, so turning round midway starts from
// the present place.
void Tweener::Play(bool forward) {
    _forward = forward;
    SetEnabled(true);
}

void Tweener::ResetToBeginning() {
    _waited = 0;
    // Going backward, the beginning is 1. The value is applied at once, even while the tween is
    // off.
    SetTweenFactor(_forward ? 0 : 1);
}

void Tweener::SetTweenFactor(float factor) {
    _factor = Mathf::Clamp01(factor);
    Apply(animationCurve.length() == 0 ? _factor : animationCurve.Evaluate(_factor));
}

void Tweener::Update() {
    const float seconds = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    // With a delay of 0.5, of which 0.4 has passed, a frame of 0.25 waits 0.1 and advances by
    // 0.15.
    const float waiting = Mathf::Clamp(delay - _waited, 0, seconds);
    _waited += waiting;
    if (seconds > waiting) Advance(seconds - waiting);
}

void Tweener::Advance(float seconds) {
    const float end = _forward ? 1 : 0;
    const float factor = duration > 0 ? _factor + (_forward ? seconds : -seconds) / duration : end;
    const bool arrived = _forward ? factor >= 1 : factor <= 0;

    if (!arrived) return SetTweenFactor(factor);
    // Going forward 1.25 becomes 0.25, going backward -0.25 becomes 0.75, so the overshoot is not
    // lost.
    if (duration > 0 && style == Style::Loop) return SetTweenFactor(Mathf::Repeat(factor, 1));
    if (duration > 0 && style == Style::PingPong) {
        // An odd number of turns reverses the direction. Forward to 1.25 is one turn: the factor
        // is 0.75 and now falls. Forward to 2.25 is two: the factor is 0.25 and still rises.
        if (Mathf::Repeat(std::abs(factor - end), 2) < 1) _forward = !_forward;
        return SetTweenFactor(Mathf::PingPong(factor, 1));
    }
    SetTweenFactor(end);
    // Turned off before the listeners are called, so that one of them can start the tween again.
    SetEnabled(false);
    onFinished.Invoke();
}

void Tweener::Describe(Type<Tweener>& type) {
    type.Extends<Behaviour>()
        .Field("style", &Tweener::style, Stored | Script)
        .Field("animationCurve", &Tweener::animationCurve, Stored | Script)
        .Field("duration", &Tweener::duration, Stored | Script)
        .Field("delay", &Tweener::delay, Stored | Script)
        .Field("ignoreTimeScale", &Tweener::ignoreTimeScale, Stored | Script)
        .Field("onFinished", &Tweener::onFinished, Script)
        .Property("tweenFactor", &Tweener::tweenFactor, &Tweener::SetTweenFactor)
        .Property("isForward", &Tweener::isForward)
        .Method("Play", &Tweener::Play)
        .Method("PlayForward", &Tweener::PlayForward)
        .Method("PlayReverse", &Tweener::PlayReverse)
        .Method("Toggle", &Tweener::Toggle)
        .Method("ResetToBeginning", &Tweener::ResetToBeginning);
}

float TweenAlpha::value() const {
    if (const auto group = GetComponent<CanvasGroup>()) return group->alpha();
    const auto graphic = GetComponent<Graphic>();
    return graphic ? graphic->color().a : 1;
}

void TweenAlpha::SetValue(float value) {
    // The same order as in `value()`, so that what is read is what is written.
    if (const auto group = GetComponent<CanvasGroup>()) return group->SetAlpha(value);
    if (const auto graphic = GetComponent<Graphic>()) graphic->SetColor(graphic->color().WithAlpha(value));
}

Vector3 TweenPosition::value() const {
    const RectTransform* rect = RectTransform::Of(gameObject());
    return rect ? rect->anchoredPosition3D() : transform().localPosition();
}

void TweenPosition::SetValue(Vector3 value) {
    RectTransform* rect = RectTransform::Of(gameObject());
    rect ? rect->SetAnchoredPosition3D(value) : transform().SetLocalPosition(value);
}

void TweenAlpha::Describe(Type<TweenAlpha>& type) { DescribeValueTween(type); }
void TweenPosition::Describe(Type<TweenPosition>& type) { DescribeValueTween(type); }
void TweenScale::Describe(Type<TweenScale>& type) { DescribeValueTween(type); }

}  // namespace kavrix
