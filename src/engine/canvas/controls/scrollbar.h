// A position from 0 to 1, shown by a handle whose length is the share of the content that is in view.
#pragma once

#include "engine/canvas/controls/track_control.h"

namespace kavrix {

class Scrollbar : public TrackControl {
public:
    // Rounded to the nearest step when there are steps.
    float value() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }

    float size() const { return _size; }
    void SetSize(float size);
    // How many positions there are; below 2, any number.
    int numberOfSteps() const { return _numberOfSteps; }
    void SetNumberOfSteps(int steps);

    // A press beside the handle brings the handle there.
    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

    void OnLoaded() override;
    static void Describe(Type<Scrollbar>& type);

private:
    void UpdateVisuals() override;
    void Set(float value, bool notify);
    float handleStart() const { return value() * (1 - _size); }

    float _value = 0;  // unrounded
    float _size = 0.2f;
    int _numberOfSteps = 0;
    float _grip = 0;  // from the handle's start to where the pointer holds it
};

}  // namespace kavrix
