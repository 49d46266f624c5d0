// One named clip of a player, with its playhead and its share of the pose. The player owns it; whoever else keeps it
// may go on using it harmlessly after the player is gone.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/pose_mixer.h"

namespace kavrix {

class AnimationState : public Object {
public:
    AnimationState(std::string name, std::shared_ptr<AnimationClip> clip);

    const std::string& name() const { return _name; }
    // Null for an animator's empty state.
    const std::shared_ptr<AnimationClip>& clip() const { return _clip; }
    // The playhead and the settings stay.
    void SetClip(std::shared_ptr<AnimationClip> clip);
    float length() const { return _clip ? _clip->length() : 0; }

    // It counts on past the end of the clip. Numbers that are not finite are ignored by all setters.
    float time() const;
    void SetTime(float seconds);
    float normalizedTime() const;
    void SetNormalizedTime(float share) { SetTime(share * length()); }
    float speed() const { return _speed; }
    void SetSpeed(float speed);
    // From 0 to 1. Setting it ends a fade.
    float weight() const { return _weight; }
    void SetWeight(float weight);

    bool enabled = false;
    // A higher layer covers a lower one, for the members that its clips drive.
    int layer = 0;
    WrapMode wrapMode = WrapMode::Default;

    static void Describe(Type<AnimationState>& type);

private:
    friend class ClipPlayer;

    void Start();
    void Stop();
    // A fade to 0 stops the state when it gets there.
    void FadeTo(float weight, float seconds);
    void AdvanceFade(float seconds);

    std::string _name;
    std::shared_ptr<AnimationClip> _clip;
    std::optional<PoseMixer::Binding> _binding;
    double _time = 0;
    float _speed = 1;
    float _weight = 0;
    float _targetWeight = 0;
    float _fadeLeft = 0;
    bool _justStarted = false;  // an event right at the playhead is still due
    bool _ended = false;
};

}  // namespace kavrix
