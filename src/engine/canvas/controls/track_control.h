// What a slider and a scroll bar share: a handle that is dragged along one axis of its parent's rectangle.
#pragma once

#include <optional>

#include "engine/canvas/controls/selectable.h"
#include "engine/reflect/event.h"

namespace kavrix {

class TrackControl : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> onValueChanged;

    Direction direction() const { return _direction; }
    void SetDirection(Direction direction);
    Handle<RectTransform> handleRect() const { return _handleRect; }
    void SetHandleRect(Handle<RectTransform> handle);

    void OnInitializePotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }

    static void Describe(Type<TrackControl>& type);

protected:
    void OnEnable() override;
    virtual void UpdateVisuals() = 0;

    // Places along the track run from 0 to 1 in the control's direction.
    // Where the pointer is on the track that is `part`'s parent; empty when that cannot be told.
    std::optional<float> PointerPlace(const PointerEventData& event, Handle<RectTransform> part) const;
    // Anchors `part` from one place to another, and across the whole breadth.
    void Span(Handle<RectTransform> part, float from, float to) const;
    bool IsOverHandle(const PointerEventData& event) const;

private:
    int axis() const { return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }

    Direction _direction = Direction::LeftToRight;
    Handle<RectTransform> _handleRect;
};

}  // namespace kavrix
