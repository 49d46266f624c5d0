/*
 * Keeps a number within its limits and shows it as the place of a handle, the extent of a fill, or
 * both. Input, limit changes and script calls meet in Set, which corrects the value through
 * Permitted, redraws, and notifies only if the value changed. Dragging works in shares of the
 * track and is converted to the range at the end.
 */
#include "engine/canvas/controls/slider.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/reflect/type.h"

namespace kavrix {

float Slider::Permitted(float value) const {
    // A NaN is unequal even to itself, so once stored it would make Set see a change on each call.
    if (std::isnan(value)) return _value;
    // Clamping comes last, so the limits win over rounding: in a range from 0 to 2.5, 2.6 rounds
    // to 3 and ends at 2.5.
    return Mathf::Clamp(_wholeNumbers ? Mathf::Round(value) : value, _minValue, _maxValue);
}

void Slider::Set(float value, bool notify) {
    const float before = std::exchange(_value, Permitted(value));
    // Redrawn even if the value is the same, since a new limit moves its place: 5 sits at 0.5 in 0
    // to 10, but at 0.25 in 0 to 20.
    UpdateVisuals();
    if (notify && _value != before) onValueChanged.Invoke(_value);
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    SetValue(_value);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    SetValue(_value);
}

void Slider::SetFillRect(Handle<RectTransform> fill) {
    _fillRect = fill;
    UpdateVisuals();
}

void Slider::OnLoaded() { _value = Permitted(_value); }

void Slider::UpdateVisuals() {
    const float place = normalizedValue();
    Span(handleRect(), place, place);

    Image* image = _fillRect ? _fillRect->GetComponent<Image>().get() : nullptr;
    const bool filled = image && image->type() == ImageType::Filled;
    if (filled) image->SetFillAmount(place);
    // A filled image gets the whole track, as its fill amount already does the cutting; stretching
    // it too would apply the share twice.
    Span(_fillRect, 0, filled ? 1 : place);
}

void Slider::OnPointerDown(PointerEventData& event) {
    if (!Accepts(event)) return;
    const auto place = PointerPlace(event, handleRect());
    const bool onHandle = place && IsOverHandle(event);
    // Taken before OnDrag, which subtracts it. Zero brings the handle's place right to the
    // pointer.
    _grip = onHandle ? *place - normalizedValue() : 0;
    Selectable::OnPointerDown(event);
    if (!onHandle) OnDrag(event);
}

void Slider::OnDrag(PointerEventData& event) {
    if (!Accepts(event)) return;
    // A slider without a handle is dragged by its fill.
    if (const auto place = PointerPlace(event, handleRect() ? handleRect() : _fillRect)) {
        SetNormalizedValue(*place - _grip);
    }
}

void Slider::Describe(Type<Slider>& type) {
    type.Extends<TrackControl>()
        .Field("value", &Slider::_value, Stored)
        .Field("minValue", &Slider::_minValue, Stored)
        .Field("maxValue", &Slider::_maxValue, Stored)
        .Field("wholeNumbers", &Slider::_wholeNumbers, Stored)
        .Field("fillRect", &Slider::_fillRect, Stored)
        .Property("value", &Slider::value, &Slider::SetValue)
        .Property("normalizedValue", &Slider::normalizedValue, &Slider::SetNormalizedValue)
        .Property("minValue", &Slider::minValue, &Slider::SetMinValue)
        .Property("maxValue", &Slider::maxValue, &Slider::SetMaxValue)
        .Property("wholeNumbers", &Slider::wholeNumbers, &Slider::SetWholeNumbers)
        .Property("fillRect", &Slider::fillRect, &Slider::SetFillRect)
        .Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
}

}  // namespace kavrix
