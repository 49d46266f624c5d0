/*
 * Moves one clip's playhead and weight between stopped, playing and fading. Start and Stop switch
 * the state, while FadeTo sets a target that AdvanceFade approaches step by step. A fade that
 * arrives goes back through FadeTo with no time left, so finished and immediate changes share one
 * path.
 */
#include "engine/animation/animation_state.h"

#include <algorithm>

#include "engine/reflect/type.h"

namespace kavrix {
namespace {

// The double playhead can outgrow a float, and converting such a number would be undefined.
float Saturate(double number) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(number, -kLargest, kLargest));
}

}  // namespace

AnimationState::AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
    : _name(std::move(name)), _clip(std::move(clip)) {}

void AnimationState::SetClip(std::shared_ptr<AnimationClip> clip) {
    // The binding was made for the old clip; setting the same clip again keeps it.
    if (clip != _clip) _binding.reset();
    _clip = std::move(clip);
}

float AnimationState::time() const { return Saturate(_time); }

float AnimationState::normalizedTime() const { return length() > 0 ? Saturate(_time / length()) : 0; }

void AnimationState::SetTime(float seconds) {
    if (!std::isfinite(seconds)) return;
    _time = seconds;
    _justStarted = true;
    _ended = false;
}

void AnimationState::SetSpeed(float speed) {
    if (std::isfinite(speed)) _speed = speed;
}

void AnimationState::SetWeight(float weight) {
    if (!std::isfinite(weight)) return;
    _weight = Mathf::Clamp01(weight);
    _fadeLeft = 0;
}

// A state that has ended restarts at 0, and a disabled one keeps its playhead but comes in from
// weight 0. One that is running stays as it is. The flags are read before they are changed.
void AnimationState::Start() {
    if (_ended) _time = 0;
    if (!enabled || _ended) _justStarted = true;
    if (!enabled) _weight = 0;
    enabled = true;
    _ended = false;
}

void AnimationState::Stop() {
    enabled = _ended = false;
    _time = _weight = _fadeLeft = 0;
}

void AnimationState::FadeTo(float weight, float seconds) {
    // Scripts repeat their cross-fade every frame; starting over each time would never get there.
    if (_fadeLeft > 0 && _targetWeight == weight && _fadeLeft <= seconds) return;
    _targetWeight = weight;
    _fadeLeft = seconds;
    if (seconds > 0 && std::isfinite(seconds)) return;
    SetWeight(weight);
    if (weight == 0) Stop();
}

void AnimationState::AdvanceFade(float seconds) {
    if (_fadeLeft <= 0) return;
    // With 0 seconds the early return in FadeTo cannot apply, so the target is set, and a target
    // of 0 stops the state.
    if (seconds >= _fadeLeft) return FadeTo(_targetWeight, 0);
    // Dividing by the time left keeps the fade even: from 0 to 1 with 0.4 left, steps of 0.1 give
    // 0.25, then 0.5.
    _weight = Mathf::Lerp(_weight, _targetWeight, seconds / _fadeLeft);
    _fadeLeft -= seconds;
}

void AnimationState::Describe(Type<AnimationState>& type) {
    type.Extends<Object>()
        .Field("enabled", &AnimationState::enabled, Script)
        .Field("layer", &AnimationState::layer, Script)
        .Field("wrapMode", &AnimationState::wrapMode, Script)
        .Property("name", &AnimationState::name)
        .Property("clip", &AnimationState::clip)
        .Property("length", &AnimationState::length)
        .Property("time", &AnimationState::time, &AnimationState::SetTime)
        .Property("normalizedTime", &AnimationState::normalizedTime, &AnimationState::SetNormalizedTime)
        .Property("speed", &AnimationState::speed, &AnimationState::SetSpeed)
        .Property("weight", &AnimationState::weight, &AnimationState::SetWeight);
}

}  // namespace kavrix
