// The clip player of characters: clips by name, each with a state, played and cross-faded by the scripts.
#pragma once

#include "engine/animation/clip_player.h"

namespace kavrix {

struct NamedClip {
    std::string name;  // empty: the clip's own
    std::shared_ptr<AnimationClip> clip;

    static void Describe(Type<NamedClip>& type);
};

class Animation : public ClipPlayer {
public:
    // A clip of that name is replaced; if it was playing, the new one plays on from there.
    void AddClip(AnimationClip& clip, const std::string& name);
    void RemoveClip(std::string_view name) { RemoveState(name); }
    int GetClipCount() const { return static_cast<int>(states().size()); }
    // Both are null for an unknown name.
    std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
    std::shared_ptr<AnimationState> GetState(std::string_view name) const { return FindState(name); }
    using ClipPlayer::states;
    std::vector<NamedClip> clips() const;
    void SetClips(const std::vector<NamedClip>& clips);

    // Both end the other clips of the layer, and leave a clip that is playing where it is. An unknown name is warned
    // of and answers false.
    bool Play(std::string_view name) { return CrossFade(name, 0); }
    bool CrossFade(std::string_view name, float fadeLength = 0.3f);
    // The default clip.
    bool Play();
    // The objects keep the pose they have.
    void Stop(std::string_view name);
    void Stop() { StopStates(); }
    void Rewind(std::string_view name);
    void Rewind();
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    // The default clip, which `playAutomatically` starts at each enabling.
    std::shared_ptr<AnimationClip> clip;
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;

    static void Describe(Type<Animation>& type);

private:
    void OnEnable() override;
    WrapMode WrapModeOf(const AnimationState& state) const override;
};

}  // namespace kavrix
