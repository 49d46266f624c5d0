// Blends clips into the objects of one tree. Its player owns it. Paths and members are looked up once for each clip,
// so a pose costs no search and no allocation.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/handle.h"

namespace kavrix {

class AnimationClip;
class Component;
class GameObject;
struct AnimationTrack;
struct MemberInfo;

class PoseMixer {
public:
    // For each track of a clip, the member that it drives; -1 where the tree has none.
    using Binding = std::vector<int>;

    Binding Bind(const AnimationClip& clip, GameObject& root);

    // A pose is the layers from the top down: each gets the weight that those above it have left.
    void Add(const AnimationClip& clip, const Binding& binding, float time, float weight);
    void EndLayer();
    // Weight that is still left goes to the value which the member had when it was first bound. So a member that only
    // the previous pose drove returns to that value.
    void Apply();

    // Asks for the first of the targets, for a walk over many mixers.
    void FetchSoon() const;

private:
    enum class Channel { Position, Rotation, Scale, Member };

    struct Target {
        Handle<Component> component;
        Channel channel = Channel::Member;
        const MemberInfo* member = nullptr;
        bool isRotation = false;
        Vector4 rest;
        Vector4 sum;
        float weight = 0;
        float available = 1;
        bool driven = false;

        void FetchOwnerSoon() const;
        void Accumulate(Vector4 value, float share);
        void Write(Component& owner, Vector4 value) const;
    };

    int FindOrAddTarget(const AnimationTrack& track, GameObject& root);

    std::vector<Target> _targets;
};

}  // namespace kavrix
