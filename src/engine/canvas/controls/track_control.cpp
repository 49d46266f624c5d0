/*
 * Converts between geometry and places from 0 to 1 along a track: PointerPlace turns a pointer
 * into a place, and Span turns two places into anchors. Both take the axis and the reversal from
 * the direction, so a derived control can reckon in places alone. The setters and OnEnable end in
 * UpdateVisuals, by which the derived class lays out its parts again.
 */
#include "engine/canvas/controls/track_control.h"

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/rect_transform_utility.h"
#include "engine/reflect/type.h"

namespace kavrix {

void TrackControl::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void TrackControl::SetHandleRect(Handle<RectTransform> handle) {
    _handleRect = handle;
    UpdateVisuals();
}

void TrackControl::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

// The place is not clamped, so a pointer beyond the track's ends gives less than 0 or more than 1.
// On a track from -100 to 100, a point at 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
std::optional<float> TrackControl::PointerPlace(const PointerEventData& event, Handle<RectTransform> part) const {
    const Handle<RectTransform> track = part ? part->parent().As<RectTransform>() : nullptr;
    if (!track || track->rect().size()[axis()] <= 0) return std::nullopt;
    const auto point = event.pointerPressRaycast.LocalPoint(*track, event.position);
    if (!point) return std::nullopt;
    const float place = (*point - track->rect().min())[axis()] / track->rect().size()[axis()];
    return reversed() ? 1 - place : place;
}

void TrackControl::Span(Handle<RectTransform> part, float from, float to) const {
    if (!part) return;
    Vector2 low = Vector2::zero();
    Vector2 high = Vector2::one();
    // Reversal also swaps the two ends, which keeps low below high: 0.2 to 0.5 becomes 0.5 to 0.8.
    low[axis()] = reversed() ? 1 - to : from;
    high[axis()] = reversed() ? 1 - from : to;
    part->Place(low, high, part->anchoredPosition(), part->sizeDelta());
}

bool TrackControl::IsOverHandle(const PointerEventData& event) const {
    return _handleRect &&
           RectTransformUtility::RectangleContainsScreenPoint(*_handleRect, event.position, event.pressEventCamera());
}

void TrackControl::Describe(Type<TrackControl>& type) {
    type.Extends<Selectable>()
        .Field("direction", &TrackControl::_direction, Stored)
        .Field("handleRect", &TrackControl::_handleRect, Stored)
        .Field("onValueChanged", &TrackControl::onValueChanged, Script)
        .Property("direction", &TrackControl::direction, &TrackControl::SetDirection)
        .Property("handleRect", &TrackControl::handleRect, &TrackControl::SetHandleRect);
}

}  // namespace kavrix
