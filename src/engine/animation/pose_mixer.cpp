/*
 * Gathers weighted samples of clips for each animated member and writes one blended value to each.
 * `Bind` turns a clip's tracks into indices of shared targets, `Add` puts samples into those
 * targets, `EndLayer` works out what weight is left for the layers below, and `Apply` writes the
 * result and empties the targets for the next pose. So the order is `Bind` once for a clip, then
 * for each pose the `Add` calls from the top layer down with `EndLayer` between layers, and
 * `Apply` last.
 */
#include "engine/animation/pose_mixer.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/base/prefetch.h"
#include "engine/reflect/class_info.h"
#include "engine/scene/game_object.h"

namespace kavrix {
namespace {

Vector4 Widen(bool flag) { return {flag ? 1.f : 0.f}; }
Vector4 Widen(float number) { return {number}; }
Vector4 Widen(Vector2 v) { return {v.x, v.y}; }
Vector4 Widen(Vector3 v) { return {v.x, v.y, v.z}; }
Vector4 Widen(Vector4 v) { return v; }
Vector4 Widen(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
Vector4 Widen(Color c) { return {c.r, c.g, c.b, c.a}; }

template <class T>
T Narrow(Vector4 v) {
    if constexpr (std::is_same_v<T, bool>)
        return v.x >= 0.5f;
    else if constexpr (std::is_same_v<T, float>)
        return v.x;
    else if constexpr (std::is_same_v<T, Vector2>)
        return {v.x, v.y};
    else if constexpr (std::is_same_v<T, Vector3>)
        return v.xyz();
    else
        return {v.x, v.y, v.z, v.w};
}

// Calls `use` with a value of the member's type; false for a type that cannot be animated.
template <class Use>
bool WithValueOf(const MemberInfo& member, Use use) {
    // The chain stops at the first type that matches, so `use` runs at most once. The value only
    // carries the type; callers overwrite it or ignore it.
    const auto tryAs = [&]<class T>(T value) { return member.type == &TypeOf<T>() && (use(value), true); };
    return tryAs(0.f) || tryAs(Vector2()) || tryAs(Vector3()) || tryAs(Color()) || tryAs(false) || tryAs(Vector4()) ||
           tryAs(Quaternion());
}

Component* FindOwner(const AnimationTrack& track, GameObject& root) {
    Transform* transform = root.transform().Find(track.path).get();
    if (!transform || track.component.empty()) return transform;
    const ClassInfo* wanted = FindClass(track.component);
    for (const auto& component : transform->gameObject().components()) {
        // The first component of the wanted class or of one derived from it is taken. An unknown
        // class name matches nothing, and its track stays unbound.
        if (wanted && component->GetClass().IsA(*wanted)) return component.get();
    }
    return nullptr;
}

// Clips are content, and so may set what scripts may.
const MemberInfo* FindAnimatable(const Component& owner, std::string_view name) {
    const MemberInfo* member = owner.GetClass().FindMember(name, Script);
    const bool settable = member && !member->isStatic && !(member->use & ReadOnly) && member->writable();
    // `Read` and `Write` pass a bare pointer to one value, so the type that is written must be the
    // type that is read.
    return settable && member->type == &member->writtenType() && WithValueOf(*member, [](auto) {}) ? member : nullptr;
}

}  // namespace

PoseMixer::Binding PoseMixer::Bind(const AnimationClip& clip, GameObject& root) {
    Binding binding;
    // A track without a target still gets its -1, because `Add` pairs tracks and binding by
    // position.
    for (const AnimationTrack& track : clip.tracks()) binding.push_back(FindOrAddTarget(track, root));
    return binding;
}

int PoseMixer::FindOrAddTarget(const AnimationTrack& track, GameObject& root) {
    Component* owner = FindOwner(track, root);
    const MemberInfo* member = owner ? FindAnimatable(*owner, track.property) : nullptr;
    if (!member) return -1;
    const auto known = std::ranges::find_if(
        _targets, [&](const Target& target) { return target.member == member && target.component == owner; });
    // Clips that drive the same member meet in one target, which is what blends them. Its `rest`
    // stays the value from the first binding.
    if (known != _targets.end()) return static_cast<int>(known - _targets.begin());

    Target target{.component = owner, .member = member, .isRotation = member->type == &TypeOf<Quaternion>()};
    if (owner == &owner->transform()) {
        if (track.property == "localPosition") target.channel = Channel::Position;
        if (track.property == "localRotation") target.channel = Channel::Rotation;
        if (track.property == "localScale") target.channel = Channel::Scale;
    }
    WithValueOf(*member, [&](auto value) {
        member->Read(static_cast<Object*>(owner), &value);
        target.rest = Widen(value);
    });
    _targets.push_back(target);
    return static_cast<int>(_targets.size()) - 1;
}

void PoseMixer::Add(const AnimationClip& clip, const Binding& binding, float time, float weight) {
    const auto& tracks = clip.tracks();
    for (std::size_t i = 0, count = std::min(tracks.size(), binding.size()); i < count; ++i) {
        if (binding[i] < 0) continue;
        Target& target = _targets[binding[i]];
        // `available` does not change within a layer, so the order of its clips does not alter
        // their shares. If the layers above took 0.75, a clip of weight 1 adds 0.25 here.
        const float share = weight * target.available;
        if (share > 0) target.Accumulate(tracks[i].Evaluate(time, target.isRotation), share);
    }
}

void PoseMixer::EndLayer() {
    // `weight` is the sum over all layers so far; it may exceed 1, and then nothing is left.
    for (Target& target : _targets) target.available = std::max(1 - target.weight, 0.f);
}

// By index and from a copy: a member's setter may call back into the player.
void PoseMixer::Apply() {
    constexpr std::size_t kFetchAhead = 4;
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        if (i + kFetchAhead < _targets.size()) _targets[i + kFetchAhead].FetchOwnerSoon();
        Target& kept = _targets[i];
        Target target = kept;
        // The target is made ready for the next pose before anything is written, so a setter that
        // calls back finds it already reset. The old `driven` lives on in the copy.
        kept.sum = {};
        kept.weight = 0;
        kept.available = 1;
        kept.driven = target.weight > 0;

        Component* owner = target.component.get();
        if (!owner || (!kept.driven && !target.driven)) continue;
        // A weight of 0.25 is filled up with 0.75 of the rest value. A sum above 1, such as 1.5,
        // is instead brought back by the division below, which therefore never divides by zero.
        if (target.weight < 1) target.Accumulate(target.rest, 1 - target.weight);
        target.Write(*owner, target.sum / target.weight);
    }
}

void PoseMixer::FetchSoon() const {
    kavrix::FetchSoon(_targets.data(), std::min<std::size_t>(_targets.size() * sizeof(Target), 4 * 64));
}

void PoseMixer::Target::FetchOwnerSoon() const {
    const Component* owner = component.get();
    // The cast holds because the three transform channels are set only when the owner is its
    // object's own transform.
    if (owner && channel != Channel::Member) static_cast<const Transform*>(owner)->Prefetch();
}

void PoseMixer::Target::Accumulate(Vector4 value, float share) {
    // A rotation and its negative are the same turn, and must not cancel out.
    const bool opposed = isRotation && Vector4::Dot(sum, value) < 0;
    // Half of (0, 0, 0, 1) and half of (0, 0, 0, -1) would add up to zero; with the sign turned
    // they give (0, 0, 0, 1). The weight grows by the unsigned share either way.
    sum = sum + value * (opposed ? -share : share);
    weight += share;
}

void PoseMixer::Target::Write(Component& owner, Vector4 value) const {
    switch (channel) {
        case Channel::Position: return static_cast<Transform&>(owner).SetLocalPosition(value.xyz());
        case Channel::Rotation: return static_cast<Transform&>(owner).SetLocalRotation(Narrow<Quaternion>(value));
        case Channel::Scale: return static_cast<Transform&>(owner).SetLocalScale(value.xyz());
        case Channel::Member: break;
    }
    WithValueOf(*member, [&]<class T>(T narrowed) {
        narrowed = Narrow<T>(value);
        member->Write(static_cast<Object*>(&owner), &narrowed);
    });
}

}  // namespace kavrix
