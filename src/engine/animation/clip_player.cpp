/*
 * Moves the playheads of all running players once a frame, blends their enabled states into a pose
 * and sends the clip events that were passed. One System drives the players; for each, Step
 * advances the states, samples or postpones the pose, stops the states that ended and only then
 * sends events. A pose may be left out while no skinned renderer is visible, which `_poseIsLate`
 * records so that CatchUp can make up for it. Bindings and the list of skins are looked up on
 * demand and kept until something clears them.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>

#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/base/engine_log.h"
#include "engine/base/frame_hook.h"
#include "engine/base/frame_time.h"
#include "engine/base/prefetch.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"

namespace kavrix {
namespace {

// An unseen player still poses this often, so that a clip can carry its mesh into view.
constexpr unsigned kFramesBetweenUnseenPoses = 64;

// The stretch of time that a playhead has run over, in either direction.
struct Sweep {
    double from;
    double to;
    bool includesStart;

    bool Passes(double moment) const {
        // The start was the end of the previous sweep and was counted there. With steps 0 to 0.5
        // and 0.5 to 1, an event at 0.5 passes in the first only; one at 0 passes only because the
        // first sweep includes its start.
        if (moment == from) return includesStart;
        return moment >= std::min(from, to) && moment <= std::max(from, to);
    }
    // A moment that comes back every `period`.
    bool Passes(double moment, double period) const {
        // Takes the first return at or after the lower end. Where that is the excluded start, the
        // next may still lie inside: with period 1, moment 0 and a sweep from 1 to 2.2, 1 is
        // refused and 2 passes. However many rounds a sweep covers, the answer is a single yes.
        const double first = moment + std::ceil((std::min(from, to) - moment) / period) * period;
        return Passes(first) || Passes(first + period);
    }
    bool Passes(double moment, double length, WrapMode mode) const {
        if (length > 0 && mode == WrapMode::Loop) {
            // The end of the round before the first is not part of the sweep.
            return Sweep{from, to, includesStart && moment < length}.Passes(moment, length);
        }
        // A round trip lasts twice the length and meets the moment once each way. With length 2
        // and an event at 0.5, the period is 4 and the moments are 0.5 and 3.5, the latter being
        // -0.5 one period on.
        if (length > 0 && mode == WrapMode::PingPong) return Passes(moment, 2 * length) || Passes(-moment, 2 * length);
        return Passes(moment);
    }
};

}  // namespace

class ClipPlayer::System {
    void Step() {
        // Without a camera nothing is seen, yet the scripts may well ask where a bone is.
        const bool mayCull = !Census<Camera>::All().empty();
        const auto frame = static_cast<unsigned>(Time::frameCount());
        const float seconds = Time::deltaTime();
        _players = Census<ClipPlayer>::All();
        for (std::size_t i = 0; i < _players.size(); ++i) {
            // A crowd's players, their states and the targets of their poses lie all over memory.
            PrefetchComponents<8>(_players, i);
            if (i + 2 < _players.size()) _players[i + 2]->FetchPoseSoon();
            ClipPlayer* player = _players[i];
            // An event sent by an earlier player in this loop may have switched this one off,
            // while the copied list still holds it.
            if (!player->isActiveAndEnabled()) continue;
            // The slot spreads the unseen poses over the frames: slot 5 has its turn in frames 59,
            // 123 and so on.
            const bool isItsTurn = (frame + player->objectId().slot) % kFramesBetweenUnseenPoses == 0;
            Guarded("Animation", [&] { player->Step(seconds, mayCull && !isItsTurn); });
        }
    }

    std::vector<ClipPlayer*> _players;  // a copy, because an event may add and remove players
    FrameHook _hook{FramePhase::Animation, "Animation", [this] { Step(); }};
};

// Children may have come or gone while the player was off, so the skins are gathered anew.
void ClipPlayer::OnEnable() {
    PerRun<System>();
    _running.Join(*this);
    _skinsKnown = false;
}

void ClipPlayer::OnDisable() {
    _running.Leave();
    StopStates();
}

void ClipPlayer::FetchPoseSoon() const {
    for (const auto& state : _states) FetchSoon(state.get(), sizeof(AnimationState));
    _mixer.FetchSoon();
}

void ClipPlayer::SetSpeed(float speed) {
    // A NaN would spread into every playhead it is added to, so such values leave the old speed.
    // Zero and negative speeds are accepted.
    if (std::isfinite(speed)) _speed = speed;
}

std::shared_ptr<AnimationState> ClipPlayer::FindState(std::string_view name) const {
    const auto found = std::ranges::find(_states, name, &AnimationState::name);
    return found == _states.end() ? nullptr : *found;
}

AnimationState& ClipPlayer::PutState(const std::string& name, std::shared_ptr<AnimationClip> clip) {
    const auto known = FindState(name);
    // States are allocated one by one, so the returned reference outlives growth of the list, but
    // not the removal of its state.
    if (!known) return *_states.emplace_back(std::make_shared<AnimationState>(name, std::move(clip)));
    known->SetClip(std::move(clip));
    return *known;
}

void ClipPlayer::RemoveState(std::string_view name) {
    if (const auto state = FindState(name)) std::erase(_states, state);
}

void ClipPlayer::RemoveStates() { _states.clear(); }

void ClipPlayer::SwitchTo(AnimationState& state, float fadeSeconds) {
    if (!state.enabled) _skinsKnown = false;
    for (const auto& other : _states) {
        if (other.get() != &state && other->enabled && other->layer == state.layer) other->FadeTo(0, fadeSeconds);
    }
    state.Start();
    state.FadeTo(1, fadeSeconds);
}

void ClipPlayer::StopStates() {
    for (const auto& state : _states) state->Stop();
}

void ClipPlayer::Step(float seconds, bool mayCull) {
    bool playing = false;
    bool ending = false;
    for (const auto& each : _states) {
        AnimationState& state = *each;
        if (!state.enabled) continue;
        Advance(state, seconds * _speed);
        playing = true;
        ending |= state._ended;
    }
    // With nothing enabled the objects keep the pose they have.
    if (!playing) return;

    // The last pose of a clip is the one that stays.
    _poseIsLate = mayCull && !ending && cullingType == AnimationCullingType::BasedOnRenderers && !IsSeen();
    if (!_poseIsLate) Sample();
    // Stopping waits until after Sample, which takes only enabled states; otherwise the final pose
    // would be lost.
    for (std::size_t i = 0; ending && i < _states.size(); ++i) {
        if (_states[i]->_ended) _states[i]->Stop();
    }
    // Events go last because a handler may change the states or disable the player, which would
    // disturb the loops above.
    if (!_dueEvents.empty()) SendEvents();
}

void ClipPlayer::Advance(AnimationState& state, float seconds) {
    const WrapMode mode = WrapModeOf(state);
    const float length = state.length();
    const double step = static_cast<double>(seconds) * state._speed;
    const Sweep run{state._time, state._time + step, std::exchange(state._justStarted, false)};
    // The playhead is not wrapped here, so a looping state's time keeps growing. Sweep copes with
    // the rounds, and MixLayer wraps the time for the pose.
    state._time = run.to;
    // Only Once ends, at 0 when running backwards and at the length when running forwards. A step
    // of zero ends nothing.
    state._ended = mode == WrapMode::Once && (step < 0 ? run.to <= 0 : step > 0 && run.to >= length);

    if (const AnimationClip* clip = state._clip.get(); clip && !clip->events().empty()) {
        for (const AnimationEvent& event : clip->events()) {
            if (run.Passes(event.time, length, mode)) _dueEvents.push_back(event);
        }
    }
    // Fades go forward even when the speed is negative.
    state.AdvanceFade(std::abs(seconds));
}

void ClipPlayer::SendEvents() {
    // The list is taken out first, so events that fall due during a handler cannot change the one
    // being walked. A handler may also destroy this player, hence the check before each message.
    for (const AnimationEvent& event : std::exchange(_dueEvents, {})) {
        if (alive()) gameObject().SendMessage(event.functionName, event.stringParameter);
    }
}

bool ClipPlayer::IsSeen() {
    if (!_skinsKnown) {
        const auto skins = GetComponentsInChildren<SkinnedMeshRenderer>(true);
        _skins.assign(skins.begin(), skins.end());
        _skinsKnown = true;
    }
    bool hasSkin = false;
    for (const Handle<Renderer>& handle : _skins) {
        const Renderer* skin = handle.get();
        if (skin && skin->isVisible()) return true;
        hasSkin |= skin && skin->isActiveAndEnabled();
    }
    // Without an active skin there is nothing to judge by, so the player counts as seen and keeps
    // posing.
    return !hasSkin;
}

void ClipPlayer::CatchUp(const GameObject& object) {
    for (const Handle<ClipPlayer>& player : object.GetComponentsInParent<ClipPlayer>()) {
        if (!player || !player->_poseIsLate) continue;
        player->_skinsKnown = false;
        player->Sample();
    }
}

void ClipPlayer::Sample() {
    _poseIsLate = false;
    std::optional<int> mixed;
    // Each round picks the highest layer below the one just mixed; an empty optional compares less
    // than any number. Layers 0, 2, 2 and 5 are mixed as 5, 2, 0. EndLayer falls between layers,
    // not after the last.
    while (true) {
        std::optional<int> next;
        for (const auto& state : _states) {
            if (state->enabled && (!mixed || state->layer < *mixed) && next < state->layer) next = state->layer;
        }
        if (!next) break;
        if (mixed) _mixer.EndLayer();
        MixLayer(*next);
        mixed = next;
    }
    if (mixed) _mixer.Apply();
}

void ClipPlayer::MixLayer(int layer) {
    const auto takesPart = [layer](const AnimationState& state) { return state.enabled && state.layer == layer; };
    // Weights are scaled down only when they add up to more than 1: 1 and 0.5 become about 0.67
    // and 0.33, while a lone 0.25 stays. A state without a clip still counts in the total.
    float total = 0;
    for (const auto& state : _states) total += takesPart(*state) ? state->_weight : 0;

    for (const auto& each : _states) {
        AnimationState& state = *each;
        if (!takesPart(state) || !state._clip) continue;
        // The paths are looked up once and the binding is kept for later frames, until Rebind
        // clears it.
        if (!state._binding) state._binding = _mixer.Bind(*state._clip, gameObject());
        const float time = WrapTime(state._time, state.length(), WrapModeOf(state));
        _mixer.Add(*state._clip, *state._binding, time, state._weight / std::max(total, 1.f));
    }
}

void ClipPlayer::Rebind() {
    for (const auto& state : _states) state->_binding.reset();
    _skinsKnown = false;
}

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    type.Extends<Behaviour>()
        .Field("cullingType", &ClipPlayer::cullingType, Script | Stored)
        .Property("speed", &ClipPlayer::speed, &ClipPlayer::SetSpeed, Script | Stored)
        .Method("Sample", &ClipPlayer::Sample)
        .Method("Rebind", &ClipPlayer::Rebind);
}

}  // namespace kavrix
