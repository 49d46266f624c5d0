// Follows the mouse and the fingers from frame to frame and drives a Pointer for each. There is one for the run, so
// that presses can be ended properly after the event system has gone.
#pragma once

#include <array>
#include <map>

#include "engine/canvas/events/pointer.h"

namespace kavrix {

struct Touch;

class PointerRouter {
public:
    void Route(EventSystem& system);
    void CancelAll();

    bool IsOverGameObject(int pointerId) const;

private:
    using Button = PointerEventData::InputButton;

    void RouteFinger(EventSystem& system, const Touch& touch);
    void RouteMouse(EventSystem& system, const Touch* touch);
    static void RouteTouch(EventSystem& system, Pointer& pointer, const Touch& touch);

    std::array<Pointer, 3> _mouse{Pointer(Button::Left), Pointer(Button::Right), Pointer(Button::Middle)};
    std::map<int, Pointer> _fingers;  // by finger id; kept between touches, for double taps
};

}  // namespace kavrix
