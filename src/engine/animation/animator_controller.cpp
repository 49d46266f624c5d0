/*
 * Works out which clips a controller's states play, and lets one controller stand on another.
 * GetStates is the single source: the clip list is derived from it, and an override controller
 * answers it with its base's states after exchanging their clips by name. Chains of overrides
 * therefore resolve recursively, from the innermost base outwards, and rely on
 * SetRuntimeAnimatorController to keep circles out.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "engine/reflect/type.h"

namespace kavrix {
namespace {

constexpr int kLongestOverrideChain = 64;

}  // namespace

void AnimatorState::Describe(Type<AnimatorState>& type) {
    type.NativeOnly()
        .Field("name", &AnimatorState::name, Stored)
        .Field("clip", &AnimatorState::clip, Stored)
        .Field("speed", &AnimatorState::speed, Stored)
        .Field("wrapMode", &AnimatorState::wrapMode, Stored);
}

// A clip that two states share is listed twice. For an override controller the virtual GetStates
// has already put the exchanged clips in.
std::vector<std::shared_ptr<AnimationClip>> RuntimeAnimatorController::animationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> clips;
    for (const AnimatorState& state : GetStates()) {
        if (state.clip) clips.push_back(state.clip);
    }
    return clips;
}

void RuntimeAnimatorController::Describe(Type<RuntimeAnimatorController>& type) {
    type.Extends<DataAsset>().Property("animationClips", &RuntimeAnimatorController::animationClips);
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
    type.Extends<RuntimeAnimatorController>().Field("states", &AnimatorController::states, Stored);
}

void AnimatorOverrideController::Override::Describe(Type<Override>& type) {
    type.NativeOnly().Field("name", &Override::name, Stored).Field("clip", &Override::clip, Stored);
}

void AnimatorOverrideController::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> base) {
    int length = 0;
    // The walk starts at the new base, so a chain of 64 controllers passes and the 65th throws.
    // The bound also ends the walk in a circle that does not contain this controller. `_base` is
    // set only afterwards, so a throw leaves the old one in place.
    for (const RuntimeAnimatorController* each = base.get(); each;) {
        if (each == this || ++length > kLongestOverrideChain) {
            throw std::invalid_argument("the chain of override controllers leads in a circle, or is too long");
        }
        const auto* link = dynamic_cast<const AnimatorOverrideController*>(each);
        each = link ? link->_base.get() : nullptr;
    }
    _base = std::move(base);
}

void AnimatorOverrideController::SetClip(const std::string& clipName, std::shared_ptr<AnimationClip> clip) {
    std::erase_if(_overrides, [&](const Override& entry) { return entry.name == clipName; });
    if (clip) _overrides.push_back({clipName, std::move(clip)});
}

// Names are those the base shows after its own overrides. If the base exchanges "run" for a clip
// named "sprint", this controller must be asked for "sprint".
std::shared_ptr<AnimationClip> AnimatorOverrideController::GetClip(std::string_view clipName) const {
    if (!_base) return nullptr;
    const auto clips = _base->animationClips();
    const auto found = std::ranges::find(clips, clipName, &AnimationClip::name);
    return found == clips.end() ? nullptr : Overridden(*found);
}

std::shared_ptr<AnimationClip> AnimatorOverrideController::Overridden(
    const std::shared_ptr<AnimationClip>& clip) const {
    // A null clip skips the search, and an entry without a clip leaves the original playing.
    const auto found = clip ? std::ranges::find(_overrides, clip->name(), &Override::name) : _overrides.end();
    return found != _overrides.end() && found->clip ? found->clip : clip;
}

std::vector<AnimatorState> AnimatorOverrideController::GetStates() const {
    if (!_base) return {};
    std::vector<AnimatorState> states = _base->GetStates();
    for (AnimatorState& state : states) state.clip = Overridden(state.clip);
    return states;
}

void AnimatorOverrideController::Describe(Type<AnimatorOverrideController>& type) {
    using Self = AnimatorOverrideController;
    type.Extends<RuntimeAnimatorController>()
        .Constructor<>()
        .Field("overrides", &Self::_overrides, Stored)
        .Property("runtimeAnimatorController", &Self::runtimeAnimatorController, &Self::SetRuntimeAnimatorController,
                  Script | Stored)
        .Method("SetClip", &Self::SetClip)
        .Method("GetClip", &Self::GetClip);
}

}  // namespace kavrix
