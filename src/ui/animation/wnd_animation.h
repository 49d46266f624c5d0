// The base of the animations that layouts put on their widgets, so that an owner can play and stop them without knowing
// their kind. One that finds nothing to play removes itself: owners hold handles.
#pragma once

#include "engine/scene/behaviour.h"

namespace kavrix {

class WndAnimation : public Behaviour {
public:
    bool isPlaying() const { return _isPlaying; }
    // From the beginning; one that is playing already goes on where it is.
    void PlayAnimation();
    virtual void StopAnimation() { _isPlaying = false; }

    // Whether it plays as soon as it is ready.
    bool isAuto() const { return _auto; }
    void SetAuto(bool automatic) { _auto = automatic; }
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // The seconds that the next play skips.
    float onceDuration() const { return _onceDuration; }
    void SetOnceDuration(float seconds) { _onceDuration = AtLeast(seconds, 0); }
    // The seconds spent in the present key or frame.
    float duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = AtLeast(seconds, 0); }

    void OnLoaded() override;
    static void Describe(Type<WndAnimation>& type);

protected:
    // NaN and infinity give `least`, too.
    static float AtLeast(float value, float least);

    // Finds the target, builds the frames and sets `_curFrame`. False when there is nothing to play.
    virtual bool Prepare() = 0;
    virtual bool CanPlay() const = 0;
    // Moves a playing animation on.
    virtual void Step(float seconds) = 0;
    virtual void Rewind();
    virtual bool PreparesForEveryPlay() const { return false; }

    void Start() override;
    void Update() override;

    // A target that the layout left out is looked for on this object, then on its parent.
    template <class T>
    void FindTarget(Handle<T>& target) const {
        if (!target) target = GetComponent<T>();
        if (!target && gameObject().parent()) target = gameObject().parent()->GetComponent<T>();
    }

    bool _loop = true;
    float _duration = 0;
    bool _isPlaying = false;
    bool _usedCoroutine = false;
    int _curFrame = -1;  // negative until prepared

private:
    void InitAnimation();

    bool _auto = false;
    float _onceDuration = 0;
};

}  // namespace kavrix
