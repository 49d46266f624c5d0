/*
 * Plays a controller's states by name on top of the clip player. CrossFade does the work: it looks
 * the name up in the controller, makes or refreshes the player's state, switches to it and
 * remembers it as current. Play is a cross-fade of 0 seconds, and EnterFirstState plays the first
 * state in the list. The current state is forgotten on disabling and on a change of controller,
 * which is what makes the next entry start afresh.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/base/engine_log.h"
#include "engine/base/format.h"
#include "engine/reflect/type.h"

namespace kavrix {

void AnimatorStateInfo::Describe(Type<AnimatorStateInfo>& type) {
    type.Field("name", &AnimatorStateInfo::name, Script | ReadOnly)
        .Field("length", &AnimatorStateInfo::length, Script | ReadOnly)
        .Field("normalizedTime", &AnimatorStateInfo::normalizedTime, Script | ReadOnly)
        .Field("loop", &AnimatorStateInfo::loop, Script | ReadOnly)
        .Method("IsName", &AnimatorStateInfo::IsName);
}

// The current state is dropped before the first one is entered, so even a state of the same name
// counts as new. While disabled nothing is played; OnEnable enters the first state later.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
    _controller = std::move(controller);
    _current.reset();
    RemoveStates();
    if (isActiveAndEnabled()) EnterFirstState();
}

// Without a live controller the list is empty, so HasState answers false and CrossFade only warns.
std::vector<AnimatorState> Animator::ControllerStates() const {
    return _controller && _controller->alive() ? _controller->GetStates() : std::vector<AnimatorState>();
}

void Animator::EnterFirstState() {
    if (const auto all = ControllerStates(); !all.empty()) Play(all.front().name);
}

void Animator::Play(std::string_view stateName, int layer, std::optional<float> normalizedTime) {
    CrossFade(stateName, 0, layer, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float seconds, int, std::optional<float> normalizedTime) {
    const auto all = ControllerStates();
    const auto found = std::ranges::find(all, stateName, &AnimatorState::name);
    if (found == all.end()) return EngineLog::Warning(Format("{0} has no animator state \"{1}\"", name(), stateName));

    // Clip, speed and wrap mode are taken from the controller at each entry, which overwrites what
    // a script has set on the state.
    AnimationState& state = PutState(found->name, found->clip);
    state.SetSpeed(found->speed);
    state.wrapMode = found->wrapMode;
    SwitchTo(state, seconds);
    // A state that runs backwards starts at its end.
    if (&state != _current.get()) state.SetNormalizedTime(found->speed < 0 ? 1 : 0);
    // An explicit position comes last and so overrides the default start. For a clip of 2 seconds,
    // 0.25 sets the playhead to 0.5.
    if (normalizedTime) state.SetNormalizedTime(*normalizedTime);
    // Assigned only now, because the test above compares with the state that was current before.
    _current = SharedFrom(state);
}

bool Animator::HasState(std::string_view stateName) const {
    return std::ranges::count(ControllerStates(), stateName, &AnimatorState::name) > 0;
}

// Without a current state all fields keep their defaults. The normalized time counts on past 1: 5
// seconds into a clip of 2 gives 2.5.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    if (!_current) return {};
    return {_current->name(), _current->length(), _current->normalizedTime(),
            WrapModeOf(*_current) != WrapMode::ClampForever};
}

void Animator::OnEnable() {
    ClipPlayer::OnEnable();
    // A state played while the animator was disabled is kept.
    if (!_current) EnterFirstState();
}

void Animator::OnDisable() {
    ClipPlayer::OnDisable();
    _current.reset();
}

// Once and Default both become ClampForever, so a clip that does not loop holds its end. An empty
// state has no clip to ask.
WrapMode Animator::WrapModeOf(const AnimationState& state) const {
    const WrapMode mode = state.wrapMode == WrapMode::Default && state.clip() ? state.clip()->wrapMode : state.wrapMode;
    return mode == WrapMode::Loop || mode == WrapMode::PingPong ? mode : WrapMode::ClampForever;
}

void Animator::Describe(Type<Animator>& type) {
    // The stored field fills the controller directly, while the script property goes through the
    // setter and restarts. The defaults stand for the layer and for no given start time.
    type.Extends<ClipPlayer>()
        .Field("controller", &Animator::_controller, Stored)
        .Property("runtimeAnimatorController", &Animator::runtimeAnimatorController,
                  &Animator::SetRuntimeAnimatorController)
        .Method("Play", &Animator::Play)
        .Defaults(-1, nullptr)
        .Method("CrossFade", &Animator::CrossFade)
        .Defaults(-1, nullptr)
        .Method("HasState", &Animator::HasState)
        .Method("GetCurrentAnimatorStateInfo", &Animator::GetCurrentAnimatorStateInfo)
        .Defaults(0);
}

}  // namespace kavrix
