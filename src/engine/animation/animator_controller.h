// The named states that an `Animator` plays. A controller is a shared data asset; an override controller has the
// states of another one, with some clips exchanged.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace kavrix {

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;  // may be null
    float speed = 1;
    WrapMode wrapMode = WrapMode::Default;

    static void Describe(Type<AnimatorState>& type);
};

class RuntimeAnimatorController : public DataAsset {
public:
    // An animator starts in the first.
    virtual std::vector<AnimatorState> GetStates() const = 0;
    std::vector<std::shared_ptr<AnimationClip>> animationClips() const;

    static void Describe(Type<RuntimeAnimatorController>& type);
};

class AnimatorController : public RuntimeAnimatorController {
public:
    std::vector<AnimatorState> states;

    std::vector<AnimatorState> GetStates() const override { return states; }
    static void Describe(Type<AnimatorController>& type);
};

class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    struct Override {
        std::string name;  // of a clip of the base
        std::shared_ptr<AnimationClip> clip;

        static void Describe(Type<Override>& type);
    };

    // The base. Throws for one that leads back to this controller.
    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return _base; }
    void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> base);

    // Null takes the override back. An animator sees the change when it next enters a state.
    void SetClip(const std::string& clipName, std::shared_ptr<AnimationClip> clip);
    // What plays in place of the base's clip of that name; null when the base has none.
    std::shared_ptr<AnimationClip> GetClip(std::string_view clipName) const;

    std::vector<AnimatorState> GetStates() const override;
    static void Describe(Type<AnimatorOverrideController>& type);

private:
    std::shared_ptr<AnimationClip> Overridden(const std::shared_ptr<AnimationClip>& clip) const;

    std::shared_ptr<RuntimeAnimatorController> _base;
    std::vector<Override> _overrides;
};

}  // namespace kavrix
