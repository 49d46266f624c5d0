/*
 * Keeps a player's clips as named states and turns script calls into operations on those states.
 * Calls by name look the state up with FindState; playing by name is a cross-fade of length 0, so
 * both ways of starting end in SwitchTo. Play without a name works out which state holds the
 * default clip, adds one if needed, and then plays by that name. The stored clip list is rebuilt
 * from the states and turned back into them by SetClips.
 */
#include "engine/animation/animation.h"

#include <algorithm>

#include "engine/base/engine_log.h"
#include "engine/base/format.h"
#include "engine/reflect/type.h"

namespace kavrix {

void NamedClip::Describe(Type<NamedClip>& type) {
    type.NativeOnly().Field("name", &NamedClip::name, Stored).Field("clip", &NamedClip::clip, Stored);
}

void Animation::AddClip(AnimationClip& added, const std::string& name) {
    PutState(name.empty() ? added.name() : name, SharedFrom(added));
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const {
    const auto state = FindState(name);
    return state ? state->clip() : nullptr;
}

std::vector<NamedClip> Animation::clips() const {
    std::vector<NamedClip> all;
    for (const auto& state : states()) all.push_back({state->name(), state->clip()});
    return all;
}

// Replaces all states, so playheads and weights are lost. Entries without a clip are skipped, and
// of two entries with the same name the later one wins.
void Animation::SetClips(const std::vector<NamedClip>& clips) {
    RemoveStates();
    for (const NamedClip& entry : clips) {
        if (entry.clip) AddClip(*entry.clip, entry.name);
    }
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
    const auto state = FindState(name);
    if (state) SwitchTo(*state, fadeLength);
    if (!state) EngineLog::Warning(Format("{0} has no animation clip \"{1}\"", this->name(), name));
    return state != nullptr;
}

bool Animation::Play() {
    if (!clip) return false;
    // The search goes by clip, not by name: a default clip added as "run" plays as "run" and gets
    // no second state under its own name.
    const auto found = std::ranges::find(states(), clip, &AnimationState::clip);
    if (found != states().end()) return Play((*found)->name());
    // A clip that has taken its name plays in its place.
    if (!FindState(clip->name())) AddClip(*clip, clip->name());
    return Play(clip->name());
}

void Animation::Stop(std::string_view name) {
    if (const auto state = FindState(name)) StopState(*state);
}

void Animation::Rewind(std::string_view name) {
    if (const auto state = FindState(name)) state->SetTime(0);
}

// Only moves the playheads, without enabling anything. SetTime also makes an event at time 0 due
// again.
void Animation::Rewind() {
    for (const auto& state : states()) state->SetTime(0);
}

bool Animation::IsPlaying(std::string_view name) const {
    const auto state = FindState(name);
    // A state that is fading out stays enabled until its weight reaches 0, so it still counts as
    // playing.
    return state && state->enabled;
}

bool Animation::isPlaying() const { return std::ranges::any_of(states(), &AnimationState::enabled); }

void Animation::OnEnable() {
    ClipPlayer::OnEnable();
    if (playAutomatically && !isPlaying()) Play();
}

// The first setting that is not Default decides: state, clip, player, then Once. With a Default
// state, a Loop clip and a PingPong player, the answer is Loop.
WrapMode Animation::WrapModeOf(const AnimationState& state) const {
    if (state.wrapMode != WrapMode::Default) return state.wrapMode;
    if (const WrapMode own = state.clip()->wrapMode; own != WrapMode::Default) return own;
    return wrapMode == WrapMode::Default ? WrapMode::Once : wrapMode;
}

void Animation::Describe(Type<Animation>& type) {
    // A member pointer carries no default arguments, so the 0.3 below repeats the header's
    // fadeLength and must be kept equal to it.
    type.Extends<ClipPlayer>()
        .Field("clip", &Animation::clip, Script | Stored)
        .Field("playAutomatically", &Animation::playAutomatically, Script | Stored)
        .Field("wrapMode", &Animation::wrapMode, Script | Stored)
        .Property("clips", &Animation::clips, &Animation::SetClips, Stored)
        .Property("states", [](const Animation& player) { return player.states(); })
        .Property("isPlaying", &Animation::isPlaying)
        .Method("AddClip", &Animation::AddClip)
        .Method("RemoveClip", &Animation::RemoveClip)
        .Method("GetClip", &Animation::GetClip)
        .Method("GetClipCount", &Animation::GetClipCount)
        .Method("GetState", &Animation::GetState)
        .Method("Play", Overload<>(&Animation::Play))
        .Method("Play", Overload<std::string_view>(&Animation::Play))
        .Method("CrossFade", &Animation::CrossFade)
        .Defaults(0.3f)
        .Method("Stop", Overload<>(&Animation::Stop))
        .Method("Stop", Overload<std::string_view>(&Animation::Stop))
        .Method("Rewind", Overload<>(&Animation::Rewind))
        .Method("Rewind", Overload<std::string_view>(&Animation::Rewind))
        .Method("IsPlaying", &Animation::IsPlaying);
}

}  // namespace kavrix
