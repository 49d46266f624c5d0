// Small components by which a layout moves or replays things without any code in its window.
#pragma once

#include <optional>

#include "engine/scene/behaviour.h"

namespace kavrix {

class Animator;
class Tweener;

// Plays tweens from their beginning each time it is enabled. Without a list it disables itself.
class TweenReplayer : public Behaviour {
public:
    std::optional<std::vector<Handle<Tweener>>> tweeners;

    // Lists the tweens at and below the object.
    void Reset();

    static void Describe(Type<TweenReplayer>& type);

private:
    void OnEnable() override;
    void SortByDelay();
};

// Plays the state "open" or "close" on its curtains: when it is enabled, and late in a frame in which `open` has
// changed.
class CurtainController : public Behaviour {
public:
    bool open = true;
    std::vector<Handle<Animator>> curtain;

    void PlayAnimation();

    static void Describe(Type<CurtainController>& type);

private:
    void OnEnable() override { PlayAnimation(); }
    void LateUpdate() override;

    bool _check = false;  // what was played last
};

// Ends its object when a script or a clip's event says that the animation is over.
class ItemAnimation : public Behaviour {
public:
    void OnAnimationEnd() { Destroy(gameObject()); }

    static void Describe(Type<ItemAnimation>& type);
};

// Throws its object from the parent's origin, at a random velocity between two bounds.
class UIMove : public Behaviour {
public:
    Vector2 InitVelocityMax;
    Vector2 InitVelocityMin;
    Vector2 Acceleration;
    float PlayTime = 0;  // 0 is for ever

    void Reset();

    static void Describe(Type<UIMove>& type);

private:
    void Start() override { Throw(); }
    void Update() override;
    void Throw();

    Vector2 _moveVelocity;
    float _curTime = 0;
};

}  // namespace kavrix
