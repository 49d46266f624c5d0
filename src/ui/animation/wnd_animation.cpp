/*
 * Runs the life cycle that the animations share. The first Start or play calls Prepare, which
 * lifts `_curFrame` from -1; after that, Update hands the frame time to Step while the animation
 * is playing and able to.
 */
#include "ui/animation/wnd_animation.h"

#include <cmath>

#include "engine/base/frame_time.h"
#include "engine/reflect/type.h"

namespace kavrix {

float WndAnimation::AtLeast(float value, float least) { return std::isfinite(value) && value > least ? value : least; }

void WndAnimation::InitAnimation() {
    const bool playable = Prepare();
    _isPlaying = playable && _auto;
    if (!playable) return Destroy(this);
    // So that an automatic animation is never seen as it was authored.
    Update();
}

void WndAnimation::Start() {
    if (_curFrame < 0) InitAnimation();
}

void WndAnimation::Update() {
    if (_isPlaying && CanPlay()) Step(Time::deltaTime());
}

void WndAnimation::PlayAnimation() {
    if (_curFrame < 0 || PreparesForEveryPlay()) InitAnimation();
    // With `_auto`, InitAnimation has just started it, so it returns here and keeps the frame that
    // Prepare chose instead of rewinding.
    if (_isPlaying || !CanPlay()) return;
    _isPlaying = true;
    Rewind();
}

void WndAnimation::Rewind() {
    _curFrame = 0;
    // The skip serves one play: with 0.5 set, this play begins half a second in and the next at 0.
    _duration = std::exchange(_onceDuration, 0);
}

void WndAnimation::OnLoaded() {
    SetOnceDuration(_onceDuration);
    SetDuration(_duration);
}

void WndAnimation::Describe(Type<WndAnimation>& type) {
    type.Extends<Behaviour>()
        .NativeOnly()
        .Field("_auto", &WndAnimation::_auto, Stored)
        .Field("_loop", &WndAnimation::_loop, Stored)
        .Field("_onceDuration", &WndAnimation::_onceDuration, Stored)
        .Field("_duration", &WndAnimation::_duration, Stored)
        .Field("_usedCoroutine", &WndAnimation::_usedCoroutine, Stored);
}

}  // namespace kavrix
