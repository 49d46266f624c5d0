// Value tweens: components that move one value of their object from `from` to `to` while they are enabled, and disable
// themselves when they arrive. A new tween is enabled, so it plays unless it is told otherwise.
#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/reflect/event.h"
#include "engine/scene/behaviour.h"

namespace kavrix {

class Tweener : public Behaviour {
public:
    enum class Style { Once, Loop, PingPong };

    Style style = Style::Once;
    AnimationCurve animationCurve;  // eases the progress; without keys it is linear
    float duration = 1;
    float delay = 0;  // passes before each play
    bool ignoreTimeScale = true;
    Event<> onFinished;

    // These go on from where the tween stands.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Toggle() { Play(!_forward); }

    // Shows the value at which the present direction begins.
    void ResetToBeginning();

    bool isForward() const { return _forward; }
    // 0 at `from`, 1 at `to`. Setting it shows that value.
    float tweenFactor() const { return _factor; }
    void SetTweenFactor(float factor);

    static void Describe(Type<Tweener>& type);

protected:
    void OnEnable() override { _waited = 0; }
    virtual void Apply(float progress) = 0;

private:
    void Update() override;
    void Advance(float seconds);

    float _factor = 0;
    float _waited = 0;
    bool _forward = true;
};

template <class T>
class ValueTween : public Tweener {
public:
    T from;
    T to;

    // What the object shows now.
    virtual T value() const = 0;
    virtual void SetValue(T value) = 0;

protected:
    explicit ValueTween(T rest) : from(rest), to(rest) {}

private:
    void Apply(float progress) final { SetValue(from * (1 - progress) + to * progress); }
};

// The alpha of the object's canvas group, or without one that of its graphic's colour.
class TweenAlpha : public ValueTween<float> {
public:
    TweenAlpha() : ValueTween(1) {}
    float value() const override;
    void SetValue(float value) override;
    static void Describe(Type<TweenAlpha>& type);
};

// The anchored position of a rectangle, or the local position of any other object.
class TweenPosition : public ValueTween<Vector3> {
public:
    TweenPosition() : ValueTween(Vector3::zero()) {}
    Vector3 value() const override;
    void SetValue(Vector3 value) override;
    static void Describe(Type<TweenPosition>& type);
};

class TweenScale : public ValueTween<Vector3> {
public:
    TweenScale() : ValueTween(Vector3::one()) {}
    Vector3 value() const override { return transform().localScale(); }
    void SetValue(Vector3 value) override { transform().SetLocalScale(value); }
    static void Describe(Type<TweenScale>& type);
};

}  // namespace kavrix
