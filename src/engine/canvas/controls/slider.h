// A number in a range, shown by a handle, a fill or both.
#pragma once

#include "engine/canvas/controls/track_control.h"

namespace kavrix {

class Slider : public TrackControl {
public:
    float value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const { return Mathf::InverseLerp(_minValue, _maxValue, _value); }
    void SetNormalizedValue(float share) { SetValue(Mathf::Lerp(_minValue, _maxValue, share)); }

    float minValue() const { return _minValue; }
    void SetMinValue(float value);
    float maxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);

    // Stretched up to the value; if it carries a filled image, that is filled instead.
    Handle<RectTransform> fillRect() const { return _fillRect; }
    void SetFillRect(Handle<RectTransform> fill);

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

    void OnLoaded() override;
    static void Describe(Type<Slider>& type);

private:
    void UpdateVisuals() override;
    float Permitted(float value) const;
    void Set(float value, bool notify);

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    Handle<RectTransform> _fillRect;
    float _grip = 0;  // from the handle's place to where the pointer holds it
};

}  // namespace kavrix
