/*
 * Feeds each frame's mouse and touch input to the pointers. Route takes the mouse first and then
 * the fingers; both paths cast a ray, place the pointer with MoveTo and hand a touch on to
 * RouteTouch. A touch that stems from the mouse drives the left button's pointer, while the other
 * two buttons are read directly. The pointers keep their last hit, and IsOverGameObject answers
 * from it between calls to Route.
 */
#include "engine/canvas/events/pointer_router.h"

#include <algorithm>

#include "engine/canvas/events/event_system.h"
#include "engine/device/input.h"

namespace kavrix {
namespace {

// The press ends before the hover, so objects get PointerUp and EndDrag ahead of PointerExit.
void Withdraw(Pointer& pointer) {
    pointer.Cancel();
    pointer.Hover(nullptr);
}

}  // namespace

void PointerRouter::Route(EventSystem& system) {
    const std::vector<Touch>& touches = Input::touches();
    const auto mouseTouch = std::ranges::find_if(touches, &Touch::fromMouse);
    RouteMouse(system, mouseTouch == touches.end() ? nullptr : &*mouseTouch);
    for (const Touch& touch : touches) {
        // Asked anew for each finger, because a handler called for an earlier one may have
        // switched the event system off.
        if (!touch.fromMouse && system.isActiveAndEnabled()) RouteFinger(system, touch);
    }
}

void PointerRouter::RouteFinger(EventSystem& system, const Touch& touch) {
    Pointer& pointer = _fingers[touch.fingerId];
    pointer.MoveTo(touch.position, EventSystem::Raycast(touch.position));
    RouteTouch(system, pointer, touch);
    // A lifted finger no longer hovers over anything, whereas the mouse stays where it is.
    if (touch.IsOver()) pointer.Hover(nullptr);
}

void PointerRouter::RouteMouse(EventSystem& system, const Touch* touch) {
    Pointer& left = _mouse[0];
    const Vector2 position = touch ? touch->position : Input::mousePosition().xy();
    // With neither a touch nor a mouse the hit is empty, which ends the hover below.
    const RaycastResult hit = touch || Input::mousePresent() ? EventSystem::Raycast(position) : RaycastResult{};
    for (Pointer& pointer : _mouse) pointer.MoveTo(position, hit);

    if (touch) {
        RouteTouch(system, left, *touch);
    } else {
        // RouteTouch puts a touch's finger id here; without a touch the pointer goes by -1 again.
        left.data().pointerId = -1;
        left.Hover(hit.gameObject);
    }
    for (const int button : {1, 2}) {
        // Down and up are both checked in the same frame, so a click that begins and ends within
        // it still counts.
        if (Input::GetMouseButtonDown(button)) _mouse[button].Press(system);
        _mouse[button].Drag(system.pixelDragThreshold);
        if (Input::GetMouseButtonUp(button)) _mouse[button].Release();
    }
    left.Scroll(Input::mouseScrollDelta());
}

// Hover goes first, so that PointerEnter precedes PointerDown. Drag runs before Release, so that
// the last movement still counts.
void PointerRouter::RouteTouch(EventSystem& system, Pointer& pointer, const Touch& touch) {
    pointer.data().pointerId = touch.fingerId;
    pointer.Hover(pointer.data().pointerCurrentRaycast.gameObject);
    if (touch.phase == TouchPhase::Began) pointer.Press(system);
    pointer.Drag(system.pixelDragThreshold);
    if (touch.phase == TouchPhase::Ended) pointer.Release();
    if (touch.phase == TouchPhase::Canceled) pointer.Cancel();
}

void PointerRouter::CancelAll() {
    for (Pointer& pointer : _mouse) Withdraw(pointer);
    for (auto& [fingerId, pointer] : _fingers) Withdraw(pointer);
}

// A touch still counts in the frame in which it ends, when scripts decide whether it was a tap on the world.
bool PointerRouter::IsOverGameObject(int pointerId) const {
    const auto isOver = [](const Pointer& pointer) { return pointer.data().pointerCurrentRaycast.isValid(); };
    const bool mouseCovered = Input::mousePresent() && Input::IsCovered(Input::mousePosition().xy());
    // A negative id asks about the mouse and then about any touch; an id from 0 upward asks about
    // that finger only.
    if (pointerId < 0 && (isOver(_mouse[0]) || mouseCovered)) return true;
    return std::ranges::any_of(Input::touches(), [&](const Touch& touch) {
        if (pointerId >= 0 && touch.fingerId != pointerId) return false;
        if (Input::IsCovered(touch.position)) return true;
        if (touch.fromMouse) return isOver(_mouse[0]);
        // A touch that Route has not handled yet may have no pointer.
        const auto finger = _fingers.find(touch.fingerId);
        return finger != _fingers.end() && isOver(finger->second);
    });
}

}  // namespace kavrix
