/*
 * Turns presses and drags on a track into a position from 0 to 1 and lays out the handle to match.
 * A press records the grip, and later drags subtract it so that the handle stays under the
 * pointer. Both end in Set, which clamps, redraws and notifies.
 */
#include "engine/canvas/controls/scrollbar.h"

#include "engine/canvas/rect_transform.h"
#include "engine/reflect/type.h"

namespace kavrix {

float Scrollbar::value() const {
    if (_numberOfSteps < 2) return _value;
    const auto intervals = static_cast<float>(_numberOfSteps - 1);
    // With 5 steps there are 4 intervals: 0.6 becomes 2.4, rounds to 2 and reads as 0.5.
    return Mathf::Round(_value * intervals) / intervals;
}

void Scrollbar::Set(float value, bool notify) {
    const float before = this->value();
    _value = Mathf::Clamp01(value);
    // Compared after rounding, so a move within one step is kept in _value but neither redraws nor
    // notifies.
    if (this->value() == before) return;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(this->value());
}

void Scrollbar::SetSize(float size) {
    _size = Mathf::Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    _numberOfSteps = steps;
    UpdateVisuals();
}

void Scrollbar::OnLoaded() {
    _value = Mathf::Clamp01(_value);
    _size = Mathf::Clamp01(_size);
}

void Scrollbar::UpdateVisuals() { Span(handleRect(), handleStart(), handleStart() + _size); }

void Scrollbar::OnPointerDown(PointerEventData& event) {
    if (!Accepts(event)) return;
    const auto place = PointerPlace(event, handleRect());
    const bool onHandle = place && IsOverHandle(event);
    // A press beside the handle grips its middle, which centres the handle on the pointer.
    _grip = onHandle ? *place - handleStart() : _size / 2;
    Selectable::OnPointerDown(event);
    if (!onHandle) OnDrag(event);
}

void Scrollbar::OnDrag(PointerEventData& event) {
    // A full-length handle has no room to move, and the division below would be by zero.
    if (!Accepts(event) || _size >= 1) return;
    // The handle's start covers only 1 - size of the track: at size 0.2, place 0.5 and grip 0.1
    // give 0.4 / 0.8 = 0.5.
    if (const auto place = PointerPlace(event, handleRect())) SetValue((*place - _grip) / (1 - _size));
}

void Scrollbar::Describe(Type<Scrollbar>& type) {
    type.Extends<TrackControl>()
        .Field("value", &Scrollbar::_value, Stored)
        .Field("size", &Scrollbar::_size, Stored)
        .Field("numberOfSteps", &Scrollbar::_numberOfSteps, Stored)
        .Property("value", &Scrollbar::value, &Scrollbar::SetValue)
        .Property("size", &Scrollbar::size, &Scrollbar::SetSize)
        .Property("numberOfSteps", &Scrollbar::numberOfSteps, &Scrollbar::SetNumberOfSteps)
        .Method("SetValueWithoutNotify", &Scrollbar::SetValueWithoutNotify);
}

}  // namespace kavrix
