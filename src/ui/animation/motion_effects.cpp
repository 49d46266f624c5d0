/*
 * Drives simple motion from the component callbacks: tweens are rewound and played on enabling,
 * curtains follow a flag, and an object is moved by velocity and acceleration. The components
 * share no state, and each keeps what it needs between frames in its own fields.
 */
#include "ui/animation/motion_effects.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "engine/base/frame_time.h"
#include "engine/base/random.h"
#include "engine/reflect/type.h"

namespace kavrix {

void TweenReplayer::Reset() {
    tweeners = GetComponentsInChildren<Tweener>();
    SortByDelay();
}

// Of several tweens of one value, the one that plays first is rewound last, and so shows its beginning.
void TweenReplayer::SortByDelay() {
    // Delays of 0, 0.5 and 0.2 are put in the order 0.5, 0.2, 0. Missing tweens and negative
    // delays count as 0. The list must exist by now, which both callers see to.
    std::ranges::stable_sort(*tweeners, std::greater(),
                             [](Handle<Tweener> tween) { return tween && tween->delay > 0 ? tween->delay : 0; });
}

void TweenReplayer::OnEnable() {
    // Only an absent list disables the component; an empty one leaves it enabled with nothing to
    // play.
    if (!tweeners) return SetEnabled(false);
    SortByDelay();
    for (const Handle<Tweener> tween : *tweeners) {
        if (!tween) continue;
        // In this order, since the beginning is that of the present direction.
        tween->PlayForward();
        tween->ResetToBeginning();
    }
}

void TweenReplayer::Describe(Type<TweenReplayer>& type) {
    type.Extends<Behaviour>().NativeOnly().Field("tweeners", &TweenReplayer::tweeners, Stored);
}

void CurtainController::PlayAnimation() {
    // Noted before playing, so LateUpdate doesn't start the same state again.
    _check = open;
    for (const Handle<Animator> animator : curtain) {
        if (animator) animator->Play(open ? "open" : "close");
    }
}

void CurtainController::LateUpdate() {
    if (_check != open) PlayAnimation();
}

void CurtainController::Describe(Type<CurtainController>& type) {
    type.Extends<Behaviour>()
        .Field("open", &CurtainController::open, Stored | Script)
        .Field("curtain", &CurtainController::curtain, Stored | Script)
        .Method("PlayAnimation", &CurtainController::PlayAnimation);
}

void ItemAnimation::Describe(Type<ItemAnimation>& type) {
    type.Extends<Behaviour>().Method("OnAnimationEnd", &ItemAnimation::OnAnimationEnd);
}

void UIMove::Throw() {
    // Each axis is drawn separately, so the direction varies as well as the speed.
    for (const int axis : {0, 1}) _moveVelocity[axis] = Random::Range(InitVelocityMax[axis], InitVelocityMin[axis]);
    transform().SetLocalPosition(Vector3::zero());
}

void UIMove::Reset() {
    Throw();
    _curTime = 0;
}

void UIMove::Update() {
    const float seconds = Time::deltaTime();
    _curTime += seconds;
    // With a PlayTime of 1 and frames of 0.4 seconds, the object moves at 0.4 and 0.8 and stays
    // put from 1.2 on, until Reset sets the time back.
    if (PlayTime != 0 && _curTime > PlayTime) return;
    // The velocity changes first, so the acceleration already counts in this frame's step.
    _moveVelocity += Acceleration * seconds;
    transform().SetLocalPosition(transform().localPosition() + ToVector3(_moveVelocity * seconds));
}

void UIMove::Describe(Type<UIMove>& type) {
    type.Extends<Behaviour>()
        .Field("InitVelocityMax", &UIMove::InitVelocityMax, Stored | Script)
        .Field("InitVelocityMin", &UIMove::InitVelocityMin, Stored | Script)
        .Field("Acceleration", &UIMove::Acceleration, Stored | Script)
        .Field("PlayTime", &UIMove::PlayTime, Stored | Script)
        .Method("Reset", &UIMove::Reset);
}

}  // namespace kavrix
