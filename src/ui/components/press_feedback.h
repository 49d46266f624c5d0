// The short tween by which a button shows that it is pressed.
#pragma once

#include "engine/animation/tweener.h"

namespace kavrix {

// Leaves the tween waiting to be played: forward on a press, in reverse on the release.
inline void SetUpPressFeedback(ValueTween<Vector3>& tween, Vector3 released, Vector3 pressed) {
    tween.style = Tweener::Style::Once;
    tween.duration = 0.1f;
    tween.from = released;
    tween.to = pressed;
    tween.SetEnabled(false);
}

// Shows the released look at once.
inline void RewindPressFeedback(Tweener& tween) {
    tween.SetEnabled(false);
    tween.SetTweenFactor(0);
}

}  // namespace kavrix
