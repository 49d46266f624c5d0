// The animations that blend a colour, a fill or a pose through a list of keys. A key's duration is the time from it to
// the next; the last key's counts only in a loop, for the way back to the first.
#pragma once

#include "ui/animation/wnd_animation.h"

namespace kavrix {

class Graphic;
class Image;

struct WndColorKey {
    Color _color;
    float _duration = 0.1f;
};

struct WndProgressKey {
    float _fillAmount = 0;
    float _duration = 0.1f;
};

struct WndTransformKey {
    Vector3 _position;
    Vector3 _scale = Vector3::one();
    Quaternion _rotation;
    float _duration = 0.1f;
};

template <class Key, class Target>
class WndKeyAnimation : public WndAnimation {
public:
    using Node = Key;

    const std::vector<Node>& pathNodes() const { return _pathNodes; }
    // No key lasts less than a hundredth of a second.
    void SetPathNodes(std::vector<Node> nodes);

    void OnLoaded() override;

protected:
    virtual void Apply(const Node& from, const Node& to, float t) = 0;

    bool Prepare() override;
    bool CanPlay() const final { return _target && _pathNodes.size() >= 2; }
    void Step(float seconds) final;

    Handle<Target> _target;
    std::vector<Node> _pathNodes;
};

extern template class WndKeyAnimation<WndColorKey, Graphic>;
extern template class WndKeyAnimation<WndProgressKey, Image>;
extern template class WndKeyAnimation<WndTransformKey, Transform>;

// Changes too small to be seen are not written, which spares the graphic's mesh; so it may end slightly off the last
// key.
class WndColorAnimation : public WndKeyAnimation<WndColorKey, Graphic> {
public:
    Handle<Graphic> uiWidget() const { return _target; }
    void SetUiWidget(Handle<Graphic> widget) { _target = widget; }

    // Goes back to the first key, whether or not it was playing.
    void StopAnimation() override;

    static void Describe(Type<WndColorAnimation>& type);
    static void DescribeNode(Type<Node>& type);

private:
    void Apply(const Node& from, const Node& to, float t) override;
};

// With `_usedCoroutine` it runs on unscaled time, even while disabled, until its object is first deactivated.
class WndProgressAnimation : public WndKeyAnimation<WndProgressKey, Image> {
public:
    Handle<Image> uiSprite() const { return _target; }
    void SetUiSprite(Handle<Image> image) { _target = image; }

    // Jumps to the last key.
    void StopAnimation() override;

    void OnLoaded() override;
    static void Describe(Type<WndProgressAnimation>& type);
    static void DescribeNode(Type<Node>& type);

private:
    void Apply(const Node& from, const Node& to, float t) override;
    void Start() override;
    void Update() override;
    Routine RunUnscaled();
};

class WndTransformAnimation : public WndKeyAnimation<WndTransformKey, Transform> {
public:
    // The bits of `_state`: the channels that playing writes.
    static constexpr int ST_Position = 1;
    static constexpr int ST_Rotate = 2;
    static constexpr int ST_Scale = 4;

    Handle<Transform> applyTrans() const { return _target; }
    void SetApplyTrans(Handle<Transform> target) { _target = target; }
    // Blends along arcs in place of straight lines.
    bool spherical() const { return _spherical; }
    void SetSpherical(bool spherical) { _spherical = spherical; }

    bool appliedPosition() const { return _state & ST_Position; }
    void SetAppliedPosition(bool applied) { SetChannel(ST_Position, applied); }
    bool appliedRotate() const { return _state & ST_Rotate; }
    void SetAppliedRotate(bool applied) { SetChannel(ST_Rotate, applied); }
    bool appliedScale() const { return _state & ST_Scale; }
    void SetAppliedScale(bool applied) { SetChannel(ST_Scale, applied); }

    // Jumps to the last key, in all three channels.
    void StopAnimation() override;

    static void Describe(Type<WndTransformAnimation>& type);
    static void DescribeNode(Type<Node>& type);

private:
    void Apply(const Node& from, const Node& to, float t) override;
    void SetChannel(int channel, bool applied) { _state = applied ? _state | channel : _state & ~channel; }

    bool _spherical = false;
    int _state = ST_Position | ST_Rotate | ST_Scale;
};

}  // namespace kavrix
