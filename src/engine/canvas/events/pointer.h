// One finger or mouse button, and the events that follow from what it does. The pointer router owns the pointers.
#pragma once

#include "engine/canvas/events/event_handlers.h"

namespace kavrix {

class EventSystem;

class Pointer {
public:
    explicit Pointer(PointerEventData::InputButton button = PointerEventData::InputButton::Left);

    PointerEventData& data() const { return *_data; }
    bool pressed() const { return _pressed; }

    // Begins the pointer's frame: where it is now, and what lies there.
    void MoveTo(Vector2 position, const RaycastResult& hit);
    // Sends the exits and enters that make `target` and its ancestors the hovered objects.
    void Hover(Handle<GameObject> target);

    void Press(EventSystem& system);
    void Drag(int threshold);
    void Release();
    // Ends the press without a click or a drop.
    void Cancel();
    void Scroll(Vector2 notches);

private:
    void Send(Handle<GameObject> target, EventTriggerType type);
    void CountClick();
    void BeginDrag();
    Handle<GameObject> HandlerUnderneath(EventTriggerType type) const;

    std::shared_ptr<PointerEventData> _data = std::make_shared<PointerEventData>();
    std::vector<Handle<GameObject>> _hovered;  // the innermost first
    Handle<GameObject> _lastPressed;
    bool _pressed = false;
    bool _placed = false;
};

}  // namespace kavrix
