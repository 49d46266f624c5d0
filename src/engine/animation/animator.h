// Plays the named states of a controller, one at a time, beginning with the first at each enabling. A clip that does
// not loop holds its last pose.
#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_player.h"

namespace kavrix {

struct AnimatorStateInfo {
    std::string name;
    float length = 0;
    float normalizedTime = 0;
    bool loop = false;

    bool IsName(std::string_view other) const { return name == other; }
    static void Describe(Type<AnimatorStateInfo>& type);
};

class Animator : public ClipPlayer {
public:
    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return _controller; }
    // Starts over in the new controller's first state.
    void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);

    // The state begins at `normalizedTime`. Without one it begins at its start, unless it is the current state
    // already. An unknown state is warned of. There is one layer, so `layer` changes nothing.
    void Play(std::string_view stateName, int layer = -1, std::optional<float> normalizedTime = {});
    void CrossFade(std::string_view stateName, float seconds, int layer = -1, std::optional<float> normalizedTime = {});
    bool HasState(std::string_view stateName) const;
    // Of the state that was entered last.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    static void Describe(Type<Animator>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    WrapMode WrapModeOf(const AnimationState& state) const override;

    std::vector<AnimatorState> ControllerStates() const;
    void EnterFirstState();

    std::shared_ptr<RuntimeAnimatorController> _controller;
    std::shared_ptr<AnimationState> _current;
};

}  // namespace kavrix
