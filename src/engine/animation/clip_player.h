// What `Animation` and `Animator` share: states that advance in FramePhase::Animation, send their events and are
// blended into the objects at and below the player's.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animation_state.h"
#include "engine/render/census.h"
#include "engine/scene/behaviour.h"

namespace kavrix {

class Renderer;

// BasedOnRenderers: while the cameras see none of the skinned meshes below a player, its time and events go on, but it
// poses only now and then.
enum class AnimationCullingType { AlwaysAnimate, BasedOnRenderers };

class ClipPlayer : public Behaviour {
public:
    // A factor on the speed of all states and fades.
    float speed() const { return _speed; }
    void SetSpeed(float speed);
    AnimationCullingType cullingType = AnimationCullingType::BasedOnRenderers;

    // Poses the objects now, from the enabled states.
    void Sample();
    // Looks the clips' paths up anew, after objects were added or renamed.
    void Rebind();
    // For a renderer that has come into view: the players at and above `object` make up for the poses they left out.
    static void CatchUp(const GameObject& object);

    static void Describe(Type<ClipPlayer>& type);

protected:
    using States = std::vector<std::shared_ptr<AnimationState>>;

    // An override calls these. Disabling stops all states.
    void OnEnable() override;
    void OnDisable() override;

    const States& states() const { return _states; }
    std::shared_ptr<AnimationState> FindState(std::string_view name) const;
    // A state of that name that is there already gets the clip.
    AnimationState& PutState(const std::string& name, std::shared_ptr<AnimationClip> clip);
    void RemoveState(std::string_view name);
    void RemoveStates();

    // Fades the state in and the others of its layer out. A state that is enabled keeps its playhead.
    void SwitchTo(AnimationState& state, float fadeSeconds);
    static void StopState(AnimationState& state) { state.Stop(); }
    void StopStates();
    // Never Default.
    virtual WrapMode WrapModeOf(const AnimationState& state) const = 0;

private:
    class System;

    void Step(float seconds, bool mayCull);
    // Asks for the states and the targets of the pose, once the player itself has arrived.
    void FetchPoseSoon() const;
    void Advance(AnimationState& state, float seconds);
    void SendEvents();
    bool IsSeen();
    void MixLayer(int layer);

    States _states;
    PoseMixer _mixer;
    float _speed = 1;
    std::vector<AnimationEvent> _dueEvents;
    // Refilled in place when `_skinsKnown` is cleared, so that the list keeps its block.
    std::vector<Handle<Renderer>> _skins;
    bool _skinsKnown = false;
    bool _poseIsLate = false;
    Census<ClipPlayer> _running;
};

}  // namespace kavrix
