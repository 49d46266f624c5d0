// Vertex animation, for crowds: a `MeshAnimation` is a row of ready-posed meshes that all its users share, and a
// `MeshAnimator` shows them one after another in its object's mesh filter. No bones are moved.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/behaviour.h"

namespace kavrix {

class Mesh;
class MeshFilter;
class Prefab;

class MeshAnimation : public DataAsset {
public:
    std::vector<std::shared_ptr<Mesh>> frames;
    float frameRate = 15;
    WrapMode wrapMode = WrapMode::Loop;

    float length() const;
    // Replaces the frames by the skinned meshes of `model`, as `clip` poses them.
    void Bake(const Prefab& model, const AnimationClip& clip);

    void OnLoaded() override;
    static void Describe(Type<MeshAnimation>& type);

private:
    // A stored animation may name these in place of its frames.
    std::shared_ptr<Prefab> _model;
    std::shared_ptr<AnimationClip> _clip;
};

class MeshAnimator : public Behaviour {
public:
    // `playAutomatically` starts the first at each enabling.
    std::vector<std::shared_ptr<MeshAnimation>> animations;
    bool playAutomatically = true;
    float speed = 1;

    // From its start, unless it is playing already. False when there is no such animation.
    bool Play(std::string_view name);
    bool Play(int index);
    // Goes on after a pause.
    void Play() { _playing = _current != nullptr; }
    void Pause() { _playing = false; }
    void RestartAnim();

    bool isPlaying() const { return _playing; }
    const std::shared_ptr<MeshAnimation>& currentAnimation() const { return _current; }
    int currentFrame() const { return _frame; }

    static void Describe(Type<MeshAnimator>& type);

private:
    void OnAttached() override;
    void OnEnable() override;
    void Update() override;
    void ShowFrame();

    std::shared_ptr<MeshAnimation> _current;
    Handle<MeshFilter> _meshFilter;
    double _time = 0;
    int _frame = -1;
    bool _playing = false;
};

}  // namespace kavrix
