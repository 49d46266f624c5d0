// A view onto content that is larger than it: dragged, flung, turned by the wheel or moved by scroll bars. It does not
// clip; a mask on the viewport does. It moves in LateUpdate, which leaves Update to subclasses.
#pragma once

#include <array>

#include "engine/canvas/events/event_handlers.h"
#include "engine/canvas/ui_behaviour.h"
#include "engine/reflect/event.h"

namespace kavrix {

class Scrollbar;

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    enum class ScrollbarVisibility { Permanent, AutoHide };

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // this object's rectangle when empty
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // about the seconds that springing back takes
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of the speed that is left after a second
    float scrollSensitivity = 30;     // units for a notch of the wheel
    ScrollbarVisibility horizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility verticalScrollbarVisibility = ScrollbarVisibility::Permanent;
    Vector2 velocity;
    // With the normalised position, in each frame in which content or view has moved or changed its size.
    Event<Vector2> onValueChanged;

    Handle<Scrollbar> horizontalScrollbar() const { return _bars[0].bar; }
    void SetHorizontalScrollbar(Handle<Scrollbar> bar) { Connect(0, bar); }
    Handle<Scrollbar> verticalScrollbar() const { return _bars[1].bar; }
    void SetVerticalScrollbar(Handle<Scrollbar> bar) { Connect(1, bar); }

    // 0 shows the left or bottom end, 1 the right or top end. Setting it stops the movement on that axis.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { ScrollTo(0, position); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { ScrollTo(1, position); }

    void StopMovement() { velocity = {}; }

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

    static void Describe(Type<ScrollRect>& type);

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    // In the viewport's space. Content that is smaller than the view counts as grown to it about its pivot.
    struct Extents {
        Rect view;
        Rect content;

        float hidden(int axis) const { return content.size()[axis] - view.size()[axis]; }
        bool operator==(const Extents&) const = default;
    };
    struct BarLink {
        Handle<Scrollbar> bar;
        EventBase::ListenerId listener = 0;
    };
    struct DragState {
        int pointerId;
        Vector2 pointerStart;
        Vector2 contentStart;
        Vector2 travel;  // of the pointer, in this frame
        float restedSeconds = 0;
    };

    bool Moves(int axis) const { return axis == 0 ? horizontal : vertical; }
    RectTransform& view() const;
    Extents Measure() const;
    // What would bring the content back to its limits after a further `shift`.
    Vector2 Overshoot(const Extents& extents, Vector2 shift = {}) const;
    bool IsDraggedBy(const PointerEventData& event) const;
    void SampleVelocity();
    void MoveContent(Vector2 position);
    void ScrollTo(int axis, float position);
    void Coast(float seconds);
    void Connect(int axis, Handle<Scrollbar> bar);
    void UpdateBar(int axis, const Extents& extents);

    std::array<BarLink, 2> _bars;
    std::optional<DragState> _drag;
    std::optional<Extents> _reported;
    bool _updatingBars = false;
};

}  // namespace kavrix
